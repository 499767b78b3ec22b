/*
 * Supplies the widget's drawing code with a whole texture or its uvRect part.
 */
#include "engine/ui/UITexture.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UITexture)

void UITexture::Reflect(TypeBuilder<UITexture>& t) {
  t.Field("mainTexture", &UITexture::texture_).Field("uvRect", &UITexture::uvRect_).Method("MakePixelPerfect", &UITexture::MakePixelPerfect);
}

void UITexture::MakePixelPerfect() {
  // Uses the full texture size, whatever uvRect selects.
  if (texture_) SetDimensions(texture_->Width(), texture_->Height());
}

bool UITexture::Content(const Texture*& texture, Rect& uv) {
  // False makes Emit draw nothing.
  if (!texture_) return false;
  texture = texture_.get();
  uv = uvRect_;
  return true;
}

}  // namespace engine
