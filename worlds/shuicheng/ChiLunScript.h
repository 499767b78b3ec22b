// A wooden gear of the last stage: it turns at `foce` degrees a second about its own axis while the
// stage's machinery runs (between the stage's chiLunZhuan and chiLunStop).
#pragma once
#include "engine/core/Component.h"

namespace game {

class FeiQiShuiChengLeave9;

class ChiLunScript : public engine::Behaviour {
  ENGINE_COMPONENT(ChiLunScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ChiLunScript>& t);

  engine::Ref<FeiQiShuiChengLeave9> feiQiShuiChengLeave9;
  float foce = 90;
  bool move = false;

  void StartTurning() { move = true; }
  void StopTurning() { move = false; }
  float Angle() const { return angle_; }

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  float angle_ = 0;
};

}  // namespace game
