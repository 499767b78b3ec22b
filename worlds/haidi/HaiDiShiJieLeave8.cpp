/*
 * The first well-aimed push sets off a fixed timeline: the gun's finger handlers come off for a
 * moment, the gear's clip plays, and a timed call to EndLeave closes the stage. EndLeave can also
 * be called from outside before that, so End's result decides which call does the work. The chest
 * is brought in through the finale callback set up in the constructor.
 */
#include "worlds/haidi/HaiDiShiJieLeave8.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/emgun/DianCiPaoScript.h"
#include "worlds/finale/HaiDiEndScript.h"

namespace game {

void HaiDiShiJieLeave8::Reflect(engine::TypeBuilder<HaiDiShiJieLeave8>& t) {
  t.Field("MuJias", &HaiDiShiJieLeave8::MuJias)
      .Field("followPlayer", &HaiDiShiJieLeave8::followPlayer)
      .Field("haiDiEndScript", &HaiDiShiJieLeave8::haiDiEndScript)
      .Field("skeletonAnimiaton_ChiLun", &HaiDiShiJieLeave8::skeletonAnimiaton_ChiLun);
  t.Method("OnSetCmaera", &HaiDiShiJieLeave8::OnSetCmaera);
}

HaiDiShiJieLeave8::HaiDiShiJieLeave8() {
  // The camera stays wide for the chest; the finale appears right after the end instead of a hand-back.
  timing.cameraAfter = -1;
  timing.handBackAfter = 0;
  // The field is read when the callback runs, not here, because scene data has not filled it yet
  // during construction.
  finale = [this] {
    if (HaiDiEndScript* end = haiDiEndScript.Get()) end->StartAppear();
    else engine::Log::Errorf("{}: haiDiEndScript is not set; no chest appears", Name());
  };
}

void HaiDiShiJieLeave8::StartLeave() {
  if (!Begin()) return;
  if (DianCiPaoScript* gun = dianCiPaoScript.Get()) {
    gun->onStartFire.Add(this, &HaiDiShiJieLeave8::OnGunStartFire);
    subscribed_ = true;
  }
}

void HaiDiShiJieLeave8::OnGunStartFire() {
  if (!GunAimsAtGear()) {
    engine::Log::Info(kAngleShort);
    return;
  }
  // Dropped on the first push that passes the aim test, so a later push cannot restart the gear or
  // queue a second ending. A push aimed too low returns above and keeps the subscription, which
  // lets the player try again.
  Unsubscribe();
  gearStarted_ = true;
  if (DianCiPaoScript* gun = dianCiPaoScript.Get()) gun->RemoveFingerHandlers();
  After(kHandlersOffFor, [this] {
    // Ended meanwhile (a scene-bound EndLeave): the gun stays off.
    if (Ended()) return;
    if (DianCiPaoScript* gun = dianCiPaoScript.Get()) gun->AddFingerHandlers();
  });
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("gear_turn_to_end", false, 1, 1, nullptr, false);
  Gear(skeletonAnimiaton_ChiLun, "yundong2", kTurnScale);
  // At a time scale of 0.4 these 7.75 s cover about 3.1 s of the clip.
  After(kEndAfter, [this] { EndLeave(); });
}

void HaiDiShiJieLeave8::Unsubscribe() {
  if (!subscribed_) return;
  if (DianCiPaoScript* gun = dianCiPaoScript.Get()) gun->onStartFire.Remove(this, &HaiDiShiJieLeave8::OnGunStartFire);
  subscribed_ = false;
}

void HaiDiShiJieLeave8::EndLeave() {
  if (!End()) return;
  // Does nothing after a successful push, which has unsubscribed already. It matters when the
  // stage ends before one: the gun could otherwise still set the gear off.
  Unsubscribe();
  Release(MuJias, "MuJias");
}

void HaiDiShiJieLeave8::OnSetCmaera() {
  FollowPlayer* f = followPlayer.Get();
  if (!f) {
    engine::Log::Errorf("{}: followPlayer is not set; the camera keeps its framing", Name());
    return;
  }
  f->AddPos = {10, 0, -16};
  f->AddPosBool = true;
}

ENGINE_REGISTER_COMPONENT(HaiDiShiJieLeave8)

}  // namespace game
