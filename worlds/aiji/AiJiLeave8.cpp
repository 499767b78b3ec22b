/*
 * The stage runs in two phases, sailing and shooting. EnterWind() takes control from the player,
 * turns the wind on and later hooks up the sail button; a tap furls the sail and sets `move`,
 * which makes FixedUpdate() push the boat to the mark. Arrival brakes the boat and calls
 * StartLeave(), after which the fire and water handlers can end the stage. OnEnd() undoes what the
 * wind and the furling changed.
 */
#include "worlds/aiji/AiJiLeave8.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/ship/DaPaoShipScript.h"
#include "core/SoundVariant.h"
#include "gameplay/steering/TriggerEnterTargetPos.h"
#include "worlds/aiji/AiJiTools.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/UIEventListener.h"
#include "gameplay/splash/ShuiHuaScript.h"
#include "worlds/aiji/ShenAudioScript.h"

namespace game {

void AiJiLeave8::Reflect(engine::TypeBuilder<AiJiLeave8>& t) {
  t.Field("shenAudioScript", &AiJiLeave8::shenAudioScript)
      .Field("ShuiDiPengZhuang", &AiJiLeave8::ShuiDiPengZhuang)
      .Field("Feng_obj", &AiJiLeave8::Feng_obj)
      .Field("AreaEffector", &AiJiLeave8::AreaEffector)
      .Field("skeletonAnimation_feng", &AiJiLeave8::skeletonAnimation_feng)
      .Field("shuiHuaScripts", &AiJiLeave8::shuiHuaScripts)
      .Field("move", &AiJiLeave8::move)
      .Field("targetPos", &AiJiLeave8::targetPos)
      .Field("LiZi1", &AiJiLeave8::LiZi1)
      .Field("LiZi2", &AiJiLeave8::LiZi2);
  // Audio_feng is started and cancelled by its name as a string, so renaming it means changing
  // this table, EnterWind() and OnEnd() together.
  t.Method("EnterWind", &AiJiLeave8::EnterWind)
      .Method("ShouFan", &AiJiLeave8::ShouFan)
      .Method("OnFireDiaoXiang", &AiJiLeave8::OnFireDiaoXiang)
      .Method("OnFireDiShiZhu", &AiJiLeave8::OnFireDiShiZhu)
      .Method("OnDiaoXiangInWater", &AiJiLeave8::OnDiaoXiangInWater)
      .Method("Audio_feng", &AiJiLeave8::Audio_feng);
}

namespace {
engine::SkeletonAnimation* Sail(DaPaoShipScript* boat) { return boat ? boat->skeletonAnimation_ChuanFan.Get() : nullptr; }
}  // namespace

void AiJiLeave8::Audio_feng() { aiji::PlayOnce(SoundVariant("radial_big", 1, 4)); }

void AiJiLeave8::SetWakesPaused(bool paused) {
  for (const auto& w : shuiHuaScripts)
    if (ShuiHuaScript* wake = w.Get()) wake->SetPaused(paused);
}

void AiJiLeave8::EnterWind() {
  // The first gust sounds at once and the next ones at 2 s, 4 s and so on, until OnEnd() cancels
  // the call.
  InvokeRepeating("Audio_feng", 0, kGustEvery);
  if (DaPaoShipScript* boat = Boat()) boat->SetUserControl(false);
  After(0.1f, [this] {
    // The boat is looked up afresh in each delayed step, as it may have gone since the step was
    // queued.
    DaPaoShipScript* boat = Boat();
    if (boat) boat->SetCarState(Ship::CarState::MoveRight);
    aiji::SetActive(Feng_obj.Get(), true);
    if (engine::AreaEffector2D* wind = AreaEffector.Get()) wind->GetGameObject()->SetActive(true);
    if (engine::SkeletonAnimation* sail = Sail(boat)) sail->SetAnimation(0, "chuanfan_zhankai_idle2_dafeng", true);
    SetWakesPaused(true);
  });
  After(1, [this] {
    ShowHint();
    // The tap handler is attached 2 s after the wind starts, one second after the hint, so an
    // earlier tap does not furl the sail through this stage.
    After(1, [this] {
      DaPaoShipScript* boat = Boat();
      engine::GameObject* button = boat ? boat->ShouFan.Get() : nullptr;
      if (!button) {
        engine::Log::Errorf("AiJiLeave8 \"{}\": the boat has no ShouFan; the sail cannot be furled", Name());
        return;
      }
      // The handler sits on the boat's button and can outlive this stage, which is removed after
      // its end. It therefore holds a Ref and checks it on each tap instead of capturing `this`.
      engine::Ref<AiJiLeave8> self(this);
      engine::UIEventListener::Get(button)->onClick.Set([self](engine::GameObject*) {
        if (AiJiLeave8* stage = self.Get()) stage->OnSailTapped();
      });
    });
  });
}

void AiJiLeave8::OnSailTapped() {
  ShouFan();
  HideHint();
  // The wind held the boat far short of its mark; from here it is worked there and the cannon armed
  // on arrival, so the stage is framed on the mark now and has settled by then.
  if (FollowPlayerHelp* framing = followPlayerHelp.Get()) framing->SetOnLeaveAt(targetPos.Get());
}

void AiJiLeave8::ShouFan() {
  aiji::PlayOnce("sail_receipts");
  // From the next physics step FixedUpdate() pushes the boat; this flag is the only thing that
  // starts it.
  move = true;
  DaPaoShipScript* boat = Boat();
  if (boat) {
    boat->system = true;
    // With its collider off the button takes no more taps, so the sail is not furled twice.
    if (engine::GameObject* button = boat->ShouFan.Get())
      if (auto* box = button->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  }
  if (engine::SkeletonAnimation* sail = Sail(boat)) {
    // The same clip plays once and is then queued as a loop, which keeps the sail furled until
    // OnEnd() spreads it.
    sail->SetAnimation(0, "chuanfan_shou_idle", false);
    sail->AddAnimation(0, "chuanfan_shou_idle", true, 0.9f);
  }
  // The wind is not switched off here; it keeps blowing with this magnitude until OnEnd() disables
  // its object.
  if (engine::AreaEffector2D* wind = AreaEffector.Get()) wind->SetForceMagnitude(kFurledWind);
}

void AiJiLeave8::FixedUpdate() {
  if (!move) return;
  DaPaoShipScript* boat = Boat();
  engine::Transform* mark = targetPos.Get();
  if (!boat || !mark) {
    engine::Log::Error("AiJiLeave8: the boat or targetPos is gone; the sail push stops");
    // Clearing the flag also means the error is logged once rather than on every physics step.
    move = false;
    return;
  }
  if (engine::Rigidbody2D* body = boat->ShipBody.Get()) body->AddForce({kSailPush, 0});
  // Only the x positions are compared, so a difference in height between boat and mark does not
  // delay arrival.
  if (!TriggerEnterTargetPos::HasArrived(boat->GetTransform()->Position().x, mark->Position().x)) return;
  // Cleared before StartLeave(), so the following physics steps neither push the boat nor start
  // the stage again.
  move = false;
  boat->SetCarState(Ship::CarState::Brake);
  StartLeave();
}

void AiJiLeave8::OnFireDiaoXiang() {
  if (ShenAudioScript* s = shenAudioScript.Get()) s->FadeOut();
  aiji::StopEmission(LiZi1.Get());
  aiji::StopEmission(LiZi2.Get());
  EndLeave();
}

void AiJiLeave8::OnFireDiShiZhu() {
  // The underwater collider needs no handling here because OnEnd() switches it off.
  After(2, [this] { EndLeave(); });
}

void AiJiLeave8::OnDiaoXiangInWater() {
  // The water can be reached while the 2 s delay of a column hit is still running, so EndLeave()
  // may be called more than once.
  After(0.5f, [this] {
    aiji::SetActive(ShuiDiPengZhuang.Get(), false);
    EndLeave();
  });
}

AiJiLeave8::AiJiLeave8() { timing.removeAfter = 5; }

void AiJiLeave8::OnEnd() {
  // Whatever EnterWind() or ShouFan() switches on has to be reversed in this method. Without this
  // call the gusts would go on sounding after the wind has gone.
  CancelInvoke("Audio_feng");
  if (engine::SkeletonAnimation* feng = skeletonAnimation_feng.Get()) feng->GetGameObject()->SetActive(false);
  if (engine::AreaEffector2D* wind = AreaEffector.Get()) wind->GetGameObject()->SetActive(false);
  aiji::SetActive(ShuiDiPengZhuang.Get(), false);
  DaPaoShipScript* boat = Boat();
  // Pairs with the `true` set in ShouFan().
  if (boat) boat->system = false;
  SetWakesPaused(false);
  if (engine::SkeletonAnimation* sail = Sail(boat)) {
    // The sail opens once, and the resting clip is queued behind it with a delay of 0.5.
    sail->SetAnimation(0, "chuanfan1_zhankai", false);
    sail->AddAnimation(0, "chuanfan_zhankai_idle", false, 0.5f);
  }
}

ENGINE_REGISTER_COMPONENT(AiJiLeave8)

}  // namespace game
