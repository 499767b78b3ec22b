// The eighth stage: a slipway. The claw holds a rope lock at the top while the boat is dragged up the
// slope to a second mark; there the arm is armed again and a second rope lock, further on, lets the
// boat slide down the far side into the water with a splash. The player gets the boat 2 s after the
// splash; the stage never waits for the arm.
//
// The slide moves the boat's x toward the mark by `speed` a physics step, never beyond it, and it has
// arrived once it reaches or passes the mark, so a fast slide cannot swing around the mark for ever.
#pragma once
#include "worlds/shuicheng/FeiQiShuiChengStage.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class WaterSurface;

class FeiQiShuiChengLeave8 : public FeiQiShuiChengStage {
  ENGINE_COMPONENT(FeiQiShuiChengLeave8, FeiQiShuiChengStage)
 public:
  static void Reflect(engine::TypeBuilder<FeiQiShuiChengLeave8>& t);

  static constexpr int kHoldUp = 1;
  static constexpr int kHoldDown = 2;
  static constexpr float kSlideAfter = 2;
  static constexpr float kControlAfter = 2;
  static constexpr int kClawOrderUp = 158;
  static constexpr float kSplashPush = 50;

  // One step of the slide from `x` toward `targetX`: never past it.
  static float SlideStep(float x, float targetX, float speed, float dt);

  void StartLeave() override;
  void Zhua1LaSuo();
  void Zhua2LaSuo();
  void FixedUpdate() override;
  engine::GameObject* Target() const { return target_.Get(); }

  engine::Ref<WaterSurface> waterSurface;
  float width = 1;
  float hight = -4;
  engine::Ref<engine::GameObject> Lock1, Lock2;
  engine::Ref<engine::GameObject> Wall;
  engine::Ref<engine::GameObject> targetPos2, targetPos3;
  float speed = 4;
  bool move = false;
  bool end = false;
  engine::Ref<engine::BoxCollider2D> boxCollider2D1, boxCollider2D2;
  engine::Ref<engine::GameObject> FingerClick1, FingerClick2;
  engine::Ref<engine::SpriteRenderer> ZhuaZi;

 private:
  void BindRopeTap(const engine::Ref<engine::GameObject>& lock, int holdKind, engine::Ref<engine::BoxCollider2D> tapCollider,
                   engine::Ref<engine::GameObject> hint);
  void LetClawHang();
  void Arrived();
  engine::Ref<engine::GameObject> target_;
};

}  // namespace game
