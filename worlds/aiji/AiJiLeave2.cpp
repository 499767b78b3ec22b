#include "worlds/aiji/AiJiLeave2.h"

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
#include "engine/ui/TweenPosition.h"
#include "worlds/aiji/TaiYangShenScript.h"

namespace game {

void AiJiLeave2::Reflect(engine::TypeBuilder<AiJiLeave2>& t) {
  t.Field("followPlayerHelp", &AiJiLeave2::followPlayerHelp)
      .Field("captainScript", &AiJiLeave2::captainScript)
      .Field("zhuanTiePaoScript", &AiJiLeave2::zhuanTiePaoScript)
      .Field("ship", &AiJiLeave2::ship)
      .Field("TagChanges", &AiJiLeave2::TagChanges)
      .Field("taiYangShenScript", &AiJiLeave2::taiYangShenScript)
      .Field("rigidbody2D_DiaoXiao", &AiJiLeave2::rigidbody2D_DiaoXiao)
      .Field("rigidbody2D_ShiZhu", &AiJiLeave2::rigidbody2D_ShiZhu)
      .Field("tweenPosition", &AiJiLeave2::tweenPosition);
  t.Method("StartLeave", &AiJiLeave2::StartLeave)
      .Method("OnFire1", &AiJiLeave2::OnFire1)
      .Method("OnFire2", &AiJiLeave2::OnFire2)
      .Method("EndLeave", &AiJiLeave2::EndLeave);
}

namespace {
void FallSoundSoon(AiJiLeave2* stage) {
  aiji::Later<AiJiLeave2>(stage, 0.5f, [](AiJiLeave2&) { aiji::PlayVariant("laser_cannon_fall_water", 1, 3); });
}
}  // namespace

void AiJiLeave2::StartLeave() {
  StageProtocol::Retag(TagChanges);
  aiji::Arm(zhuanTiePaoScript.Get(), *this);
}

void AiJiLeave2::OnFire1() {
  FallSoundSoon(this);
  aiji::FreeBody(rigidbody2D_ShiZhu.Get());
  EndLeave();
}

void AiJiLeave2::OnFire2() {
  if (engine::TweenPosition* tp = tweenPosition.Get()) tp->SetEnabled(false);
  aiji::FreeBody(rigidbody2D_ShiZhu.Get());
  if (engine::Rigidbody2D* statue = rigidbody2D_DiaoXiao.Get()) statue->SetGravityScale(1);
  FallSoundSoon(this);
  EndLeave();
}

void AiJiLeave2::EndLeave() {
  if (!end_.First(*this)) return;
  aiji::Disarm(zhuanTiePaoScript.Get());
  if (TaiYangShenScript* sun = taiYangShenScript.Get()) sun->death = true;
  aiji::Cheer(captainScript.Get());
  aiji::Later<AiJiLeave2>(this, 1, [](AiJiLeave2& s) { aiji::HandBack(s.followPlayerHelp.Get(), s.ship.Get()); });
  StageProtocol::RemoveAfter(this, 7);
}

ENGINE_REGISTER_COMPONENT(AiJiLeave2)

}  // namespace game
