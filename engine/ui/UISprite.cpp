/*
 * Supplies the widget's drawing code with a sprite's texture and texture region, and can size the
 * widget to match the sprite.
 */
#include "engine/ui/UISprite.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UISprite)

void UISprite::Reflect(TypeBuilder<UISprite>& t) { t.Field("sprite", &UISprite::sprite_).Method("MakePixelPerfect", &UISprite::MakePixelPerfect); }

void UISprite::MakePixelPerfect() {
  if (!sprite_) return;
  if (sprite_->IsShape()) {
    SetDimensions(static_cast<int>(std::lround(sprite_->Size().x)), static_cast<int>(std::lround(sprite_->Size().y)));
    return;
  }
  // The region's own size counts, not that of the whole texture.
  Rect r = sprite_->TextureRect();
  SetDimensions(static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height)));
}

bool UISprite::Content(const Texture*& texture, Rect& uv) {
  texture = sprite_ ? sprite_->GetTexture().get() : nullptr;
  uv = sprite_ ? sprite_->UvRect() : Rect{0, 0, 1, 1};
  // True even without a sprite: the null texture still draws as a flat box.
  return true;
}

}  // namespace engine
