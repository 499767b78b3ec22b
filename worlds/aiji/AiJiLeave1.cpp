#include "worlds/aiji/AiJiLeave1.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/cannons/ZhuanTiePaoScript.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/DaPaoShipScript.h"
#include "worlds/aiji/AiJiTools.h"
#include "worlds/frame/StageProtocol.h"

namespace game {

void AiJiLeave1::Reflect(engine::TypeBuilder<AiJiLeave1>& t) {
  t.Field("followPlayerHelp", &AiJiLeave1::followPlayerHelp)
      .Field("captainScript", &AiJiLeave1::captainScript)
      .Field("zhuanTiePaoScript", &AiJiLeave1::zhuanTiePaoScript)
      .Field("ship", &AiJiLeave1::ship)
      .Field("TagChanges", &AiJiLeave1::TagChanges)
      .Field("rigidbody2D_ShiZhu", &AiJiLeave1::rigidbody2D_ShiZhu)
      .Field("FingerClick", &AiJiLeave1::FingerClick);
  t.Method("StartLeave", &AiJiLeave1::StartLeave)
      .Method("OnFire1", &AiJiLeave1::OnFire1)
      .Method("OnFire2", &AiJiLeave1::OnFire2)
      .Method("EndLeave", &AiJiLeave1::EndLeave);
}

void AiJiLeave1::StartLeave() {
  StageProtocol::ShowHint(FingerClick);
  StageProtocol::Retag(TagChanges);
  aiji::Later<AiJiLeave1>(this, kArmAfter, [](AiJiLeave1& s) {
    // Solved already (a goal can only come from a shot, but a scene may bind more): stay disarmed.
    if (s.end_.Ended()) return;
    engine::Log::Info("add finger listen event");
    aiji::Arm(s.zhuanTiePaoScript.Get(), s);
  });
}

void AiJiLeave1::OnFire1() {
  aiji::FreeBody(rigidbody2D_ShiZhu.Get());
  aiji::Later<AiJiLeave1>(this, 0.5f, [](AiJiLeave1&) { aiji::PlayVariant("laser_cannon_fall_water", 1, 3); });
  EndLeave();
}

void AiJiLeave1::OnFire2() { OnFire1(); }

void AiJiLeave1::EndLeave() {
  if (!end_.First(*this)) return;
  StageProtocol::HideHint(FingerClick);
  aiji::Cheer(captainScript.Get());
  aiji::Later<AiJiLeave1>(this, 1, [](AiJiLeave1& s) {
    StageProtocol::SailingFraming(s.followPlayerHelp.Get());
    aiji::Disarm(s.zhuanTiePaoScript.Get());
    StageProtocol::HandBack(s.ship.Get(), false);
  });
  StageProtocol::RemoveAfter(this, 5);
}

ENGINE_REGISTER_COMPONENT(AiJiLeave1)

}  // namespace game
