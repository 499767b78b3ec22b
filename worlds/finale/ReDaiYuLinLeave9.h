// The rainforest's finale. StartLeave pulls the camera back and sails the boat to `targetPos`; on
// arrival (EndLeave) the chest `MovePos` is let fall. Once it is below local y 20 it is held in
// place, sparkles, idles and takes taps, and opens 0.5 s after landing.
#pragma once
#include "worlds/finale/SailingChestFinale.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class ReDaiYuLinLeave9 : public SailingChestFinale {
  ENGINE_COMPONENT(ReDaiYuLinLeave9, SailingChestFinale)
 public:
  static void Reflect(engine::TypeBuilder<ReDaiYuLinLeave9>& t);

  static constexpr float kLandedBelowY = 20;
  static constexpr float kOpenAfterLanding = 0.5f;

  void EndLeave();
  void OnSetCmaera();
  void FixedUpdate() override;
  bool Falling() const { return falling_; }

  engine::Ref<FollowPlayer> followPlayer;
  engine::Ref<engine::Rigidbody2D> MovePos;

 protected:
  const Timing& GetTiming() const override;
  void OnStartLeave() override { OnSetCmaera(); }
  void Arrive() override { EndLeave(); }

 private:
  void Land();
  bool falling_ = false;
};

}  // namespace game
