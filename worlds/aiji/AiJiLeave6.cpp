/*
 * Statue and column stay out of the physics until StartLeave() makes their colliders solid and
 * their bodies dynamic. Three events then lead to ClearBottomAndEnd(), at once or after a delay,
 * which removes the bottom block and ends the stage.
 */
#include "worlds/aiji/AiJiLeave6.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "worlds/aiji/AiJiTools.h"
#include "engine/physics/PolygonCollider2D.h"

namespace game {

void AiJiLeave6::Reflect(engine::TypeBuilder<AiJiLeave6>& t) {
  t.Field("DiBuPengZhuang", &AiJiLeave6::DiBuPengZhuang)
      .Field("TriggerColliders", &AiJiLeave6::TriggerColliders)
      .Field("rigidbody2Ds", &AiJiLeave6::rigidbody2Ds);
  t.Method("OnFireDiaoXiang", &AiJiLeave6::OnFireDiaoXiang)
      .Method("OnFireDiShiZhu", &AiJiLeave6::OnFireDiShiZhu)
      .Method("OnDiaoXiangInWater", &AiJiLeave6::OnDiaoXiangInWater);
}

AiJiLeave6::AiJiLeave6() { timing.removeAfter = 5; }

void AiJiLeave6::StartLeave() {
  // The check comes before the loops so that a second start does not touch colliders and bodies
  // already in play.
  if (Started()) {
    Begin();  // logs the second start
    return;
  }
  // Colliders become solid before the bodies turn dynamic; a falling body whose colliders are
  // still triggers would pass through the ledge.
  for (const auto& c : TriggerColliders)
    if (engine::PolygonCollider2D* p = c.Get()) p->SetIsTrigger(false);
  for (const auto& b : rigidbody2Ds)
    if (engine::Rigidbody2D* body = b.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  Begin();
}

void AiJiLeave6::ClearBottomAndEnd() {
  aiji::SetActive(DiBuPengZhuang.Get(), false);
  EndLeave();
}

void AiJiLeave6::OnFireDiaoXiang() { ClearBottomAndEnd(); }

void AiJiLeave6::OnFireDiShiZhu() {
  // Delayed calls can overlap. If the column is hit at 0 s and the statue touches the water at 1
  // s, the way is cleared at 1.5 s and this call repeats it at 2 s, so ClearBottomAndEnd() has to
  // bear being run twice.
  After(2, [this] { ClearBottomAndEnd(); });
}

void AiJiLeave6::OnDiaoXiangInWater() {
  After(0.5f, [this] { ClearBottomAndEnd(); });
}

ENGINE_REGISTER_COMPONENT(AiJiLeave6)

}  // namespace game
