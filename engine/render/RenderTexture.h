// An offscreen target a camera can draw into; its texture can then be used by materials (for
// instance blurred and cut out by the metaball shader). Drawn on the CPU whatever the main backend.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Texture;
class RenderBackend;

class RenderTexture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void Resize(int width, int height);
  // The picture last drawn (transparent until a camera draws into it).
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

 private:
  friend class RenderModule;
  int width_, height_;
  std::shared_ptr<Texture> texture_;
  std::unique_ptr<RenderBackend> backend_;  // made by the render module on first use
  // The picture last drawn before the camera's effects, and which effects made the texture of it.
  std::vector<uint8_t> drawn_;
  uint64_t effectsKey_ = 0;
};

}  // namespace engine
