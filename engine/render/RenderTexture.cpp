/*
 * Holds an offscreen target's size and texture, clamping each side to 1 through 8192, so a request
 * for 0 gives 1.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : width_(std::clamp(width, 1, 8192)), height_(std::clamp(height, 1, 8192)), texture_(std::make_shared<Texture>(width_, height_)) {
  texture_->SetName("RenderTexture");
}

RenderTexture::~RenderTexture() = default;

void RenderTexture::Resize(int width, int height) {
  width = std::clamp(width, 1, 8192);
  height = std::clamp(height, 1, 8192);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // The texture object is kept, so holders of its pointer stay attached; only the backend is
  // dropped.
  texture_->SetPixels(width_, height_, nullptr);
  backend_.reset();
}

}  // namespace engine
