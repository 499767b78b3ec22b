// The values that travel along a light beam and the states of the pieces it lights.
#pragma once

namespace game {

// Passed along the beam as a plain integer; the laser's own beam is None.
enum class GemColor { None = 0, Blue = 1, Red = 2, Yellow = 3 };
enum class BeamTargetState { Idle = 0, Active = 1 };
// A gem passes the beam straight on in its own colour; a mirror reflects it, keeping its colour.
enum class GemKind { BaoShi = 0, JingZi = 1 };
enum class PrismState { Idle = 0, Active = 1, Full = 2 };

}  // namespace game
