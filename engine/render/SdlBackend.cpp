#include "engine/render/SdlBackend.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
SDL_BlendMode ToSdl(BlendMode b) {
  switch (b) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
    default: return SDL_BLENDMODE_BLEND;
  }
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::ForWindow(SDL_Window* window) {
  if (!window) return nullptr;
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!b->renderer_) {
    Log::Errorf("No SDL renderer for the window: {}", SDL_GetError());
    return nullptr;
  }
  SDL_GetRendererOutputSize(b->renderer_, &b->width_, &b->height_);
  return b;
}

std::unique_ptr<SdlBackend> SdlBackend::Offscreen(int width, int height) {
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->offscreen_ = true;
  b->width_ = std::max(1, width);
  b->height_ = std::max(1, height);
  b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, b->width_, b->height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!b->surface_) {
    Log::Errorf("No offscreen surface of {}x{}: {}", b->width_, b->height_, SDL_GetError());
    return nullptr;
  }
  b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
  if (!b->renderer_) {
    Log::Errorf("No software renderer: {}", SDL_GetError());
    return nullptr;
  }
  return b;
}

SdlBackend::~SdlBackend() {
  for (auto& [id, e] : textures_)
    if (e.tex) SDL_DestroyTexture(e.tex);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlBackend::BeginFrame(int width, int height) {
  stats_ = {};
  ++frame_;
  if (offscreen_ && (width != width_ || height != height_) && width > 0 && height > 0) {
    // Textures belong to the renderer, so a new surface starts a new cache.
    for (auto& [id, e] : textures_)
      if (e.tex) SDL_DestroyTexture(e.tex);
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    width_ = width;
    height_ = height;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
      Log::Errorf("Offscreen target of {}x{} could not be made: {}", width_, height_, SDL_GetError());
      return;
    }
  } else if (!offscreen_) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  }
  if (!renderer_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (frame_ % 120 == 0) EvictStale();
}

void SdlBackend::Clear(Color c, const SDL_Rect& area) {
  if (!renderer_) return;
  auto b = [](float f) { return static_cast<Uint8>(Mathf::Clamp01(f) * 255.0f + 0.5f); };
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, b(c.r), b(c.g), b(c.b), b(c.a));
  SDL_RenderFillRect(renderer_, &area);
}

SDL_Texture* SdlBackend::Upload(const Texture& t) {
  Entry& e = textures_[t.Id()];
  e.lastFrame = frame_;
  if (e.tex && e.version == t.Version() && e.w == t.Width() && e.h == t.Height()) return e.tex;
  if (e.tex && (e.w != t.Width() || e.h != t.Height())) {
    SDL_DestroyTexture(e.tex);
    e.tex = nullptr;
  }
  if (!e.tex) {
    e.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.Width(), t.Height());
    if (!e.tex) {
      Log::Errorf("Texture '{}' ({}x{}) could not be uploaded: {}", t.Name(), t.Width(), t.Height(), SDL_GetError());
      textures_.erase(t.Id());
      return nullptr;
    }
    e.w = t.Width();
    e.h = t.Height();
  }
  SDL_UpdateTexture(e.tex, nullptr, t.Pixels().data(), t.Width() * 4);
  SDL_SetTextureScaleMode(e.tex, t.GetFilterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  e.version = t.Version();
  return e.tex;
}

void SdlBackend::EvictStale() {
  // Pictures not drawn for a while (or gone) give their upload back.
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastFrame > 240) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

namespace {
SDL_Vertex LerpVertex(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto c = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(x + (static_cast<int>(y) - x) * t + 0.5f); };
  SDL_Vertex v;
  v.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
  v.color = {c(a.color.r, b.color.r), c(a.color.g, b.color.g), c(a.color.b, b.color.b), c(a.color.a, b.color.a)};
  v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
  return v;
}

// One edge of Sutherland-Hodgman: keeps the side where coord(v) * sign <= limit * sign.
void ClipEdge(std::vector<SDL_Vertex>& poly, int axis, float limit, bool keepBelow) {
  std::vector<SDL_Vertex> out;
  size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    const SDL_Vertex& a = poly[i];
    const SDL_Vertex& b = poly[(i + 1) % n];
    float ca = axis == 0 ? a.position.x : a.position.y, cb = axis == 0 ? b.position.x : b.position.y;
    bool ina = keepBelow ? ca <= limit : ca >= limit, inb = keepBelow ? cb <= limit : cb >= limit;
    if (ina) out.push_back(a);
    if (ina != inb) {
      // The crossing is worked out from the same end whichever way the edge runs, so two triangles
      // sharing an edge get bit-identical cut points: otherwise they overlap by a sliver, and a
      // half-transparent quad shows its diagonal blended twice.
      bool aFirst = a.position.x < b.position.x || (a.position.x == b.position.x && a.position.y < b.position.y);
      const SDL_Vertex& p = aFirst ? a : b;
      const SDL_Vertex& q = aFirst ? b : a;
      float cp = aFirst ? ca : cb, cq = aFirst ? cb : ca;
      out.push_back(LerpVertex(p, q, (limit - cp) / (cq - cp)));
    }
  }
  poly.swap(out);
}
}  // namespace

void SdlBackend::ClipBatch(const DrawList& list, const DrawBatch& b) {
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  // Triangles inside a band around the target are drawn as they are; SDL clips those well.
  const float band = 256;
  clipIndices_.clear();
  std::vector<SDL_Vertex> poly;
  for (int i = b.firstIndex; i + 2 < b.firstIndex + b.indexCount; i += 3) {
    const int idx[3] = {list.indices[static_cast<size_t>(i)], list.indices[static_cast<size_t>(i) + 1], list.indices[static_cast<size_t>(i) + 2]};
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (int k : idx) {
      const SDL_FPoint& p = clipVerts_[static_cast<size_t>(k)].position;
      x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    if (x1 < 0 || y1 < 0 || x0 > w || y0 > h) continue;  // off the target
    if (x0 >= -band && y0 >= -band && x1 <= w + band && y1 <= h + band) {
      clipIndices_.insert(clipIndices_.end(), idx, idx + 3);
      continue;
    }
    poly.assign({clipVerts_[static_cast<size_t>(idx[0])], clipVerts_[static_cast<size_t>(idx[1])], clipVerts_[static_cast<size_t>(idx[2])]});
    ClipEdge(poly, 0, -1, false);
    ClipEdge(poly, 0, w + 1, true);
    ClipEdge(poly, 1, -1, false);
    ClipEdge(poly, 1, h + 1, true);
    if (poly.size() < 3) continue;
    int base = static_cast<int>(clipVerts_.size());
    clipVerts_.insert(clipVerts_.end(), poly.begin(), poly.end());
    for (size_t k = 1; k + 1 < poly.size(); ++k) {
      clipIndices_.push_back(base);
      clipIndices_.push_back(base + static_cast<int>(k));
      clipIndices_.push_back(base + static_cast<int>(k) + 1);
    }
  }
}

void SdlBackend::Draw(const DrawList& list) {
  if (!renderer_ || list.vertices.empty()) return;
  clipVerts_.assign(list.vertices.begin(), list.vertices.end());
  for (auto& b : list.batches) {
    if (b.indexCount <= 0) continue;
    ClipBatch(list, b);
    if (clipIndices_.empty()) continue;
    SDL_RenderSetClipRect(renderer_, b.clipped ? &b.clip : nullptr);
    SDL_Texture* tex = b.texture ? Upload(*b.texture) : nullptr;
    if (tex) SDL_SetTextureBlendMode(tex, ToSdl(b.blend));
    else SDL_SetRenderDrawBlendMode(renderer_, ToSdl(b.blend));
    int n = static_cast<int>(clipVerts_.size());
    if (SDL_RenderGeometry(renderer_, tex, clipVerts_.data(), n, clipIndices_.data(), static_cast<int>(clipIndices_.size())) != 0) {
      Log::Errorf("Drawing failed: {}", SDL_GetError());
      continue;
    }
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(clipIndices_.size()) / 3;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlBackend::ReadPixels(Image& out) {
  if (!renderer_) return false;
  out.width = width_;
  out.height = height_;
  out.rgba.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  SDL_RenderFlush(renderer_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width_ * 4) != 0) {
    Log::Errorf("Reading the frame's pixels failed: {}", SDL_GetError());
    return false;
  }
  return true;
}

void SdlBackend::Present() {
  if (renderer_ && !offscreen_) SDL_RenderPresent(renderer_);
}

}  // namespace engine
