/*
 * Turns a sprite into four corners around its pivot and moves them to world space, for culling
 * bounds as well as for drawing. Both GetWorldBounds and Emit start from LocalCorners, so the
 * bounds match the drawn quad. Without a sprite, one reports no bounds and the other draws
 * nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite_)
      .Field("color", &SpriteRenderer::color_)
      .Field("flipX", &SpriteRenderer::flipX_)
      .Field("flipY", &SpriteRenderer::flipY_)
      .Field("size", &SpriteRenderer::size_);
}

Vector2 SpriteRenderer::Size() const {
  // One non-zero axis is enough to override both: {3, 0} gives a height of 0, not the sprite's
  // height.
  if (size_.x != 0 || size_.y != 0) return size_;
  return sprite_ ? sprite_->Size() : Vector2{0, 0};
}

void SpriteRenderer::LocalCorners(Vector3 out[4]) const {
  Vector2 s = Size();
  Vector2 pv = sprite_ ? sprite_->Pivot() : Vector2{0.5f, 0.5f};
  // With pivot 0.25 and width 2, x runs from -0.5 to 1.5; flipped, from 0.5 to -1.5.
  float x0 = -pv.x * s.x, x1 = x0 + s.x, y0 = -pv.y * s.y, y1 = y0 + s.y;
  // Flipping mirrors about the pivot, as the sprite's own origin.
  if (flipX_) { x0 = -x0; x1 = -x1; }
  if (flipY_) { y0 = -y0; y1 = -y1; }
  // Counter-clockwise from bottom-left when unflipped. Emit lists its uvs in the same order, so
  // swapped positions mirror the picture.
  out[0] = {x0, y0, 0};
  out[1] = {x1, y0, 0};
  out[2] = {x1, y1, 0};
  out[3] = {x0, y1, 0};
}

namespace {
// A local point on the z = 0 plane through the object's matrix (inline: this runs for every sprite).
inline Vector3 Apply(const Matrix4x4& mat, const Vector3& p) {
  // Column-major: translation sits in m[12] to m[14], and the third column is skipped because z is
  // 0.
  const float* m = mat.m;
  return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13], m[2] * p.x + m[6] * p.y + m[14]};
}
}  // namespace

bool SpriteRenderer::GetWorldBounds(Bounds& out) const {
  if (!sprite_) return false;
  Vector3 c[4];
  LocalCorners(c);
  const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
  out = Bounds{};
  for (auto& p : c) out.Encapsulate(Apply(m, p));
  return true;
}

void SpriteRenderer::Emit(DrawSink& sink) {
  if (!sprite_) return;
  Vector3 c[4];
  LocalCorners(c);
  const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
  Rect uv = sprite_->UvRect();
  sink.Begin(sprite_->GetTexture().get(), MaterialFor(0));
  SDL_Color col = sink.Tinted(color_);
  const Vector3 w[4] = {Apply(m, c[0]), Apply(m, c[1]), Apply(m, c[2]), Apply(m, c[3])};
  const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
  sink.QuadOf(w, col, uvs);
}

ENGINE_REGISTER_COMPONENT(SpriteRenderer)

}  // namespace engine
