/*
 * Turns PNG, JPEG and WebP bytes into tightly packed RGBA images. Sniff picks the format from the
 * signature, ReadInfo takes the size from the header, and CheckSize holds that size to the limit
 * before the pixel buffer is allocated. Decode only routes to DecodeWebP or DecodePngJpeg, which
 * each repeat the header read, so calling them directly gets the same checks. Failures return
 * nullopt with a reason passed through SetError.
 */
#include "engine/io/ImageDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <webp/decode.h>

#include <cstring>

namespace engine::ImageDecoder {
namespace {

// Callers may pass a null `error` when they don't want the reason, so text goes out through here
// rather than by direct assignment.
void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

uint32_t Be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }
uint16_t Be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }

// IHDR has to be the first PNG chunk, so its type and size sit at fixed offsets and no chunk walk
// is needed. A zero width or height passes here and is left to CheckSize.
std::optional<ImageInfo> PngInfo(std::span<const uint8_t> b, std::string* error) {
  // Signature (8), IHDR length (4), "IHDR" (4), width (4), height (4).
  if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
    SetError(error, "PNG header is truncated or has no IHDR chunk");
    return std::nullopt;
  }
  uint32_t w = Be32(b.data() + 16), h = Be32(b.data() + 20);
  // Above 0x7FFFFFFF the casts to int below would turn negative.
  if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) {
    SetError(error, "PNG size out of range");
    return std::nullopt;
  }
  return ImageInfo{ImageFormat::Png, int(w), int(h)};
}

bool IsJpegFrameMarker(uint8_t m) {
  // Start-of-frame markers; C4 (huffman), C8 (reserved) and CC (arithmetic) are not frames.
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Walks the segments from marker to marker until a frame header gives the size. Reaching scan
// data, the end marker or the end of the input first is an error.
std::optional<ImageInfo> JpegInfo(std::span<const uint8_t> b, std::string* error) {
  // Skips the two-byte start marker FF D8 that Sniff has matched.
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) {
      SetError(error, "JPEG marker expected");
      return std::nullopt;
    }
    uint8_t marker = b[i + 1];
    // Any number of FF bytes may pad a marker. Moving one byte lets the next FF serve as the
    // marker's prefix.
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // These markers stand alone with no length field, so reading one would take the following
    // bytes for a length.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    size_t len = Be16(b.data() + i + 2);
    // The length counts its own two bytes, so a smaller value is malformed.
    if (len < 2) break;
    if (IsJpegFrameMarker(marker)) {
      // From i: marker (2), length (2), precision (1), height (2), width (2). Height comes before
      // width, hence offsets 5 and 7, and nine bytes must be present.
      if (i + 9 > b.size()) break;
      return ImageInfo{ImageFormat::Jpeg, int(Be16(b.data() + i + 7)), int(Be16(b.data() + i + 5))};
    }
    if (marker == 0xDA || marker == 0xD9) break;  // scan data or end without a frame header
    // The length leaves out the marker, hence the extra 2: a segment at 2 with length 16 puts the
    // next marker at 20.
    i += 2 + len;
  }
  SetError(error, "JPEG header is truncated or has no frame header");
  return std::nullopt;
}

// Both decoders rely on this before sizing their buffers: positive dimensions within the default
// limit of 4096 need at most 4096 * 4096 * 4 bytes, 64 MiB.
bool CheckSize(const ImageInfo& info, int maxDimension, std::string* error) {
  if (info.width <= 0 || info.height <= 0) {
    SetError(error, "image has no pixels");
    return false;
  }
  if (info.width > maxDimension || info.height > maxDimension) {
    SetError(error, "image is " + std::to_string(info.width) + "x" + std::to_string(info.height) +
                        ", over the limit of " + std::to_string(maxDimension) + "x" + std::to_string(maxDimension));
    return false;
  }
  return true;
}

}  // namespace

ImageFormat Sniff(std::span<const uint8_t> b) {
  static const uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (b.size() >= 8 && std::memcmp(b.data(), png, 8) == 0) return ImageFormat::Png;
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return ImageFormat::Jpeg;
  // Bytes 4 to 7 hold the RIFF size, which varies by file, so the comparison steps over them.
  if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WEBP", 4) == 0)
    return ImageFormat::WebP;
  return ImageFormat::Unknown;
}

std::optional<ImageInfo> ReadInfo(std::span<const uint8_t> b, std::string* error) {
  switch (Sniff(b)) {
    case ImageFormat::Png: return PngInfo(b, error);
    case ImageFormat::Jpeg: return JpegInfo(b, error);
    case ImageFormat::WebP: {
      int w = 0, h = 0;
      // WebPGetInfo parses the container headers only.
      if (!WebPGetInfo(b.data(), b.size(), &w, &h)) {
        SetError(error, "WebP header is malformed");
        return std::nullopt;
      }
      return ImageInfo{ImageFormat::WebP, w, h};
    }
    case ImageFormat::Unknown: break;
  }
  SetError(error, "unknown image format");
  return std::nullopt;
}

std::optional<Image> DecodeWebP(std::span<const uint8_t> b, std::string* error, int maxDimension) {
  auto info = ReadInfo(b, error);
  // ReadInfo has already set the error text.
  if (!info) return std::nullopt;
  if (info->format != ImageFormat::WebP) {
    SetError(error, "not a WebP image");
    return std::nullopt;
  }
  if (!CheckSize(*info, maxDimension, error)) return std::nullopt;
  Image img;
  img.width = info->width;
  img.height = info->height;
  img.rgba.resize(size_t(img.width) * img.height * 4);
  // The last argument is the stride; width * 4 means rows without padding, as Image requires. A
  // null return means decoding failed, and the partly filled buffer is dropped with `img`.
  if (!WebPDecodeRGBAInto(b.data(), b.size(), img.rgba.data(), img.rgba.size(), img.width * 4)) {
    SetError(error, "WebP data is truncated or corrupt");
    return std::nullopt;
  }
  return img;
}

std::optional<Image> DecodePngJpeg(std::span<const uint8_t> b, std::string* error, int maxDimension) {
  auto info = ReadInfo(b, error);
  if (!info) return std::nullopt;
  if (info->format != ImageFormat::Png && info->format != ImageFormat::Jpeg) {
    SetError(error, "not a PNG or JPEG image");
    return std::nullopt;
  }
  if (!CheckSize(*info, maxDimension, error)) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(b.data(), int(b.size()));
  if (!rw) {
    SetError(error, SDL_GetError());
    return std::nullopt;
  }
  // The format's own loader, never IMG_Load*: those sniff every format SDL_image knows and would
  // hand a damaged JPEG that happens to contain "<svg" to the SVG parser.
  SDL_Surface* loaded = info->format == ImageFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
  // The loaders leave the stream open, so it is closed here on success and failure alike. This
  // frees only the wrapper, not the caller's bytes.
  SDL_RWclose(rw);
  if (!loaded) {
    SetError(error, std::string("decoding failed: ") + IMG_GetError());
    return std::nullopt;
  }
  // RGBA32 means the byte order R, G, B, A on any endianness. The conversion makes a new surface,
  // so the loaded one is freed before the result is tested.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    SetError(error, SDL_GetError());
    return std::nullopt;
  }
  std::optional<Image> result;
  // The header and the decoder must agree; anything else is a malformed file.
  if (rgba->w == info->width && rgba->h == info->height) {
    Image img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.rgba.resize(size_t(img.width) * img.height * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may be larger than width * 4, while Image has
    // no padding.
    for (int y = 0; y < img.height; ++y)
      std::memcpy(img.rgba.data() + size_t(y) * img.width * 4, static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                  size_t(img.width) * 4);
    SDL_UnlockSurface(rgba);
    result = std::move(img);
  } else {
    SetError(error, "decoded size differs from the header");
  }
  SDL_FreeSurface(rgba);
  return result;
}

std::optional<Image> Decode(std::span<const uint8_t> b, std::string* error, int maxDimension) {
  switch (Sniff(b)) {
    case ImageFormat::WebP: return DecodeWebP(b, error, maxDimension);
    case ImageFormat::Png:
    case ImageFormat::Jpeg: return DecodePngJpeg(b, error, maxDimension);
    case ImageFormat::Unknown: break;
  }
  SetError(error, "unknown image format");
  return std::nullopt;
}

}  // namespace engine::ImageDecoder
