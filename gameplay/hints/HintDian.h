// A pulsing point with a growing, fading circle, shown `dealy` seconds (game time) after the hint
// starts: the point fades in and the circle grows from nothing and fades out, each over one second,
// over and over until Hide. Hiding before the hint has shown cancels the show.
#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"

namespace game {

class HintDian : public engine::Behaviour {
  ENGINE_COMPONENT(HintDian, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<HintDian>& t);

  // Both carry sprite renderers and start inactive.
  engine::Ref<engine::GameObject> point;
  engine::Ref<engine::GameObject> circle;
  engine::TweenHandle pointColor;
  engine::TweenHandle circleScale;
  engine::TweenHandle circleColor;
  float dealy = 0;

  // Kills the pulse and fades point and circle to transparent white over 1 s.
  void Hide();
  bool Shown() const { return shown_; }

  void Start() override;

 private:
  engine::Routine ShowLater();
  void Show();
  bool shown_ = false;
  bool hidden_ = false;
};

}  // namespace game
