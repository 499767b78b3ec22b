// Arbitrary bytes into the WAV and Ogg Vorbis decoders: never crash, hang or allocate without
// bound, and a decoded clip is consistent.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {
void Check(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (clip->Channels() <= 0 || clip->Frequency() <= 0 || clip->Data().size() % size_t(clip->Channels()) != 0) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  std::string error;
  Check(engine::AudioClip::FromWav(bytes, "fuzz", &error));
  Check(engine::AudioClip::FromOgg(bytes, "fuzz", &error));
  return 0;
}
