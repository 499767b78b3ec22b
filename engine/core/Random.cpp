/*
 * Draws all numbers from one shared generator, so an extra draw anywhere shifts every later result
 * until InitState reseeds it.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::Random {
namespace {
std::mt19937& Gen() {
  static std::mt19937 g(12345u);
  return g;
}
}  // namespace

void InitState(uint32_t seed) { Gen().seed(seed); }

int Range(int lo, int hi) {
  // Also keeps hi - 1 from overflowing, since hi is above lo afterwards.
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi - 1)(Gen());
}

float Range(float lo, float hi) {
  if (hi < lo) std::swap(lo, hi);
  if (hi == lo) return lo;
  // Draw on [0, 1] so both ends can come up.
  float t = static_cast<float>(Gen()() - Gen().min()) / static_cast<float>(Gen().max() - Gen().min());
  return lo + (hi - lo) * t;
}

float Value() { return Range(0.0f, 1.0f); }
}  // namespace engine::Random
