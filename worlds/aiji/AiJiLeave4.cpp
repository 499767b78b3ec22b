#include "worlds/aiji/AiJiLeave4.h"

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
#include "worlds/aiji/HeShenScript.h"

namespace game {

void AiJiLeave4::Reflect(engine::TypeBuilder<AiJiLeave4>& t) {
  t.Field("followPlayerHelp", &AiJiLeave4::followPlayerHelp)
      .Field("captainScript", &AiJiLeave4::captainScript)
      .Field("zhuanTiePaoScript", &AiJiLeave4::zhuanTiePaoScript)
      .Field("ship", &AiJiLeave4::ship)
      .Field("TagChanges", &AiJiLeave4::TagChanges)
      .Field("ZhiCheng1", &AiJiLeave4::ZhiCheng1)
      .Field("ZhiCheng2", &AiJiLeave4::ZhiCheng2)
      .Field("heShenScript", &AiJiLeave4::heShenScript)
      .Field("LiZi1", &AiJiLeave4::LiZi1)
      .Field("LiZi2", &AiJiLeave4::LiZi2);
  t.Method("StartLeave", &AiJiLeave4::StartLeave).Method("OnFire1", &AiJiLeave4::OnFire1).Method("EndLeave", &AiJiLeave4::EndLeave);
}

void AiJiLeave4::StartLeave() {
  StageProtocol::Retag(TagChanges);
  aiji::Arm(zhuanTiePaoScript.Get(), *this);
  if (HeShenScript* god = heShenScript.Get()) god->StartGlowLoop();
}

void AiJiLeave4::OnFire1() {
  aiji::FreeBody(ZhiCheng1.Get());
  aiji::FreeBody(ZhiCheng2.Get());
  aiji::StopEmission(LiZi1.Get());
  aiji::StopEmission(LiZi2.Get());
  EndLeave();
}

void AiJiLeave4::EndLeave() {
  if (!end_.First(*this)) return;
  aiji::PlayVariant("statue_fall_water", 1, 2);
  aiji::Disarm(zhuanTiePaoScript.Get());
  if (HeShenScript* god = heShenScript.Get()) god->Die();
  aiji::Cheer(captainScript.Get());
  aiji::Later<AiJiLeave4>(this, 1, [](AiJiLeave4& s) { aiji::HandBack(s.followPlayerHelp.Get(), s.ship.Get()); });
  StageProtocol::RemoveAfter(this, 5);
}

ENGINE_REGISTER_COMPONENT(AiJiLeave4)

}  // namespace game
