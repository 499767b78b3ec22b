// Where prepared geometry goes: the null target (tests: preparation only, no rasterising), or an SDL
// renderer (a window, or the offscreen software target that needs no video driver).
#pragma once
#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class DrawList;
struct Image;

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // False for the null target.
  virtual bool Rasterizes() const { return false; }
  // Starts a frame of the given size in pixels.
  virtual void BeginFrame(int width, int height) { (void)width; (void)height; stats_ = {}; }
  // Fills a rectangle (origin top-left) with a colour, ignoring blending.
  virtual void Clear(Color c, const SDL_Rect& area) { (void)c; (void)area; }
  virtual void Draw(const DrawList& list);
  // The frame's pixels (RGBA, rows top to bottom); false when nothing is rasterised.
  virtual bool ReadPixels(Image& out) { (void)out; return false; }
  virtual void Present() {}
  virtual SDL_Renderer* Sdl() const { return nullptr; }
  const RenderStats& Stats() const { return stats_; }

 protected:
  RenderStats stats_;
};

// The null target: counts what would be drawn.
std::unique_ptr<RenderBackend> MakeNullBackend();

}  // namespace engine
