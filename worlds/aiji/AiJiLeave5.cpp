#include "worlds/aiji/AiJiLeave5.h"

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

namespace game {

void AiJiLeave5::Reflect(engine::TypeBuilder<AiJiLeave5>& t) {
  t.Field("followPlayerHelp", &AiJiLeave5::followPlayerHelp)
      .Field("captainScript", &AiJiLeave5::captainScript)
      .Field("zhuanTiePaoScript", &AiJiLeave5::zhuanTiePaoScript)
      .Field("ship", &AiJiLeave5::ship)
      .Field("TagChanges", &AiJiLeave5::TagChanges)
      .Field("HuangZhuZi", &AiJiLeave5::HuangZhuZi)
      .Field("TieZhuZi", &AiJiLeave5::TieZhuZi);
  t.Method("StartLeave", &AiJiLeave5::StartLeave)
      .Method("OnFire1", &AiJiLeave5::OnFire1)
      .Method("OnFire2", &AiJiLeave5::OnFire2)
      .Method("EndLeave", &AiJiLeave5::EndLeave);
}

namespace {
void Topple(engine::Rigidbody2D* pillar, float x) {
  if (!pillar) return;
  pillar->SetBodyType(engine::RigidbodyType2D::Dynamic);
  pillar->AddForce({x, 0}, engine::ForceMode2D::Impulse);
}
}  // namespace

void AiJiLeave5::StartLeave() {
  StageProtocol::Retag(TagChanges);
  aiji::Arm(zhuanTiePaoScript.Get(), *this);
}

void AiJiLeave5::OnFire1() {
  Topple(TieZhuZi.Get(), -kPush);
  EndLeave();
}

void AiJiLeave5::OnFire2() {
  Topple(HuangZhuZi.Get(), kPush);
  EndLeave();
}

void AiJiLeave5::EndLeave() {
  if (!end_.First(*this)) return;
  aiji::Disarm(zhuanTiePaoScript.Get());
  aiji::Cheer(captainScript.Get());
  aiji::Later<AiJiLeave5>(this, 1, [](AiJiLeave5& s) { aiji::HandBack(s.followPlayerHelp.Get(), s.ship.Get()); });
}

ENGINE_REGISTER_COMPONENT(AiJiLeave5)

}  // namespace game
