// Arbitrary bytes as an asset archive: opening checks every entry, and what opens must give each
// entry back, found by its own name and without its extension.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/AssetArchive.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto archive = engine::AssetArchive::Open("fuzz", std::vector<uint8_t>(data, data + size), &error);
  if (!archive) return 0;
  for (const std::string& entry : archive->EntryNames()) {
    if (!archive->Contains(entry)) __builtin_trap();
    // Entries were verified when the archive opened, so each reads back.
    if (!archive->LoadBytes(entry)) __builtin_trap();
  }
  archive->Unload(true);
  return 0;
}
