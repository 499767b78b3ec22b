// The full-screen white overlay that covers scene changes. One persistent object, "Fade Scene", made on
// first use and drawn over everything once per frame.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class FadeScene : public engine::Behaviour {
  ENGINE_COMPONENT(FadeScene, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FadeScene>&) {}

  static FadeScene* Instance();
  // Starts clear and turns white.
  static void FadeToWhite();
  // Starts fully white and clears.
  static void FadeFromWhite();
  // Invisible at once, and stays so.
  static void Clear();
  // Fully white at once, and stays so.
  static void FullWhite();

  void Begin(float alpha, float speed);
  float Alpha() const { return color_.a; }
  float Speed() const { return speed_; }
  engine::Color CurrentColor() const { return color_; }

  // The drawing pass: advances the alpha by the last frame's game time, then draws.
  void OnGUI() override;

 private:
  static engine::Ref<FadeScene> instance_;
  engine::Color color_{1, 1, 1, 0};
  float speed_ = 0;
};

// Lowers the overlay when its scene starts (for scenes entered under full white).
class FadeInScript : public engine::Behaviour {
  ENGINE_COMPONENT(FadeInScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FadeInScript>&) {}
  void Start() override { FadeScene::FadeFromWhite(); }
};

}  // namespace game
