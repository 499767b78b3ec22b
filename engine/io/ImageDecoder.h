// PNG, JPEG (SDL2_image) and WebP (libwebp) decoding to RGBA, with a dimension cap that is checked
// from the file header before any pixel memory is allocated.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/io/Image.h"

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg, WebP };

struct ImageInfo {
  ImageFormat format = ImageFormat::Unknown;
  int width = 0;
  int height = 0;
};

namespace ImageDecoder {
// Largest accepted width and height.
inline constexpr int kMaxDimension = 4096;

// The format by its signature bytes; Unknown for anything else.
ImageFormat Sniff(std::span<const uint8_t> bytes);

// Reads only the header: format and size. Fails (with `error` set) on unknown or malformed headers.
std::optional<ImageInfo> ReadInfo(std::span<const uint8_t> bytes, std::string* error = nullptr);

// Decodes any supported format. Rejects a header over `maxDimension` in either direction before
// decoding, and truncated or corrupt data. Never throws.
std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr,
                            int maxDimension = kMaxDimension);
// The same, restricted to one decoder (the caller already knows the format).
std::optional<Image> DecodeWebP(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                int maxDimension = kMaxDimension);
std::optional<Image> DecodePngJpeg(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                   int maxDimension = kMaxDimension);
}  // namespace ImageDecoder

}  // namespace engine
