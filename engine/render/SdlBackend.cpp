#include "engine/render/SdlBackend.h"

#include <algorithm>
#include <cmath>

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

int SdlBackend::ClipTriangles(const int* indices, int count, const uint8_t* strip) {
  int own = 0;
  const float w = static_cast<float>(width_), h = static_cast<float>(height_);
  // Triangles inside a band around the target are drawn as they are; SDL clips those well.
  const float band = 256;
  std::vector<SDL_Vertex> poly;
  for (int i = 0; i + 2 < count; i += 3) {
    const int idx[3] = {indices[i], indices[i + 1], indices[i + 2]};
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (int k : idx) {
      const SDL_FPoint& p = clipVerts_[static_cast<size_t>(k)].position;
      x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    if (x1 < 0 || y1 < 0 || x0 > w || y0 > h) continue;  // off the target
    const bool mine = !strip || !strip[i / 3];
    if (x0 >= -band && y0 >= -band && x1 <= w + band && y1 <= h + band) {
      clipIndices_.insert(clipIndices_.end(), idx, idx + 3);
      own += mine;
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
      own += mine;
    }
  }
  return own;
}

struct SdlBackend::EdgeUse {
  uint64_t lo, hi;  // the corner keys, ordered
  int a, b, c;      // the edge's vertices as the triangle names them, and the triangle's third corner
  int tri;          // the triangle's number in the batch
};

namespace {
// Corners closer than 1/64 pixel are one corner: meshes built of separate quads share edges by
// position, not by vertex.
uint64_t CornerKey(const SDL_FPoint& p) {
  auto q = [](float v) { return static_cast<uint64_t>(static_cast<uint32_t>(static_cast<int32_t>(std::lround(v * 64.0f)))); };
  return q(p.x) << 32 | q(p.y);
}
}  // namespace

void SdlBackend::Feather(const int* indices, int count, int texW, int texH) {
  featherIndices_.assign(indices, indices + count);
  stripFlags_.assign(size_t(count / 3), 0);
  edges_.clear();
  for (int i = 0; i + 2 < count; i += 3) {
    const int t[3] = {indices[i], indices[i + 1], indices[i + 2]};
    for (int k = 0; k < 3; ++k) {
      int a = t[k], b = t[(k + 1) % 3], c = t[(k + 2) % 3];
      uint64_t ka = CornerKey(clipVerts_[size_t(a)].position), kb = CornerKey(clipVerts_[size_t(b)].position);
      if (ka == kb) continue;
      edges_.push_back({std::min(ka, kb), std::max(ka, kb), a, b, c, i / 3});
    }
  }
  if (edges_.empty()) return;
  std::sort(edges_.begin(), edges_.end(), [](const EdgeUse& x, const EdgeUse& y) { return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi; });
  // Outer edges are those used once; each gets its outward normal, summed per corner.
  outward_.clear();
  auto normal = [&](const EdgeUse& e) {
    const SDL_FPoint &pa = clipVerts_[size_t(e.a)].position, &pb = clipVerts_[size_t(e.b)].position, &pc = clipVerts_[size_t(e.c)].position;
    Vector2 d{pb.x - pa.x, pb.y - pa.y};
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    Vector2 n{-d.y / len, d.x / len};
    if (n.x * (pc.x - pa.x) + n.y * (pc.y - pa.y) > 0) n = Vector2{-n.x, -n.y};
    return n;
  };
  size_t outer = 0;
  for (size_t i = 0; i < edges_.size();) {
    size_t j = i + 1;
    while (j < edges_.size() && edges_[j].lo == edges_[i].lo && edges_[j].hi == edges_[i].hi) ++j;
    // Edges under a pixel get no strip: it would not show, and SDL's software rasteriser reads
    // outside the texture on slivers that thin.
    const SDL_FPoint &pa = clipVerts_[size_t(edges_[i].a)].position, &pb = clipVerts_[size_t(edges_[i].b)].position;
    const bool longEnough = (pb.x - pa.x) * (pb.x - pa.x) + (pb.y - pa.y) * (pb.y - pa.y) >= 1.0f;
    if (j == i + 1 && longEnough) {
      Vector2 n = normal(edges_[i]);
      outward_.push_back({edges_[i].lo, n});
      outward_.push_back({edges_[i].hi, n});
      edges_[outer++] = edges_[i];
    }
    i = j;
  }
  edges_.resize(outer);
  if (outer == 0) return;
  // Each strip is drawn right after its own triangle: parts of one mesh overlap in order, and a
  // part's strip must not land on the parts in front of it.
  std::sort(edges_.begin(), edges_.end(), [](const EdgeUse& x, const EdgeUse& y) { return x.tri < y.tri; });
  std::sort(outward_.begin(), outward_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  // Per corner: the offset that moves both of its outer edges out by one pixel (a mitre, limited
  // at sharp corners).
  size_t w = 0;
  for (size_t i = 0; i < outward_.size();) {
    size_t j = i;
    Vector2 sum{0, 0}, first = outward_[i].second;
    for (; j < outward_.size() && outward_[j].first == outward_[i].first; ++j) sum = sum + outward_[j].second;
    float len = std::sqrt(sum.x * sum.x + sum.y * sum.y);
    Vector2 dir = len > 1e-4f ? Vector2{sum.x / len, sum.y / len} : first;
    float cosHalf = std::max(0.5f, dir.x * first.x + dir.y * first.y);
    outward_[w++] = {outward_[i].first, Vector2{dir.x / cosHalf, dir.y / cosHalf}};
    i = j;
  }
  outward_.resize(w);
  auto offsetOf = [&](uint64_t key) {
    auto it = std::lower_bound(outward_.begin(), outward_.end(), key, [](const auto& x, uint64_t k) { return x.first < k; });
    return it->second;
  };
  // The strip repeats the edge's texels, kept half a texel inside the picture: its pixels lie
  // outside the triangle, where SDL's software rasteriser would otherwise read past the last texel.
  const float u0 = 0.5f / float(std::max(1, texW)), v0 = 0.5f / float(std::max(1, texH));
  auto inside = [&](SDL_Vertex v) {
    v.tex_coord.x = std::clamp(v.tex_coord.x, u0, 1.0f - u0);
    v.tex_coord.y = std::clamp(v.tex_coord.y, v0, 1.0f - v0);
    return v;
  };
  // Texels are also taken half a texel in from the edge, towards the triangle's third corner: the
  // edge of a part in a packed picture borders another part, which must not bleed into the strip.
  auto towards = [&](SDL_Vertex v, const SDL_Vertex& c) {
    float du = (c.tex_coord.x - v.tex_coord.x) * float(texW), dv = (c.tex_coord.y - v.tex_coord.y) * float(texH);
    float len = std::sqrt(du * du + dv * dv);
    float t = len > 1e-6f ? std::min(0.5f, 0.5f / len) : 0.0f;
    v.tex_coord.x += (c.tex_coord.x - v.tex_coord.x) * t;
    v.tex_coord.y += (c.tex_coord.y - v.tex_coord.y) * t;
    return inside(v);
  };
  featherIndices_.clear();
  stripFlags_.clear();
  size_t next = 0;
  for (int t = 0; t < count / 3; ++t) {
    featherIndices_.insert(featherIndices_.end(), indices + 3 * t, indices + 3 * t + 3);
    stripFlags_.push_back(0);
    for (; next < edges_.size() && edges_[next].tri == t; ++next) {
      const EdgeUse& e = edges_[next];
      int base = static_cast<int>(clipVerts_.size());
      const SDL_Vertex c = clipVerts_[size_t(e.c)];
      for (int v : {e.a, e.b}) clipVerts_.push_back(towards(clipVerts_[size_t(v)], c));
      for (int v : {e.a, e.b}) {
        SDL_Vertex out = towards(clipVerts_[size_t(v)], c);
        Vector2 o = offsetOf(CornerKey(out.position));
        out.position.x += o.x;
        out.position.y += o.y;
        out.color.a = 0;
        clipVerts_.push_back(out);
      }
      for (int k : {base, base + 1, base + 3, base + 3, base + 2, base}) featherIndices_.push_back(k);
      stripFlags_.insert(stripFlags_.end(), {1, 1});
    }
  }
}

void SdlBackend::Draw(const DrawList& list) {
  if (!renderer_ || list.vertices.empty()) return;
  clipVerts_.assign(list.vertices.begin(), list.vertices.end());
  for (auto& b : list.batches) {
    if (b.indexCount <= 0) continue;
    const int* idx = list.indices.data() + b.firstIndex;
    clipIndices_.clear();
    int own = 0;
    // An opaque batch writes alpha as it is, so a fading strip would be a hard one.
    if (b.blend != BlendMode::Opaque) {
      Feather(idx, b.indexCount, b.texture ? b.texture->Width() : 1, b.texture ? b.texture->Height() : 1);
      own = ClipTriangles(featherIndices_.data(), static_cast<int>(featherIndices_.size()), stripFlags_.data());
    } else {
      own = ClipTriangles(idx, b.indexCount, nullptr);
    }
    if (own == 0) continue;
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
    stats_.triangles += own;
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
