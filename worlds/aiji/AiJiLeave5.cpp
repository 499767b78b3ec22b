/*
 * Each shot topples one pillar with a sideways impulse and ends the stage, and the two pillars are
 * pushed in opposite directions along x.
 */
#include "worlds/aiji/AiJiLeave5.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "worlds/aiji/AiJiTools.h"

namespace game {

void AiJiLeave5::Reflect(engine::TypeBuilder<AiJiLeave5>& t) {
  t.Field("HuangZhuZi", &AiJiLeave5::HuangZhuZi)
      .Field("TieZhuZi", &AiJiLeave5::TieZhuZi);
  t.Method("OnFire1", &AiJiLeave5::OnFire1)
      .Method("OnFire2", &AiJiLeave5::OnFire2);
}

namespace {
void Topple(engine::Rigidbody2D* pillar, float x) {
  if (!pillar) return;
  // The body turns Dynamic first, since an impulse has no effect on a static or kinematic one.
  pillar->SetBodyType(engine::RigidbodyType2D::Dynamic);
  pillar->AddForce({x, 0}, engine::ForceMode2D::Impulse);
}
}  // namespace

void AiJiLeave5::OnFire1() {
  // With kPush at 60, this pillar gets an impulse of -60 along x and the other one +60.
  Topple(TieZhuZi.Get(), -kPush);
  EndLeave();
}

void AiJiLeave5::OnFire2() {
  Topple(HuangZhuZi.Get(), kPush);
  EndLeave();
}

ENGINE_REGISTER_COMPONENT(AiJiLeave5)

}  // namespace game
