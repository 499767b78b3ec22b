/*
 * Checks ImageDecoder with pictures encoded on the spot and with hand-built headers that announce
 * sizes without holding pixels. A generated pattern is encoded by libwebp or SDL_image, decoded
 * again and compared, or cut short to see it refused. The bare headers test the size limit, and an
 * allocation probe built on sanitizer hooks shows that the refusal comes before a large buffer is
 * requested. Where the hooks are absent the probe reports 0 and only the refusal itself is
 * checked.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/io/ImageDecoder.h"

// Under AddressSanitizer a malloc hook shows every allocation size, so the test can prove that a
// huge header is refused before the pixel buffer is allocated.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*)) __attribute__((weak));

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

// Shared with the malloc hook, which takes no context argument. Recording is on only while
// LargestAllocation runs its callable.
bool g_watch = false;
size_t g_largest = 0;
// Runs inside the allocator, so it must not allocate itself; it only compares and stores a number.
void OnMalloc(const volatile void*, size_t size) {
  if (g_watch && size > g_largest) g_largest = size;
}
void OnFree(const volatile void*) {}

// The largest single allocation made while `fn` runs, or 0 when allocations cannot be observed.
template <class F>
size_t LargestAllocation(F&& fn) {
  // The hook function is a weak symbol and is null without a sanitizer runtime, so its address is
  // tested before the call. Each callable type has its own copy of this static and installs the
  // hooks again, which does not change a maximum.
  static const bool hooked = __sanitizer_install_malloc_and_free_hooks &&
                             __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
  g_largest = 0;
  g_watch = hooked;
  fn();
  g_watch = false;
  return g_largest;
}

// A pattern with every channel varying and no fully transparent pixel (lossless WebP may rewrite
// the colour under alpha 0).
Image Pattern(int w, int h) {
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &img.rgba[(size_t(y) * w + x) * 4];
      p[0] = uint8_t(x * 7);
      p[1] = uint8_t(y * 11);
      p[2] = uint8_t((x * y) ^ 0x5A);
      // Alpha runs from 1 to 255: a sum of 102 gives 103, and a sum of 255 wraps round to 1, never
      // to 0.
      p[3] = uint8_t(1 + (x + y * 3) % 255);
    }
  return img;
}

Bytes EncodeWebP(const Image& img) {
  uint8_t* out = nullptr;
  // Returns 0 on failure, which ends up as an empty vector; callers assert that the result is not
  // empty. The output belongs to libwebp and is released with WebPFree.
  size_t n = WebPEncodeLosslessRGBA(img.rgba.data(), img.width, img.height, img.width * 4, &out);
  Bytes b(out, out + n);
  WebPFree(out);
  return b;
}

Bytes EncodeWithSdl(const Image& img, bool png) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32, SDL_PIXELFORMAT_RGBA32);
  // Copied row by row because the surface's pitch may be larger than width * 4.
  for (int y = 0; y < img.height; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, &img.rgba[size_t(y) * img.width * 4], size_t(img.width) * 4);
  // The memory stream cannot grow, so 1 MiB is the ceiling for an encoded test picture.
  Bytes buf(1 << 20);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), int(buf.size()));
  // The 0 after `rw` keeps the stream open after saving, so that its position can be read as the
  // encoded length.
  int rc = png ? IMG_SavePNG_RW(s, rw, 0) : IMG_SaveJPG_RW(s, rw, 0, 95);
  buf.resize(rc == 0 ? size_t(SDL_RWtell(rw)) : 0);
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return buf;
}

void Put32Be(Bytes& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
}

uint32_t Crc32(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // The bracket turns the low bit into a mask of all ones or all zeros, so the polynomial is
    // applied only when the bit shifted out was 1.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// A well-formed PNG header (with a correct CRC) announcing w x h RGBA pixels, and no pixel data.
Bytes PngHeader(uint32_t w, uint32_t h) {
  Bytes b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The chunk length of 13 covers width, height and the five bytes after them. The CRC covers type
  // and data but not the length, hence typeAt is taken after this line.
  Put32Be(b, 13);
  size_t typeAt = b.size();
  b.insert(b.end(), {'I', 'H', 'D', 'R'});
  Put32Be(b, w);
  Put32Be(b, h);
  b.insert(b.end(), {8, 6, 0, 0, 0});
  Put32Be(b, Crc32(&b[typeAt], b.size() - typeAt));
  Put32Be(b, 0);
  b.insert(b.end(), {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
  return b;
}

// Height comes before width, high byte first: 20000 is stored as 4E 20.
Bytes JpegHeader(uint16_t w, uint16_t h) {
  return {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00,  // an APP0 segment to skip
          0xFF, 0xC0, 0x00, 0x11, 0x08, uint8_t(h >> 8), uint8_t(h), uint8_t(w >> 8), uint8_t(w), 0x03,
          0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xD9};
}

// Lossless WebP header: 14 bits each for width-1 and height-1.
Bytes WebPLosslessHeader(uint32_t w, uint32_t h) {
  // Both sides must lie in 1 to 16384, since 0 would wrap round and a larger width would spill
  // into the height bits.
  uint32_t bits = (w - 1) | ((h - 1) << 14);
  Bytes b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'L', 5, 0, 0, 0, 0x2F,
             uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24), 0};
  // The size field leaves out the first 8 bytes: 26 bytes in all store 18, low byte first.
  uint32_t riff = uint32_t(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + i] = uint8_t(riff >> (8 * i));
  return b;
}

TEST(ImageDecoder, WebPAndPngOfOnePictureDecodeToTheSamePixels) {
  Image src = Pattern(37, 23);
  Bytes webp = EncodeWebP(src), png = EncodeWithSdl(src, true);
  ASSERT_FALSE(webp.empty());
  ASSERT_FALSE(png.empty());
  std::string error;
  auto a = ImageDecoder::Decode(webp, &error);
  ASSERT_TRUE(a) << error;
  auto b = ImageDecoder::Decode(png, &error);
  ASSERT_TRUE(b) << error;
  EXPECT_EQ(a->width, 37);
  EXPECT_EQ(a->height, 23);
  EXPECT_EQ(b->width, 37);
  EXPECT_EQ(b->height, 23);
  // Both formats are lossless here, so each result must equal the source byte for byte, alpha
  // included.
  EXPECT_EQ(a->rgba, src.rgba);
  EXPECT_EQ(b->rgba, src.rgba);
}

TEST(ImageDecoder, JpegDecodesToItsSize) {
  Image src = Pattern(40, 30);
  Bytes jpg = EncodeWithSdl(src, false);
  ASSERT_FALSE(jpg.empty());
  std::string error;
  auto img = ImageDecoder::Decode(jpg, &error);
  ASSERT_TRUE(img) << error;
  EXPECT_EQ(img->width, 40);
  EXPECT_EQ(img->height, 30);
  // JPEG is lossy and has no alpha, so pixel values are not compared; the output still has four
  // bytes per pixel, 4800 in total.
  EXPECT_EQ(img->rgba.size(), 40u * 30u * 4u);
}

TEST(ImageDecoder, TruncatedImagesAreRejected) {
  Image src = Pattern(64, 64);
  struct Case { const char* what; Bytes bytes; };
  Case cases[] = {{"webp", EncodeWebP(src)}, {"png", EncodeWithSdl(src, true)}};
  for (auto& c : cases) {
    // Half the file keeps a whole header but loses pixel data, while 30 and 10 bytes cut in or
    // near the header.
    for (size_t keep : {c.bytes.size() / 2, size_t(30), size_t(10)}) {
      Bytes cut(c.bytes.begin(), c.bytes.begin() + keep);
      std::string error;
      EXPECT_FALSE(ImageDecoder::Decode(cut, &error)) << c.what << " cut to " << keep << " bytes";
      EXPECT_FALSE(error.empty()) << c.what;
    }
  }
}

TEST(ImageDecoder, HugeHeadersAreRejectedBeforeAnyPixelMemory) {
  // The probe must see a plain 8 MiB allocation, or the measurements below prove nothing.
  size_t probe = LargestAllocation([] {
    auto* p = new std::vector<uint8_t>(8u << 20);
    delete p;
  });
  if (probe == 0) std::printf("allocation hooks unavailable (no AddressSanitizer): sizes not measured\n");
  else EXPECT_GE(probe, size_t(8) << 20);
  struct Case { const char* what; Bytes header; int w, h; };
  const Case cases[] = {
      {"png", PngHeader(20000, 20000), 20000, 20000},
      {"jpeg", JpegHeader(20000, 20000), 20000, 20000},
      {"webp", WebPLosslessHeader(16000, 16000), 16000, 16000},
      {"png, wide only", PngHeader(4097, 1), 4097, 1},
  };
  for (auto& c : cases) {
    // ReadInfo still reports the announced size; the refusal belongs to Decode.
    auto info = ImageDecoder::ReadInfo(c.header);
    ASSERT_TRUE(info) << c.what;
    EXPECT_EQ(info->width, c.w) << c.what;
    EXPECT_EQ(info->height, c.h) << c.what;
    std::string error;
    std::optional<Image> img;
    size_t largest = LargestAllocation([&] { img = ImageDecoder::Decode(c.header, &error); });
    EXPECT_FALSE(img) << c.what;
    EXPECT_NE(error.find("over the limit"), std::string::npos) << c.what << ": " << error;
    // Decoding 20000 x 20000 would take 1.6 GB, so staying under 1 MiB shows that no pixel buffer
    // was requested. Without hooks `largest` is 0 and this passes trivially.
    EXPECT_LT(largest, size_t(1) << 20) << c.what << " allocated " << largest << " bytes";
  }
}

TEST(ImageDecoder, TheLimitItselfIsAccepted) {
  auto info = ImageDecoder::ReadInfo(PngHeader(4096, 4096));
  ASSERT_TRUE(info);
  // The header passes the size check; decoding then fails only for want of pixel data.
  std::string error;
  EXPECT_FALSE(ImageDecoder::Decode(PngHeader(4096, 4096), &error));
  // Decoding must fail for another reason than size, which together with the 4097 case fixes the
  // limit at 4096 inclusive.
  EXPECT_EQ(error.find("over the limit"), std::string::npos) << error;
}

TEST(ImageDecoder, UnknownDataIsRejected) {
  Bytes junk = {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3};
  std::string error;
  EXPECT_EQ(ImageDecoder::Sniff(junk), ImageFormat::Unknown);
  EXPECT_FALSE(ImageDecoder::Decode(junk, &error));
  // Empty input has no signature to look at and must fail like any unknown format.
  EXPECT_FALSE(ImageDecoder::Decode(Bytes{}, &error));
}

}  // namespace
}  // namespace engine
