// The small state machine every enemy that shoots at the boat shares. Stages switch an enemy on
// (idel) when they start and off (death) when they are solved; an enemy that is on attacks at
// random intervals. Random waits here are inclusive ranges ("6 … 9" can give 9).
#pragma once
#include <functional>

namespace engine {
class Component;
}

namespace game {

enum class PaoState { none = 0, idel = 1, fire = 2, death = 3 };

// A random whole number from lo to hi, both included.
int RandomInclusive(int lo, int hi);

// A timed step of an enemy's state machine, run by the tool manager while the enemy exists (so a
// scene change drops it). It runs on an enemy that is switched off too: the named wait timers do,
// an attack runs its course there (the towers' hits check that the tower is active) and the gun it
// jammed is always released.
void AttackStep(engine::Component* tower, float seconds, std::function<void()> step);

}  // namespace game
