/*
 * Sorts colliders entering the trigger by tag; for the two known tags it hands the position to
 * SplashAt and then plays the matching sound. Water, pooled splash and audio are checked
 * separately, so a missing one costs only its own part of the effect.
 */
#include "worlds/dongxue/ShuiXiaPengZhuang_DongXue.h"

#include <string>

#include "core/App.h"
#include "core/GameTags.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/water/WaterSurface.h"

namespace game {

void ShuiXiaPengZhuang_DongXue::Reflect(engine::TypeBuilder<ShuiXiaPengZhuang_DongXue>& t) {
  t.Field("waterSurface", &ShuiXiaPengZhuang_DongXue::waterSurface)
      .Field("hight", &ShuiXiaPengZhuang_DongXue::hight)
      .Field("width", &ShuiXiaPengZhuang_DongXue::width);
}

void ShuiXiaPengZhuang_DongXue::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  MgrAudio* audio = App::GetMgrAudio();
  // This is the position of the collider's transform, not the point of contact with the water.
  const engine::Vector3 p = other->GetTransform()->Position();
  if (other->CompareTag(GameTags::ShiTou)) {
    SplashAt(p);
    if (audio) audio->PlayAudio("stone_fall_water", 1);
  } else if (other->CompareTag(GameTags::hitobj)) {
    SplashAt(p);
    // 1 or 2: the upper end is left out.
    if (audio) audio->PlayAudio("laser_cannon_fall_water" + std::to_string(engine::Random::Range(1, 3)), 1);
  }
}

void ShuiXiaPengZhuang_DongXue::SplashAt(engine::Vector3 p) {
  // Ripple takes width before hight, the reverse of the field order; both are floats, so a swap
  // would compile unnoticed.
  if (WaterSurface* w = waterSurface.Get()) w->Ripple(p, width, hight, false);
  if (engine::GameObject* splash = SceneObjectPool::Instance().Spawn("lizidiaoluo")) splash->GetTransform()->SetPosition(p);
}

ENGINE_REGISTER_COMPONENT(ShuiXiaPengZhuang_DongXue)

}  // namespace game
