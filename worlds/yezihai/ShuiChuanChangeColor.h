// The water colour switch: touching a switch swaps the water's back layer and overlay (a 1 s fade of
// the layer in front, which then goes behind, opaque again) and tints the water. A switch asked while
// a fade runs first finishes that fade at once, so the last touch wins; asking for the colour already
// shown does nothing.
#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class Renderer;
class SpriteRenderer;
}

namespace game {

class ShuiChuanChangeColor : public engine::Behaviour {
  ENGINE_COMPONENT(ShuiChuanChangeColor, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanChangeColor>& t);

  static constexpr float kFadeSeconds = 1;
  static constexpr int kBackOrder = 45, kFrontOrder = 46;
  static constexpr int kOverlayBackOrder = 55, kOverlayFrontOrder = 56;

  engine::Ref<engine::GameObject> changeBlue;
  engine::Ref<engine::GameObject> changeGreen;
  engine::Ref<engine::BoxCollider2D> box_blue;
  engine::Ref<engine::BoxCollider2D> box_green;
  engine::Ref<engine::SpriteRenderer> waterbg_blue;
  engine::Ref<engine::SpriteRenderer> waterbg_green;
  engine::Color colorBlue;
  engine::Color colorGreen;
  engine::Ref<engine::Renderer> water;
  engine::Ref<engine::Renderer> water_materiaBlue;
  engine::Ref<engine::Renderer> water_materiaGreen;

  void ChangeBlue();
  void ChangeGreen();
  // Which back layer is in front now (blue when neither is set).
  bool BlueShown() const;
  bool Changing() const { return bgFade_.IsActive() || overlayFade_.IsActive(); }

 private:
  // Shows `to*` by fading out `from*` (the layer in front), then putting it behind.
  void Change(bool toBlue);
  engine::TweenHandle bgFade_, overlayFade_, tint_;
};

}  // namespace game
