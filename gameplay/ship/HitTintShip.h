// The seabed and sea-cave boats' hit reaction: the first hit makes the captain dizzy and greys the
// boat's sprites over a second (the skeletal parts follow a reference sprite's tint); the hit's end
// restores white and the captain. Further hits while greyed are ignored; an end that comes before
// its hit is retried once a quarter second later.
#pragma once
#include <vector>

#include "gameplay/ship/VariantShip.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class HitTintShip : public VariantShip {
  ENGINE_COMPONENT(HitTintShip, VariantShip)
 public:
  static void Reflect(engine::TypeBuilder<HitTintShip>& t);

  static constexpr engine::Color kHitTint{0.7f, 0.7f, 0.7f, 1};
  static constexpr float kTintSeconds = 1;
  static constexpr float kRetryDelay = 0.25f;

  void OnHit();
  void OnHitEnd();
  // Sets the skeletal parts' tint to sprHelp's current colour.
  void SyncPartTint();

  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  // Reference sprite whose tint the skeletal parts follow.
  engine::Ref<engine::SpriteRenderer> sprHelp;
  // The boat is in its hit state.
  bool BeiJi_Bool = false;

 protected:
  // The skeletal parts that take sprHelp's tint.
  virtual std::vector<const engine::Ref<engine::SkeletonAnimation>*> TintedParts() const = 0;
  // Extra step when the hit state ends (the sea-cave boat stops its tower's zap sound).
  virtual void OnRecovered() {}

 private:
  void RecoverLater();
  void Recover();
  void TintAll(engine::Color to);
};

}  // namespace game
