/*
 * Runs the chest's timetable once the boat has arrived: Arrive leads to EndLeave, which idles the
 * chest, registers the tap and leaves the jump and the opening to two timers counted from the same
 * moment.
 */
#include "worlds/finale/AiJiLeave11.h"

#include "gameplay/camera/FollowPlayer.h"

namespace game {

void AiJiLeave11::Reflect(engine::TypeBuilder<AiJiLeave11>& t) {
  t.Field("followPlayer", &AiJiLeave11::followPlayer)
      .Method("StartLeave", &AiJiLeave11::StartLeave)
      .Method("EndLeave", &AiJiLeave11::EndLeave)
      .Method("OnSetCmaera", &AiJiLeave11::OnSetCmaera);
}

const TreasureChestFinale::Timing& AiJiLeave11::GetTiming() const {
  static constexpr Timing t{5, 1, "treasure_click", 0.6f, 0.4f, 0.4f, "3_jeishu"};
  return t;
}

void AiJiLeave11::OnStartLeave() {
  StartSparkle();
  OnSetCmaera();
}

void AiJiLeave11::OnSetCmaera() { ChestFraming(followPlayer.Get()); }

void AiJiLeave11::EndLeave() {
  // EndLeave is also a scene method, so a repeated call must not schedule the timers twice.
  if (!FirstArrival()) return;
  SetChestState(BaoXiangState::Idle);
  After(kJumpAfter, [this] { JumpChest(); });
  RegisterTap();
  After(kOpenAfter, [this] { AutoOpenChest(); });
}

ENGINE_REGISTER_COMPONENT(AiJiLeave11)

}  // namespace game
