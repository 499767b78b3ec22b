// Sound clips that come in numbered variants ("stone_fall_column1", "stone_fall_column2"): the clip
// name followed by a random whole number from `from` up to but not including `to`, so
// SoundVariant("x", 1, 3) is "x1" or "x2" and SoundVariant("x", 1, 2) is always "x1".
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace game {

inline std::string SoundVariant(std::string_view clip, int from, int to) {
  return std::string(clip) + std::to_string(engine::Random::Range(from, to));
}

}  // namespace game
