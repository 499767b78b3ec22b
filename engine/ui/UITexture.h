// A texture widget: a whole picture (or the `uvRect` part of it) over the widget's rectangle, e.g. a
// downloaded picture. Without a texture it draws nothing.
#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UITexture : public UIWidget {
  ENGINE_COMPONENT(UITexture, UIWidget)
 public:
  static void Reflect(TypeBuilder<UITexture>& t);

  const std::shared_ptr<Texture>& MainTexture() const { return texture_; }
  void SetMainTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
  // The part of the texture drawn, in texture coordinates (v up).
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }
  // Sets the widget to the texture's size in pixels.
  void MakePixelPerfect();

 protected:
  bool Content(const Texture*& texture, Rect& uv) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
