/*
 * Turns level calls into writes on the follow camera. Both framings go through Push, which sets
 * the target offset and then the flag that starts the slide; holds are started and ended
 * separately through HoldAt and Release. Without a follow camera Push warns and the hold calls do
 * nothing.
 */
#include "gameplay/camera/FollowPlayerHelp.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "gameplay/camera/FollowPlayer.h"

namespace game {

void FollowPlayerHelp::Reflect(engine::TypeBuilder<FollowPlayerHelp>& t) {
  t.Field("followPlayer", &FollowPlayerHelp::followPlayer).Field("onleave", &FollowPlayerHelp::onleave).Field("onmove", &FollowPlayerHelp::onmove);
  t.Method("SetOnMove", &FollowPlayerHelp::SetOnMove)
      .Method("SetOnLeave", &FollowPlayerHelp::SetOnLeave)
      .Method("SetOnLeaveAt", &FollowPlayerHelp::SetOnLeaveAt)
      .Method("EndHold", &FollowPlayerHelp::EndHold);
}

void FollowPlayerHelp::SetOnMove() {
  if (FollowPlayer* f = followPlayer.Get()) f->Release();
  Push(onmove);
}
// Does not touch a hold: one already running stays on its mark.
void FollowPlayerHelp::SetOnLeave() { Push(onleave); }

void FollowPlayerHelp::SetOnLeaveAt(engine::Transform* mark) {
  Push(onleave);
  // The framing has been pushed by now, so a missing mark only skips the new hold.
  if (!mark) {
    engine::Log::Warningf("FollowPlayerHelp \"{}\": SetOnLeaveAt without a mark; the camera keeps following the boat", Name());
    return;
  }
  if (FollowPlayer* f = followPlayer.Get()) f->HoldAt(mark);
}

void FollowPlayerHelp::EndHold() {
  // AddPos and its flag stay as they are, so a slide in progress carries on.
  if (FollowPlayer* f = followPlayer.Get()) f->Release();
}

void FollowPlayerHelp::Push(engine::Vector3 framing) {
  FollowPlayer* f = followPlayer.Get();
  if (!f) {
    engine::Log::Warningf("FollowPlayerHelp \"{}\": followPlayer is not set; the framing is not changed", Name());
    return;
  }
  f->AddPos = framing;
  f->AddPosBool = true;
}

ENGINE_REGISTER_COMPONENT(FollowPlayerHelp)

}  // namespace game
