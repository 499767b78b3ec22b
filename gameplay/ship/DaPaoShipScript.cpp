/*
 * Describes the boat's sounds and skeletal parts through two tables, and takes over both step
 * methods to decide when the parts receive their speed. Update and FixedUpdate call Ship directly,
 * so whatever VariantShip does in its own versions does not run here. The physics step therefore
 * has to advance the ramp and pass the result on itself.
 */
#include "gameplay/ship/DaPaoShipScript.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/captain/CaptainScript.h"

namespace game {

void DaPaoShipScript::Reflect(engine::TypeBuilder<DaPaoShipScript>& t) {
  t.Field("skeletonAnimation_ChuanFan", &DaPaoShipScript::skeletonAnimation_ChuanFan)
      .Field("skeletonAnimation_ChuanWei", &DaPaoShipScript::skeletonAnimation_ChuanWei)
      .Field("skeletonAnimation_ChuanSheng", &DaPaoShipScript::skeletonAnimation_ChuanSheng)
      .Field("skeletonAnimation_ChuanJiang1", &DaPaoShipScript::skeletonAnimation_ChuanJiang1)
      .Field("skeletonAnimation_ChuanJiang2", &DaPaoShipScript::skeletonAnimation_ChuanJiang2)
      .Field("skeletonAnimation_ChuanJiang3", &DaPaoShipScript::skeletonAnimation_ChuanJiang3)
      .Field("spriteRenderers", &DaPaoShipScript::spriteRenderers)
      .Field("BeiJi_Bool", &DaPaoShipScript::BeiJi_Bool)
      .Field("ShouFan", &DaPaoShipScript::ShouFan)
      .Field("system", &DaPaoShipScript::system);
  t.Method("OnHit", &DaPaoShipScript::OnHit);
}

const VariantShip::Profile& DaPaoShipScript::GetProfile() const {
  // Built once on the first call and shared by all boats of this type, so the returned reference
  // stays valid; nothing specific to one boat belongs in it.
  static const Profile p{SoundFamily::FireBomb,
                         {0.05f, "boat_fire_bomb_speed_up", 0.5f, "boat_fire_bomb_high_speed", 1},
                         {0.02f, "boat_fire_bomb_speed_down"},
                         {0.02f, "boat_fire_bomb_speed_down"},
                         ForceStopSound::SlowDown,
                         /*forceStopIdlesCaptain=*/true,
                         /*systemControlIdlesCaptain=*/false};
  return p;
}

// The entries point at this boat's own fields, so the list must not be used after the boat is
// gone.
std::vector<VariantShip::Part> DaPaoShipScript::Parts() const {
  // Which oars actually move is the scene's choice: an oar without an animation stands still.
  return {{&skeletonAnimation_ChuanFan, "chuanfan_zhankai_idle", true},
          {&skeletonAnimation_ChuanWei, "chuanwei_idle", false},
          {&skeletonAnimation_ChuanSheng, "shengzi_idle", true},
          {&skeletonAnimation_ChuanJiang1, nullptr, false},
          {&skeletonAnimation_ChuanJiang2, nullptr, false},
          {&skeletonAnimation_ChuanJiang3, nullptr, false}};
}

// The ramp moved to the physics step; the frame step is only the boat's.
void DaPaoShipScript::Update() { Ship::Update(); }

void DaPaoShipScript::FixedUpdate() {
  // Comes before the test of system, so driving force and tilt go on while the ramp is held.
  Ship::FixedUpdate();
  if (system) {
    ApplyPartSpeed();
    return;
  }
  // The physics step's length is passed because this runs once per physics step; the parts are
  // updated just in the steps where StepTimeScale returns true.
  if (StepTimeScale(static_cast<float>(engine::Time::FixedDeltaTime()))) ApplyPartSpeed();
}

void DaPaoShipScript::OnHit() {
  // No hit state is kept, so two hits in a row ask for two shouts.
  if (CaptainScript* c = Captain()) c->ShoutAngry();
}

ENGINE_REGISTER_COMPONENT(DaPaoShipScript)

}  // namespace game
