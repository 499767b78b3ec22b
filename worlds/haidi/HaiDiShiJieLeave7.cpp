/*
 * Ties a gear and a hanging slab to the gun's start and stop events between StartLeave and
 * EndLeave. A well-aimed start sets the gear's clip running and makes the slab Dynamic; a stop
 * freezes the clip and makes the slab Static. EndLeave shuts the tower down, ends the stage, frees
 * the bodies and only then drops the event handlers.
 */
#include "worlds/haidi/HaiDiShiJieLeave7.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/emgun/DianCiPaoScript.h"
#include "worlds/towers/FangYuTaScript.h"

namespace game {

void HaiDiShiJieLeave7::Reflect(engine::TypeBuilder<HaiDiShiJieLeave7>& t) {
  t.Field("MuJias", &HaiDiShiJieLeave7::MuJias)
      .Field("fangYuTaScript", &HaiDiShiJieLeave7::fangYuTaScript)
      .Field("skeletonAnimiaton_ChiLun", &HaiDiShiJieLeave7::skeletonAnimiaton_ChiLun)
      .Field("rigidbody2D_Dian", &HaiDiShiJieLeave7::rigidbody2D_Dian);
}

void HaiDiShiJieLeave7::StartLeave() {
  if (!Begin()) return;
  TowerOn(fangYuTaScript.Get());
  if (DianCiPaoScript* gun = dianCiPaoScript.Get()) {
    gun->onStartFire.Add(this, &HaiDiShiJieLeave7::OnGunStartFire);
    gun->onStopFire.Add(this, &HaiDiShiJieLeave7::OnGunStopFire);
    subscribed_ = true;
  }
  if (engine::SkeletonAnimation* gear = skeletonAnimiaton_ChiLun.Get()) gear->SetAnimation(0, "yundong", false);
}

void HaiDiShiJieLeave7::OnGunStartFire() {
  if (!GunAimsAtGear()) {
    engine::Log::Info(kAngleShort);
    return;
  }
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("gear_turn_loop", true, 1, 1, nullptr, false);
  // At a time scale of 0.2 one second of the clip takes five seconds to play.
  Gear(skeletonAnimiaton_ChiLun, "yundong", kTurnScale);
  if (engine::Rigidbody2D* dian = rigidbody2D_Dian.Get()) dian->SetBodyType(engine::RigidbodyType2D::Dynamic);
  turning_ = true;
}

// Runs on every stop, including one after a push that was aimed too low, and so does not look at
// turning_: stopping a gear that already stands still changes nothing.
void HaiDiShiJieLeave7::OnGunStopFire() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->StopAudio("gear_turn_loop", 0, false);
  if (engine::SkeletonAnimation* gear = skeletonAnimiaton_ChiLun.Get()) gear->SetTimeScale(0);
  if (engine::Rigidbody2D* dian = rigidbody2D_Dian.Get()) dian->SetBodyType(engine::RigidbodyType2D::Static);
  turning_ = false;
}

void HaiDiShiJieLeave7::EndLeave() {
  if (Ended()) {
    End();  // logs the repeat
    return;
  }
  TowerOff(fangYuTaScript.Get());
  if (MgrAudio* audio = App::GetMgrAudio()) audio->StopAudio("gear_turn_loop", 0, false);
  End();
  Release(MuJias, "MuJias");
  // The disarm stopped the gear and held the slab wherever it was; the stage is over, so it sinks
  // the rest of the way instead of hanging in the boat's way.
  Release({rigidbody2D_Dian}, "rigidbody2D_Dian");
  // The handlers stay attached until End has run, so a stop raised by the disarm still freezes the
  // gear and clears turning_. Taken off earlier, they would leave the gear turning after the
  // stage.
  if (subscribed_) {
    if (DianCiPaoScript* gun = dianCiPaoScript.Get()) {
      gun->onStartFire.Remove(this, &HaiDiShiJieLeave7::OnGunStartFire);
      gun->onStopFire.Remove(this, &HaiDiShiJieLeave7::OnGunStopFire);
    }
    subscribed_ = false;
  }
}

ENGINE_REGISTER_COMPONENT(HaiDiShiJieLeave7)

}  // namespace game
