// The one stage of the frame's fixture world ("frame_test"): a stage with the common protocol and
// no weapon. Its trigger's m_event calls StartLeave: the hint shows, the targets are retagged and
// 1 s later the stage's button takes taps (its collider comes on). Tapping it raises the goal
// OpenAnNiu, which ends the stage: cheer, and 1 s later the camera's sailing framing with the boat
// handed back, or, with `finale` set (the world's last stage), the finale starts instead. The
// stage object goes 5 s after its end.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class CaptainScript;
class FollowPlayerHelp;
class SailingChestFinale;
class Ship;

class FrameTestLeave : public engine::Behaviour {
  ENGINE_COMPONENT(FrameTestLeave, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FrameTestLeave>& t);

  static constexpr float kArmAfter = 1;
  static constexpr float kBackAfter = 1;
  static constexpr float kRemoveAfter = 5;

  void StartLeave();
  void EndLeave();
  // Goal: the stage's button was tapped.
  void OpenAnNiu();
  void CloseFinger();

  engine::Ref<Ship> ship;
  engine::Ref<CaptainScript> captainScript;
  engine::Ref<FollowPlayerHelp> followPlayerHelp;
  engine::Ref<engine::GameObject> FingerClick;
  std::vector<engine::Ref<engine::GameObject>> TagChanges;
  // The button whose collider takes the goal tap while the stage is armed.
  engine::Ref<engine::GameObject> AnNiu;
  // The finale this stage starts in code when it is the world's last.
  engine::Ref<SailingChestFinale> finale;

 private:
  void Arm();
  void BackToSailing();
  void SetButtonActive(bool on);
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace game
