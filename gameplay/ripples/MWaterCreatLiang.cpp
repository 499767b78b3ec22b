/*
 * Casts a line between two objects every frame and marks each tagged water collider it hits with a
 * pooled effect and a ripple. Update does all the work and keeps the cast result in hits_ for
 * readers of Hits(). A single warned_ flag covers both log messages, so whichever problem comes
 * first silences the other for the life of the component.
 */
#include "gameplay/ripples/MWaterCreatLiang.h"

#include "core/GameTags.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "gameplay/water/WaterSurface.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MWaterCreatLiang)

void MWaterCreatLiang::Reflect(engine::TypeBuilder<MWaterCreatLiang>& t) {
  t.Field("StartPoint", &MWaterCreatLiang::StartPoint)
      .Field("EndPoint", &MWaterCreatLiang::EndPoint)
      .Field("waterSurface", &MWaterCreatLiang::waterSurface)
      .Field("hight", &MWaterCreatLiang::hight)
      .Field("width", &MWaterCreatLiang::width);
}

void MWaterCreatLiang::Update() {
  engine::GameObject* start = StartPoint.Get();
  engine::GameObject* end = EndPoint.Get();
  if (!start || !end) {
    // Once: this runs every frame.
    if (!warned_) {
      // When both ends are missing, the message names StartPoint only.
      engine::Log::Warningf("MWaterCreatLiang \"{}\": {} is not set or gone; no ripples", Name(), start ? "EndPoint" : "StartPoint");
      warned_ = true;
    }
    // Keeps Hits() from returning the crossings of an earlier frame while an end is missing.
    hits_.clear();
    return;
  }
  const engine::Vector2 from = start->GetTransform()->Position();
  const engine::Vector2 to = end->GetTransform()->Position();
  const engine::Vector2 line = to - from;
  // The mask has only bit 30 set, so colliders on other layers are left out of the cast; the tag
  // test below narrows the hits further.
  hits_ = engine::Physics2D::RaycastAll(from, line, line.Magnitude(), 1 << kWaterLayer);
  for (const auto& hit : hits_) {
    engine::Collider2D* collider = hit.Collider();
    if (!collider || !collider->CompareTag(GameTags::Water2D)) continue;
    // A spawn that yields nothing skips only the spray; the ripple is still made.
    if (engine::GameObject* spray = SceneObjectPool::Instance().Spawn(kSprayTemplate))
      spray->GetTransform()->SetPosition(engine::Vector3(hit.point));
    if (WaterSurface* water = waterSurface.Get()) {
      water->Ripple(engine::Vector3(hit.point), width, hight, false);
    } else if (!warned_) {
      engine::Log::Warningf("MWaterCreatLiang \"{}\": waterSurface is not set or gone; spray without ripples", Name());
      warned_ = true;
    }
  }
}

}  // namespace game
