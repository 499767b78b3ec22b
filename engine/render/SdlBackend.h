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
  // Triangles (`count` indices into clipVerts_), clipped to the target and added to clipIndices_:
  // SDL's software rasteriser misbehaves on triangles that reach far outside it. `strip` (or null)
  // marks, per triangle, the soft-edge strips; returns the number of other triangles added.
  int ClipTriangles(const int* indices, int count, const uint8_t* strip);
  // Anti-aliasing: a one-pixel strip fading to clear outside every outer edge of a batch's
  // triangles (edges no other triangle of the batch shares). Sets featherIndices_ to the batch's
  // triangles with each one's strips right after it (flagged in stripFlags_); strip corners go
  // into clipVerts_. `texW` x `texH`: the batch's picture size in texels.
  void Feather(const int* indices, int count, int texW, int texH);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // offscreen only
  bool offscreen_ = false;
  int width_ = 0, height_ = 0;
  int64_t frame_ = 0;
  std::unordered_map<uint64_t, Entry> textures_;
  std::vector<SDL_Vertex> clipVerts_;
  std::vector<int> clipIndices_;
  std::vector<int> featherIndices_;
  std::vector<uint8_t> stripFlags_;
  struct EdgeUse;
  std::vector<EdgeUse> edges_;
  std::vector<std::pair<uint64_t, Vector2>> outward_;
};

}  // namespace engine
