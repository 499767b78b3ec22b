/*
 * Gives the base class this boat's sound profile and its two animated parts, and answers a hit
 * with a random sound and a shout. A hit changes neither the boat's motion nor its tint.
 */
#include "gameplay/ship/JiXieChuanScript.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/captain/CaptainScript.h"

namespace game {

void JiXieChuanScript::Reflect(engine::TypeBuilder<JiXieChuanScript>& t) {
  t.Field("skeletonAnimation_ChuanFan", &JiXieChuanScript::skeletonAnimation_ChuanFan)
      .Field("skeletonAnimation_ChuanWei", &JiXieChuanScript::skeletonAnimation_ChuanWei)
      .Field("skeletonAnimation_Dians", &JiXieChuanScript::skeletonAnimation_Dians)
      .Field("spriteRenderers", &JiXieChuanScript::spriteRenderers);
  t.Method("OnHit", &JiXieChuanScript::OnHit);
}

const VariantShip::Profile& JiXieChuanScript::GetProfile() const {
  static const Profile p{SoundFamily::FireBomb,
                         {0.05f, "boat_fire_bomb_speed_up", 0.5f, "boat_fire_bomb_high_speed", 1},
                         {0.05f, "boat_fire_bomb_speed_down"},
                         {0.05f, "boat_fire_bomb_speed_down"},
                         ForceStopSound::Brake};
  return p;
}

std::vector<VariantShip::Part> JiXieChuanScript::Parts() const {
  return {{&skeletonAnimation_ChuanFan, "fan_idle", true}, {&skeletonAnimation_ChuanWei, "chuanwei", false}};
}

void JiXieChuanScript::OnHit() {
  // The upper bound is exclusive, so Range(1, 3) gives 1 or 2. The joined string is a temporary
  // that lives until this statement ends, so the pointer from c_str() must not be kept beyond the
  // call.
  PlaySound(("octopus_hit" + std::to_string(engine::Random::Range(1, 3))).c_str(), false, 1);
  if (CaptainScript* c = Captain()) c->ShoutAngry();
}

ENGINE_REGISTER_COMPONENT(JiXieChuanScript)

}  // namespace game
