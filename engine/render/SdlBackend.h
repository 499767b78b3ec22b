// SDL2 renderer backend: textured triangles with vertex colours through SDL_RenderGeometry.
// ForWindow draws into a window; Offscreen into an SDL_Surface through the software renderer.
#pragma once
#include <SDL2/SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class Texture;

class SdlBackend : public RenderBackend {
 public:
  // Null (and a log line) when SDL cannot make a renderer.
  static std::unique_ptr<SdlBackend> ForWindow(SDL_Window* window);
  static std::unique_ptr<SdlBackend> Offscreen(int width, int height);
  ~SdlBackend() override;

  bool Rasterizes() const override { return true; }
  void BeginFrame(int width, int height) override;
  void Clear(Color c, const SDL_Rect& area) override;
  void Draw(const DrawList& list) override;
  bool ReadPixels(Image& out) override;
  void Present() override;
  SDL_Renderer* Sdl() const override { return renderer_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The SDL texture for a picture, uploaded (again) when new or changed.
  SDL_Texture* Upload(const Texture& t);

 private:
  SdlBackend() = default;
  struct Entry {
    SDL_Texture* tex = nullptr;
    uint32_t version = 0;
    int w = 0, h = 0;
    int64_t lastFrame = 0;
  };
  void EvictStale();
  // Triangles of one batch, clipped to the target: SDL's software rasteriser misbehaves on
  // triangles that reach far outside it.
  void ClipBatch(const DrawList& list, const struct DrawBatch& b);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen only
  bool offscreen_ = false;
  int width_ = 0, height_ = 0;
  int64_t frame_ = 0;
  std::unordered_map<uint64_t, Entry> textures_;
  std::vector<SDL_Vertex> clipVerts_;
  std::vector<int> clipIndices_;
};

}  // namespace engine
