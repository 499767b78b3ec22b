// Deterministic random numbers (seeded by the engine; tests get the same draws every run).
#pragma once
#include <cstdint>

namespace engine::Random {
void InitState(uint32_t seed);
// Half-open for integers: Range(1, 3) gives 1 or 2. Range(a, a) gives a.
int Range(int minInclusive, int maxExclusive);
// Both ends included for floats.
float Range(float minInclusive, float maxInclusive);
float Value();  // [0, 1]
}  // namespace engine::Random
