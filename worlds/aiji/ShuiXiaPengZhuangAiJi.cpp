/*
 * Turns colliders entering the water trigger into a ripple, a pooled splash and a sound. Awake
 * starts the timer that sets `deal`; OnTriggerEnter2D sorts what enters by tag and uses SplashAt
 * for the visible part.
 */
#include "worlds/aiji/ShuiXiaPengZhuangAiJi.h"

#include "core/GameTags.h"
#include "core/SceneObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/water/WaterSurface.h"
#include "core/SoundVariant.h"
#include "worlds/aiji/AiJiTools.h"

namespace game {

void ShuiXiaPengZhuangAiJi::Reflect(engine::TypeBuilder<ShuiXiaPengZhuangAiJi>& t) {
  t.Field("waterSurface", &ShuiXiaPengZhuangAiJi::waterSurface)
      .Field("hight", &ShuiXiaPengZhuangAiJi::hight)
      .Field("width", &ShuiXiaPengZhuangAiJi::width)
      .Field("deal", &ShuiXiaPengZhuangAiJi::deal);
}

void ShuiXiaPengZhuangAiJi::Awake() {
  After(kDealAfter, [this] { deal = true; });
}

void ShuiXiaPengZhuangAiJi::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  engine::Vector3 p = other->GetTransform()->Position();
  if (other->CompareTag(GameTags::PaoDan)) {
    aiji::PlayOnce(SoundVariant("statue_fall_water", 1, 2));
    SplashAt(p);
    // A shell is finished here, so it does not depend on `deal`.
    return;
  }
  // A statue entering at 0.4 s is ignored and gets no later splash for that entry; one entering at
  // 1.2 s gets both splash and sound.
  if (deal && (other->CompareTag(GameTags::hitobj2) || other->CompareTag(GameTags::DiaoXiang))) {
    SplashAt(p);
    aiji::PlayOnce(SoundVariant("laser_cannon_fall_water", 1, 3));
  }
}

void ShuiXiaPengZhuangAiJi::SplashAt(engine::Vector3 p) {
  if (WaterSurface* w = waterSurface.Get()) w->Ripple(p, width, hight, false);
  // With no splash object to spawn, the ripple is still made.
  if (engine::GameObject* splash = SceneObjectPool::Instance().Spawn("lizidiaoluo")) splash->GetTransform()->SetPosition(p);
}

ENGINE_REGISTER_COMPONENT(ShuiXiaPengZhuangAiJi)

}  // namespace game
