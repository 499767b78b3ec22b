// Draws a sprite (texture region or generated shape) as a quad centred on its pivot, tinted by
// `color`, optionally flipped, at the sprite's size or at `size` when that is set (non-zero).
#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  ENGINE_COMPONENT(SpriteRenderer, Renderer)
 public:
  static void Reflect(TypeBuilder<SpriteRenderer>& t);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) {
    if (s != sprite_) BoundsChanged();
    sprite_ = std::move(s);
  }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool f) {
    if (f != flipX_) BoundsChanged();
    flipX_ = f;
  }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool f) {
    if (f != flipY_) BoundsChanged();
    flipY_ = f;
  }
  // Drawn size in world units before the transform's scale.
  Vector2 Size() const;
  void SetSize(Vector2 s) {
    if (s.x != size_.x || s.y != size_.y) BoundsChanged();
    size_ = s;
  }

  bool GetWorldBounds(Bounds& out) const override;
  void Emit(DrawSink& sink) override;

 protected:
  bool BoundsFollowTransform() const override { return true; }

 private:
  void LocalCorners(Vector3 out[4]) const;

  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  Vector2 size_{0, 0};
};

}  // namespace engine
