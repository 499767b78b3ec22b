// The small state machine every enemy that shoots at the boat shares. Stages switch an enemy on
// (idel) when they start and off (death) when they are solved; an enemy that is on attacks at
// random intervals. Random waits here are inclusive ranges ("6 … 9" can give 9).
#pragma once

namespace game {

enum class PaoState { none = 0, idel = 1, fire = 2, death = 3 };

// A random whole number from lo to hi, both included.
int RandomInclusive(int lo, int hi);

}  // namespace game
