/*
 * Holds RGBA pixels in memory and fills them from files, images or raw bytes. Rows are stored top
 * to bottom, while GetPixel, SetPixel and Sample count from the bottom and flip the row on access.
 * The id stays with a texture for life and the version rises with changes, so the pair tells a
 * backend when an upload is out of date.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/Image.h"

namespace engine {
namespace {
// Atomic, so textures created on different threads still get different ids.
std::atomic<uint64_t> g_nextTextureId{1};

// Adding 0.5 rounds to nearest: 0.5 becomes 128, not 127.
uint8_t ToByte(float f) { return static_cast<uint8_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); }

// "Textures/..." resource paths; the file extension is found on disk.
[[maybe_unused]] const bool textureLoaderRegistered = [] {
  Resources::RegisterLoader(typeid(Texture), [](Resources& res, const std::string& path) -> std::shared_ptr<void> {
    auto file = res.FindFile(path, {".png", ".jpg", ".jpeg", ""});
    if (file.empty()) return nullptr;
    auto t = Texture::LoadFile(file);
    // Replaces the bare file stem set by LoadFile with the full resource path.
    if (t) t->SetName(path);
    return t;
  });
  return true;
}();
}  // namespace

// pixels_ is sized from width_ and height_, so it must stay declared after them in the class.
Texture::Texture(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(g_nextTextureId++),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba) {
  auto t = std::make_shared<Texture>(width, height);
  // The caller's buffer must hold width * height * 4 bytes. A non-positive size is raised to 1 by
  // the constructor, so nothing is copied then.
  if (rgba && width > 0 && height > 0) std::memcpy(t->pixels_.data(), rgba, t->pixels_.size());
  return t;
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
  // FromPixels gets no buffer length, so the check has to happen here.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    Log::Error("Texture from an empty or truncated image; using a 1x1 transparent texture");
    return std::make_shared<Texture>(1, 1);
  }
  return FromPixels(image.width, image.height, image.rgba.data());
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) {
    Log::Errorf("Texture '{}' could not be read: {}", file.string(), IMG_GetError());
    return nullptr;
  }
  // RGBA32 means the bytes lie in R, G, B, A order on any platform.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) {
    Log::Errorf("Texture '{}' could not be converted: {}", file.string(), SDL_GetError());
    return nullptr;
  }
  auto t = std::make_shared<Texture>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may include padding beyond w * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(t->pixels_.data() + static_cast<size_t>(y) * rgba->w * 4, static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  t->name_ = file.stem().string();
  return t;
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = [] {
    const uint8_t px[4] = {255, 255, 255, 255};
    auto t = FromPixels(1, 1, px);
    t->SetName("White");
    return t;
  }();
  return white;
}

void Texture::SetPixels(int width, int height, const uint8_t* rgba) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // Runs before the copy, so rgba must not point into this texture's own pixels.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  if (rgba && width > 0 && height > 0) std::memcpy(pixels_.data(), rgba, pixels_.size());
  ++version_;
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  // With height 4, y = 0 reads stored row 3.
  const uint8_t* p = &pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
  // Bumps once per pixel; for bulk edits, Data() with a single MarkChanged() is cheaper.
  ++version_;
}

Color Texture::Sample(float u, float v) const {
  // Pixel centres lie at half steps: at width 4, u = 0.125 hits pixel 0 exactly, and u = 0.5 gives
  // 1.5, an even mix of pixels 1 and 2.
  float fx = Mathf::Clamp01(u) * width_ - 0.5f;
  float fy = Mathf::Clamp01(v) * height_ - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto at = [this](int x, int y) {
    // At u = 0, x0 is -1; clamping repeats the edge pixel, where GetPixel alone would blend in
    // transparent black.
    return GetPixel(Mathf::Clamp(x, 0, width_ - 1), Mathf::Clamp(y, 0, height_ - 1));
  };
  Color a = Color::Lerp(at(x0, y0), at(x0 + 1, y0), tx);
  Color b = Color::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
  return Color::Lerp(a, b, ty);
}

}  // namespace engine
