// A sprite widget: a sprite (a texture region or a generated shape) stretched over the widget's
// rectangle and tinted by its colour; without a sprite, a flat box of its colour.
//   {"type": "UISprite", "width": 200, "height": 80, "depth": 2,
//    "sprite": {"shape": "roundedBox", "size": [200, 80], "radius": 20, "color": "#FFFFFF"}, "color": "#3BA0FF"}
#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UISprite : public UIWidget {
  ENGINE_COMPONENT(UISprite, UIWidget)
 public:
  static void Reflect(TypeBuilder<UISprite>& t);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  // Sets the widget to the sprite's size in pixels (a shape's size in units).
  void MakePixelPerfect();

 protected:
  bool Content(const Texture*& texture, Rect& uv) override;

 private:
  std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
