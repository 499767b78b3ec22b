// The one stage of the frame's fixture world ("frame_test"): a stage with the common protocol and
// no weapon. Its trigger's m_event calls StartLeave: the hint shows, the targets are retagged and
// 1 s later the stage's button takes taps (its collider comes on). Tapping it raises the goal
// OpenAnNiu, which ends the stage: cheer, and 1 s later the camera's sailing framing with the boat
// handed back (with Inertia), or, with `finale` set (the world's last stage), the finale starts
// instead. The stage object goes 5 s after its end.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "worlds/frame/Stage.h"

namespace game {

class SailingChestFinale;

class FrameTestLeave : public Stage {
  ENGINE_COMPONENT(FrameTestLeave, Stage)
 public:
  static void Reflect(engine::TypeBuilder<FrameTestLeave>& t);

  static constexpr float kArmAfter = 1;
  static constexpr float kBackAfter = 1;
  static constexpr float kRemoveAfter = 5;

  FrameTestLeave();
  void StartLeave() override;
  // Goal: the stage's button was tapped.
  void OpenAnNiu();
  void CloseFinger();

  // The button whose collider takes the goal tap while the stage is armed.
  engine::Ref<engine::GameObject> AnNiu;
  // The finale this stage starts in code when it is the world's last.
  engine::Ref<SailingChestFinale> finale;

 protected:
  void OnEnd() override;

 private:
  void SetButtonActive(bool on);
};

}  // namespace game
