#include "worlds/aiji/AiJiLeave8.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/cannons/ZhuanTiePaoScript.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/DaPaoShipScript.h"
#include "worlds/aiji/AiJiTools.h"
#include "worlds/frame/StageProtocol.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/UIEventListener.h"
#include "gameplay/splash/ShuiHuaScript.h"
#include "worlds/aiji/ShenAudioScript.h"

namespace game {

void AiJiLeave8::Reflect(engine::TypeBuilder<AiJiLeave8>& t) {
  t.Field("followPlayerHelp", &AiJiLeave8::followPlayerHelp)
      .Field("captainScript", &AiJiLeave8::captainScript)
      .Field("zhuanTiePaoScript", &AiJiLeave8::zhuanTiePaoScript)
      .Field("ship", &AiJiLeave8::ship)
      .Field("TagChanges", &AiJiLeave8::TagChanges)
      .Field("shenAudioScript", &AiJiLeave8::shenAudioScript)
      .Field("ShuiDiPengZhuang", &AiJiLeave8::ShuiDiPengZhuang)
      .Field("Feng_obj", &AiJiLeave8::Feng_obj)
      .Field("AreaEffector", &AiJiLeave8::AreaEffector)
      .Field("skeletonAnimation_feng", &AiJiLeave8::skeletonAnimation_feng)
      .Field("shuiHuaScripts", &AiJiLeave8::shuiHuaScripts)
      .Field("move", &AiJiLeave8::move)
      .Field("targetPos", &AiJiLeave8::targetPos)
      .Field("FingerClick", &AiJiLeave8::FingerClick)
      .Field("LiZi1", &AiJiLeave8::LiZi1)
      .Field("LiZi2", &AiJiLeave8::LiZi2);
  t.Method("EnterWind", &AiJiLeave8::EnterWind)
      .Method("ShouFan", &AiJiLeave8::ShouFan)
      .Method("StartLeave", &AiJiLeave8::StartLeave)
      .Method("OnFireDiaoXiang", &AiJiLeave8::OnFireDiaoXiang)
      .Method("OnFireDiShiZhu", &AiJiLeave8::OnFireDiShiZhu)
      .Method("OnDiaoXiangInWater", &AiJiLeave8::OnDiaoXiangInWater)
      .Method("EndLeave", &AiJiLeave8::EndLeave)
      .Method("Audio_feng", &AiJiLeave8::Audio_feng);
}

namespace {
engine::SkeletonAnimation* Sail(DaPaoShipScript* boat) { return boat ? boat->skeletonAnimation_ChuanFan.Get() : nullptr; }
}  // namespace

void AiJiLeave8::Audio_feng() { aiji::PlayVariant("radial_big", 1, 4); }

void AiJiLeave8::SetWakesPaused(bool paused) {
  for (const auto& w : shuiHuaScripts)
    if (ShuiHuaScript* wake = w.Get()) wake->SetPaused(paused);
}

void AiJiLeave8::EnterWind() {
  InvokeRepeating("Audio_feng", 0, kGustEvery);
  if (DaPaoShipScript* boat = ship.Get()) boat->SetUserControl(false);
  aiji::Later<AiJiLeave8>(this, 0.1f, [](AiJiLeave8& s) {
    DaPaoShipScript* boat = s.ship.Get();
    if (boat) boat->SetCarState(Ship::CarState::MoveRight);
    aiji::SetActive(s.Feng_obj.Get(), true);
    if (engine::AreaEffector2D* wind = s.AreaEffector.Get()) wind->GetGameObject()->SetActive(true);
    if (engine::SkeletonAnimation* sail = Sail(boat)) sail->SetAnimation(0, "chuanfan_zhankai_idle2_dafeng", true);
    s.SetWakesPaused(true);
  });
  aiji::Later<AiJiLeave8>(this, 1, [](AiJiLeave8& s) {
    StageProtocol::ShowHint(s.FingerClick);
    aiji::Later<AiJiLeave8>(&s, 1, [](AiJiLeave8& later) {
      DaPaoShipScript* boat = later.ship.Get();
      engine::GameObject* button = boat ? boat->ShouFan.Get() : nullptr;
      if (!button) {
        engine::Log::Errorf("AiJiLeave8 \"{}\": the boat has no ShouFan; the sail cannot be furled", later.Name());
        return;
      }
      engine::Ref<AiJiLeave8> self(&later);
      engine::UIEventListener::Get(button)->onClick.Set([self](engine::GameObject*) {
        if (AiJiLeave8* stage = self.Get()) stage->OnSailTapped();
      });
    });
  });
}

void AiJiLeave8::OnSailTapped() {
  ShouFan();
  StageProtocol::HideHint(FingerClick);
}

void AiJiLeave8::ShouFan() {
  aiji::PlayOnce("sail_receipts");
  move = true;
  DaPaoShipScript* boat = ship.Get();
  if (boat) {
    boat->system = true;
    if (engine::GameObject* button = boat->ShouFan.Get())
      if (auto* box = button->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  }
  if (engine::SkeletonAnimation* sail = Sail(boat)) {
    sail->SetAnimation(0, "chuanfan_shou_idle", false);
    sail->AddAnimation(0, "chuanfan_shou_idle", true, 0.9f);
  }
  if (engine::AreaEffector2D* wind = AreaEffector.Get()) wind->SetForceMagnitude(kFurledWind);
}

void AiJiLeave8::FixedUpdate() {
  if (!move) return;
  DaPaoShipScript* boat = ship.Get();
  engine::Transform* mark = targetPos.Get();
  if (!boat || !mark) {
    engine::Log::Error("AiJiLeave8: the boat or targetPos is gone; the sail push stops");
    move = false;
    return;
  }
  if (engine::Rigidbody2D* body = boat->ShipBody.Get()) body->AddForce({kSailPush, 0});
  if (boat->GetTransform()->Position().x < mark->Position().x - kArriveWindow) return;
  move = false;
  boat->SetCarState(Ship::CarState::Brake);
  StartLeave();
}

void AiJiLeave8::StartLeave() {
  StageProtocol::Retag(TagChanges);
  aiji::Arm(zhuanTiePaoScript.Get(), *this);
}

void AiJiLeave8::OnFireDiaoXiang() {
  if (ShenAudioScript* s = shenAudioScript.Get()) s->FadeOut();
  aiji::StopEmission(LiZi1.Get());
  aiji::StopEmission(LiZi2.Get());
  EndLeave();
}

void AiJiLeave8::OnFireDiShiZhu() {
  aiji::Later<AiJiLeave8>(this, 2, [](AiJiLeave8& s) { s.EndLeave(); });
}

void AiJiLeave8::OnDiaoXiangInWater() {
  aiji::Later<AiJiLeave8>(this, 0.5f, [](AiJiLeave8& s) {
    aiji::SetActive(s.ShuiDiPengZhuang.Get(), false);
    s.EndLeave();
  });
}

void AiJiLeave8::EndLeave() {
  if (!end_.First(*this)) return;
  CancelInvoke("Audio_feng");
  aiji::Disarm(zhuanTiePaoScript.Get());
  if (engine::SkeletonAnimation* feng = skeletonAnimation_feng.Get()) feng->GetGameObject()->SetActive(false);
  if (engine::AreaEffector2D* wind = AreaEffector.Get()) wind->GetGameObject()->SetActive(false);
  aiji::SetActive(ShuiDiPengZhuang.Get(), false);
  DaPaoShipScript* boat = ship.Get();
  if (boat) boat->system = false;
  SetWakesPaused(false);
  if (engine::SkeletonAnimation* sail = Sail(boat)) {
    sail->SetAnimation(0, "chuanfan1_zhankai", false);
    sail->AddAnimation(0, "chuanfan_zhankai_idle", false, 0.5f);
  }
  aiji::Cheer(captainScript.Get());
  aiji::Later<AiJiLeave8>(this, 1, [](AiJiLeave8& s) { aiji::HandBack(s.followPlayerHelp.Get(), s.ship.Get()); });
  StageProtocol::RemoveAfter(this, 5);
}

ENGINE_REGISTER_COMPONENT(AiJiLeave8)

}  // namespace game
