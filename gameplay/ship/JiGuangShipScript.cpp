/*
 * Adds a portal and a sound cut-off to the shared hit reaction, and otherwise only fills in the
 * tables its base classes read. The portal calls are passed on to a separate effect component,
 * which keeps its own timing.
 */
#include "gameplay/ship/JiGuangShipScript.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "gameplay/ship/ChuanSongMenScript.h"

namespace game {

void JiGuangShipScript::Reflect(engine::TypeBuilder<JiGuangShipScript>& t) {
  t.Field("skeletonAnimation_WeiGan", &JiGuangShipScript::skeletonAnimation_WeiGan)
      .Field("skeletonAnimation_ChuanWei", &JiGuangShipScript::skeletonAnimation_ChuanWei)
      .Field("skeletonAnimation_ChuanSheng", &JiGuangShipScript::skeletonAnimation_ChuanSheng)
      .Field("chuanSongMenScript", &JiGuangShipScript::chuanSongMenScript);
  t.Method("OpenPortal", &JiGuangShipScript::OpenPortal).Method("ClosePortal", &JiGuangShipScript::ClosePortal);
}

const VariantShip::Profile& JiGuangShipScript::GetProfile() const {
  static const Profile p{SoundFamily::PowerUp,
                         {0.05f, "player_boat_power_up", 1.22f, "player_boat_high_speed", 1},
                         {0.05f, "player_boat_power_down", 0.193f, "player_boat_engin", 0.5f},
                         {0.05f, "player_boat_power_down", 0.193f, "player_boat_engin", 0.5f}};
  return p;
}

std::vector<VariantShip::Part> JiGuangShipScript::Parts() const {
  return {{&skeletonAnimation_WeiGan, "fanpiao_idle", true},
          {&skeletonAnimation_ChuanWei, "chuanwei_idle", false},
          {&skeletonAnimation_ChuanSheng, "shengzi", true}};
}

// The order differs from Parts without effect, since all the listed parts are given the same
// colour.
std::vector<const engine::Ref<engine::SkeletonAnimation>*> JiGuangShipScript::TintedParts() const {
  return {&skeletonAnimation_WeiGan, &skeletonAnimation_ChuanSheng, &skeletonAnimation_ChuanWei};
}

// Called from Recover after the captain has been told to recover and before the fade to white
// starts, so the sound is stopped at the beginning of that second, not at its end.
void JiGuangShipScript::OnRecovered() {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->StopAudio("electric_hit_player", 0, false);
}

// The effect schedules its own close 1.5 s after this call, so ClosePortal is needed just to end
// it sooner.
void JiGuangShipScript::OpenPortal() {
  if (ChuanSongMenScript* p = chuanSongMenScript.Get()) p->Open();
  else engine::Log::Warningf("JiGuangShipScript \"{}\": chuanSongMenScript is not set; no portal", Name());
}

// An early close does not cancel the scheduled one, which later fades towards the same zero
// values. A missing effect passes silently here because OpenPortal already logs it.
void JiGuangShipScript::ClosePortal() {
  if (ChuanSongMenScript* p = chuanSongMenScript.Get()) p->Close();
}

ENGINE_REGISTER_COMPONENT(JiGuangShipScript)

}  // namespace game
