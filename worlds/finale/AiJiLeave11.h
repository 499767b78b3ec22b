// Egypt's finale. The world's last stage calls StartLeave: the sparkle starts, the camera pulls
// back to show the chest, and the boat sails to `targetPos`. On arrival (EndLeave) the chest idles,
// jumps 0.5 s later and opens at 1.5 s; its end starts the win sequence.
#pragma once
#include "worlds/finale/SailingChestFinale.h"

namespace game {

class AiJiLeave11 : public SailingChestFinale {
  ENGINE_COMPONENT(AiJiLeave11, SailingChestFinale)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave11>& t);

  static constexpr float kJumpAfter = 0.5f;
  static constexpr float kOpenAfter = 1.5f;

  void EndLeave();
  void OnSetCmaera();

  engine::Ref<FollowPlayer> followPlayer;

 protected:
  const Timing& GetTiming() const override;
  void OnStartLeave() override;
  void Arrive() override { EndLeave(); }
};

}  // namespace game
