// Arbitrary bytes as the preferences file: the reading rules must refuse what is not ours without
// crashing, and whatever they accept must save again (saving recursed through any depth before).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json parsed;
  if (engine::Preferences::Parse(text, parsed)) {
    if (!parsed.is_object()) __builtin_trap();
    std::string saved = parsed.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    nlohmann::json again;
    if (!engine::Preferences::Parse(saved, again)) __builtin_trap();
  }
  return 0;
}
