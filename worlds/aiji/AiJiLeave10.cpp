/*
 * Two gods have to fall, in either order, before this stage ends. Arming starts the loops of both
 * gods, and each fire handler downs its own god, records that in a flag and checks the other flag.
 * Whichever handler comes second calls EndLeave(), and the finale callback then starts the
 * treasure-chest stage.
 */
#include "worlds/aiji/AiJiLeave10.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/ship/DaPaoShipScript.h"
#include "worlds/aiji/AiJiTools.h"
#include "gameplay/camera/FollowPlayer.h"
#include "worlds/aiji/GouShenScript.h"
#include "worlds/aiji/HeShenScript2.h"
#include "worlds/finale/AiJiLeave11.h"

namespace game {

void AiJiLeave10::Reflect(engine::TypeBuilder<AiJiLeave10>& t) {
  t.Field("followPlayer", &AiJiLeave10::followPlayer)
      .Field("heShenScript", &AiJiLeave10::heShenScript)
      .Field("gouShenScript", &AiJiLeave10::gouShenScript)
      .Field("ShuiXiaPengZhuang", &AiJiLeave10::ShuiXiaPengZhuang)
      .Field("aiJiLeave11", &AiJiLeave10::aiJiLeave11)
      .Field("goushen", &AiJiLeave10::goushen)
      .Field("heshen", &AiJiLeave10::heshen)
      .Field("LiZi1", &AiJiLeave10::LiZi1)
      .Field("LiZi2", &AiJiLeave10::LiZi2);
  t.Method("OnFireHeShen", &AiJiLeave10::OnFireHeShen)
      .Method("OnFireGouShen", &AiJiLeave10::OnFireGouShen)
      .Method("OnSetCmaera", &AiJiLeave10::OnSetCmaera);
}

AiJiLeave10::AiJiLeave10() {
  // The camera keeps the wide framing: the finale takes it over.
  timing.cameraAfter = -1;
  timing.removeAfter = 5;
  // aiJiLeave11 is looked up when the callback runs, not here, because the constructor runs before
  // the field can be filled in.
  finale = [this] {
    if (AiJiLeave11* chest = aiJiLeave11.Get()) chest->StartLeave();
    else engine::Log::Errorf("AiJiLeave10 \"{}\": aiJiLeave11 is not set; no treasure chest", Name());
  };
}

void AiJiLeave10::OnArmed() {
  if (HeShenScript2* river = heShenScript.Get()) river->StartGlowLoop();
  if (GouShenScript* dog = gouShenScript.Get()) dog->StartFireLoop();
}

void AiJiLeave10::OnFireHeShen() {
  // A repeated hit stops here. Without this check, a shell at the fallen river god with goushen
  // already true would call EndLeave() again.
  if (heshen) {
    engine::Log::Infof("{}: the river god is down already", Name());
    return;
  }
  if (HeShenScript2* river = heShenScript.Get()) river->Die();
  heshen = true;
  aiji::StopEmission(LiZi1.Get());
  aiji::StopEmission(LiZi2.Get());
  // Hitting the river god first sets heshen while goushen is still false, so nothing ends; the dog
  // god's handler then finds heshen true and ends the stage. The flag is set even when the script
  // reference is empty, so an unset god cannot block the ending.
  if (goushen) EndLeave();
}

void AiJiLeave10::OnFireGouShen() {
  if (goushen) {
    engine::Log::Infof("{}: the dog god is down already", Name());
    return;
  }
  // This flag does not cut a round short: the dog god reads it only before starting its next
  // round, so a fireball already prepared is still launched.
  if (GouShenScript* dog = gouShenScript.Get()) dog->death = true;
  goushen = true;
  if (heshen) EndLeave();
}

void AiJiLeave10::OnEnd() { aiji::SetActive(ShuiXiaPengZhuang.Get(), false); }

void AiJiLeave10::OnSetCmaera() {
  FollowPlayer* camera = followPlayer.Get();
  if (!camera) return;
  camera->AddPos = {8, 0, -16};
  camera->AddPosBool = true;
}

ENGINE_REGISTER_COMPONENT(AiJiLeave10)

}  // namespace game
