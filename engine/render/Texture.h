// Pictures for drawing: 8-bit RGBA pixels kept on the CPU (effects and render targets work on them)
// and uploaded to each backend on first use or after a change.
//
// Resource paths under "Textures/" load PNG or JPEG files through SDL2_image:
//   Engine::Current().Resources().Load<Texture>("Textures/sun")
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image;

enum class FilterMode { Point = 0, Bilinear = 1 };

class Texture {
 public:
  // A transparent texture of the given size (at least 1 by 1).
  Texture(int width, int height);

  // From RGBA bytes, rows top to bottom (downloaded pictures, generated art).
  static std::shared_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba);
  static std::shared_ptr<Texture> FromImage(const Image& image);
  // Decodes a PNG or JPEG file; null (and a log line) when it cannot be read.
  static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);
  // A shared 1 by 1 opaque white texture.
  static const std::shared_ptr<Texture>& White();

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Unique for the run; backends key their uploads by it.
  uint64_t Id() const { return id_; }
  // Bumped by every change of the pixels.
  uint32_t Version() const { return version_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  FilterMode GetFilterMode() const { return filter_; }
  void SetFilterMode(FilterMode f) { filter_ = f; }

  // Raw pixels, rows top to bottom. Call MarkChanged() after writing through Data().
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  uint8_t* Data() { return pixels_.data(); }
  void MarkChanged() { ++version_; }
  // Replaces the contents (and the size).
  void SetPixels(int width, int height, const uint8_t* rgba);

  // Pixel access with the origin at the bottom-left, as game code expects. Out of range reads give
  // transparent black; out of range writes are ignored.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Bilinear sample at texture coordinates (u, v) in [0, 1], v up.
  Color Sample(float u, float v) const;

 private:
  int width_;
  int height_;
  uint64_t id_;
  uint32_t version_ = 1;
  std::string name_;
  FilterMode filter_ = FilterMode::Bilinear;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
