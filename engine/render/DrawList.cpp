/*
 * Turns world-space geometry into the screen-space vertices, indices and batches of a DrawList.
 * Begin opens a group: it resolves the material and continues or opens a batch; corners are then
 * projected as they arrive, and Triangle takes indices counted from the group's start. The list's
 * vertices and behind flags are parallel arrays, so code that extends one must extend the other.
 * SetClip detaches the current batch, so a Begin has to follow before triangles are accepted
 * again.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {
const Material& DefaultMaterial() {
  static const Material m;
  return m;
}
// Adding 0.5 rounds to the nearest step: 0.5 gives 128 and 1 gives 255.
uint8_t Byte(float f) { return static_cast<uint8_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); }
}  // namespace

DrawSink::DrawSink(DrawList& list, const Matrix4x4& toClip, int width, int height, Vector3 right, Vector3 up, Vector3 forward,
                   bool ortho)
    : list_(list), toClip_(toClip), halfW_(width * 0.5f), halfH_(height * 0.5f), right_(right), up_(up), forward_(forward), ortho_(ortho) {
  // Pads the flags to the vertex count in case the list already holds vertices without them.
  list_.behind.resize(list.vertices.size(), 0);
}

void DrawSink::Reserve(size_t v, size_t i) {
  list_.vertices.reserve(list_.vertices.size() + v);
  list_.behind.reserve(list_.behind.size() + v);
  list_.indices.reserve(list_.indices.size() + i);
}

// The material is resolved once per group, so Tinted gives this group's colours only after Begin.
// base_ moves even when the batch is shared: group indices restart at 0 while the batch goes on
// growing.
void DrawSink::Begin(const Texture* texture, const Material* material) {
  current_ = (material ? *material : DefaultMaterial()).Resolve(texture);
  base_ = static_cast<int>(list_.vertices.size());
  // Consecutive groups with the same picture, blend and clip share a batch (one draw call).
  if (batchIndex_ < list_.batches.size()) {
    const DrawBatch& b = list_.batches[batchIndex_];
    bool sameClip = b.clipped == clipped_ && (!clipped_ || (b.clip.x == clip_.x && b.clip.y == clip_.y && b.clip.w == clip_.w && b.clip.h == clip_.h));
    // A batch is one unbroken run of indices, so it can be extended only while it ends exactly
    // where the index list ends.
    if (b.texture == current_.texture && b.blend == current_.blend && sameClip &&
        b.firstIndex + b.indexCount == static_cast<int>(list_.indices.size()))
      return;
  }
  DrawBatch nb;
  nb.texture = current_.texture;
  nb.blend = current_.blend;
  nb.firstIndex = static_cast<int>(list_.indices.size());
  nb.clipped = clipped_;
  nb.clip = clip_;
  list_.batches.push_back(nb);
  batchIndex_ = list_.batches.size() - 1;
}

void DrawSink::SetClip(const SDL_Rect* rect) {
  clipped_ = rect != nullptr;
  if (rect) clip_ = *rect;
  batchIndex_ = SIZE_MAX;  // the next Begin opens a new batch
}

SDL_Color DrawSink::Tinted(Color c) const {
  const Color& t = current_.tint;
  return {Byte(c.r * t.r), Byte(c.g * t.g), Byte(c.b * t.b), Byte(c.a * t.a)};
}

// On an 800 by 600 target, x/w = 0.5 and y/w = 0.5 land at (1.5 * 400, 0.5 * 300) = (600, 150); y
// is flipped for the top-left origin. A point with w at or below 1e-4 is not divided by w: it is
// stored at the centre and flagged, and Triangle then drops what uses it.
int DrawSink::Vertex(Vector3 p, SDL_Color color, Vector2 uv) {
  const float* m = toClip_.m;  // column-major
  float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
  float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
  float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  bool behind = w <= 1e-4f;
  float iw = behind ? 0.0f : 1.0f / w;
  SDL_Vertex v;
  v.position.x = (x * iw + 1.0f) * halfW_;
  v.position.y = (1.0f - y * iw) * halfH_;
  v.color = color;
  v.tex_coord.x = uv.x;
  v.tex_coord.y = 1.0f - uv.y;
  list_.vertices.push_back(v);
  list_.behind.push_back(behind ? 1 : 0);
  return static_cast<int>(list_.vertices.size()) - 1 - base_;
}

void DrawSink::QuadOf(const Vector3 p[4], SDL_Color color, const Vector2 uv[4]) {
  if (batchIndex_ >= list_.batches.size()) return;
  const float* m = toClip_.m;
  size_t first = list_.vertices.size();
  list_.vertices.resize(first + 4);
  SDL_Vertex* out = list_.vertices.data() + first;
  bool anyBehind = false;
  for (int k = 0; k < 4; ++k) {
    float x = m[0] * p[k].x + m[4] * p[k].y + m[8] * p[k].z + m[12];
    float y = m[1] * p[k].x + m[5] * p[k].y + m[9] * p[k].z + m[13];
    float w = m[3] * p[k].x + m[7] * p[k].y + m[11] * p[k].z + m[15];
    anyBehind |= w <= 1e-4f;
    float iw = w > 1e-4f ? 1.0f / w : 0.0f;
    out[k].position = {(x * iw + 1.0f) * halfW_, (1.0f - y * iw) * halfH_};
    out[k].color = color;
    out[k].tex_coord = {uv[k].x, 1.0f - uv[k].y};
  }
  // Keeps the flags parallel for later Vertex calls. A dropped quad leaves its vertices in the
  // list, but no indices are added for them.
  list_.behind.resize(first + 4, 0);
  if (anyBehind) return;  // the quad reaches behind the camera: dropped whole
  int i = static_cast<int>(first);
  list_.indices.insert(list_.indices.end(), {i, i + 1, i + 2, i + 2, i + 3, i});
  list_.batches[batchIndex_].indexCount += 6;
}

void DrawSink::Triangle(int a, int b, int c) {
  int ia = base_ + a, ib = base_ + b, ic = base_ + c;
  int n = static_cast<int>(list_.vertices.size());
  if (batchIndex_ >= list_.batches.size()) return;  // no Begin since the last SetClip
  if (a < 0 || b < 0 || c < 0 || ia >= n || ib >= n || ic >= n) return;
  const auto& behind = list_.behind;
  if (behind[static_cast<size_t>(ia)] | behind[static_cast<size_t>(ib)] | behind[static_cast<size_t>(ic)]) return;
  list_.indices.push_back(ia);
  list_.indices.push_back(ib);
  list_.indices.push_back(ic);
  list_.batches[batchIndex_].indexCount += 3;
}

}  // namespace engine
