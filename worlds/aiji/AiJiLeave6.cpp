#include "worlds/aiji/AiJiLeave6.h"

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
#include "engine/physics/PolygonCollider2D.h"

namespace game {

void AiJiLeave6::Reflect(engine::TypeBuilder<AiJiLeave6>& t) {
  t.Field("followPlayerHelp", &AiJiLeave6::followPlayerHelp)
      .Field("captainScript", &AiJiLeave6::captainScript)
      .Field("zhuanTiePaoScript", &AiJiLeave6::zhuanTiePaoScript)
      .Field("ship", &AiJiLeave6::ship)
      .Field("TagChanges", &AiJiLeave6::TagChanges)
      .Field("DiBuPengZhuang", &AiJiLeave6::DiBuPengZhuang)
      .Field("TriggerColliders", &AiJiLeave6::TriggerColliders)
      .Field("rigidbody2Ds", &AiJiLeave6::rigidbody2Ds);
  t.Method("StartLeave", &AiJiLeave6::StartLeave)
      .Method("OnFireDiaoXiang", &AiJiLeave6::OnFireDiaoXiang)
      .Method("OnFireDiShiZhu", &AiJiLeave6::OnFireDiShiZhu)
      .Method("OnDiaoXiangInWater", &AiJiLeave6::OnDiaoXiangInWater)
      .Method("EndLeave", &AiJiLeave6::EndLeave);
}

void AiJiLeave6::StartLeave() {
  StageProtocol::Retag(TagChanges);
  for (const auto& c : TriggerColliders)
    if (engine::PolygonCollider2D* p = c.Get()) p->SetIsTrigger(false);
  for (const auto& b : rigidbody2Ds)
    if (engine::Rigidbody2D* body = b.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  aiji::Arm(zhuanTiePaoScript.Get(), *this);
}

void AiJiLeave6::ClearBottomAndEnd() {
  aiji::SetActive(DiBuPengZhuang.Get(), false);
  EndLeave();
}

void AiJiLeave6::OnFireDiaoXiang() { ClearBottomAndEnd(); }

void AiJiLeave6::OnFireDiShiZhu() {
  aiji::Later<AiJiLeave6>(this, 2, [](AiJiLeave6& s) { s.ClearBottomAndEnd(); });
}

void AiJiLeave6::OnDiaoXiangInWater() {
  aiji::Later<AiJiLeave6>(this, 0.5f, [](AiJiLeave6& s) { s.ClearBottomAndEnd(); });
}

void AiJiLeave6::EndLeave() {
  if (!end_.First(*this)) return;
  aiji::Disarm(zhuanTiePaoScript.Get());
  aiji::Cheer(captainScript.Get());
  aiji::Later<AiJiLeave6>(this, 1, [](AiJiLeave6& s) { aiji::HandBack(s.followPlayerHelp.Get(), s.ship.Get()); });
  StageProtocol::RemoveAfter(this, 5);
}

ENGINE_REGISTER_COMPONENT(AiJiLeave6)

}  // namespace game
