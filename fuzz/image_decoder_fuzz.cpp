// Arbitrary bytes into the image decoders: must never crash, hang or allocate past the size cap.
#include <cstddef>
#include <cstdint>
#include <span>

#include <SDL2/SDL.h>

#include "engine/io/ImageDecoder.h"

// SDL keeps one error buffer per thread, allocated on first use and never freed; making it here
// keeps the leak checker from blaming the first input that sets an error.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_SetError("fuzz start");
  SDL_ClearError();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  std::string error;
  if (auto img = engine::ImageDecoder::Decode(bytes, &error)) {
    // A decoded image always matches its header and stays within the cap.
    if (img->width > engine::ImageDecoder::kMaxDimension || img->height > engine::ImageDecoder::kMaxDimension ||
        img->rgba.size() != size_t(img->width) * size_t(img->height) * 4)
      __builtin_trap();
  }
  engine::ImageDecoder::ReadInfo(bytes, &error);
  return 0;
}
