#include "gameplay/water/WaterDetector.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/water/Water.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WaterDetector)

void WaterDetector::Awake() {
  engine::Transform* parent = GetTransform()->Parent();
  water_ = parent ? parent->GetComponent<Water>() : nullptr;
  if (!water_) engine::Log::Warningf("WaterDetector \"{}\": its parent has no Water; crossings go nowhere", Name());
}

void WaterDetector::OnTriggerEnter2D(engine::Collider2D* other) { Report(other); }
void WaterDetector::OnTriggerExit2D(engine::Collider2D* other) { Report(other); }

void WaterDetector::Report(engine::Collider2D* other) {
  Water* water = water_.Get();
  engine::Rigidbody2D* body = other ? other->AttachedRigidbody() : nullptr;
  if (!water || !body) return;
  water->Splash(GetTransform()->LocalPosition().x, body->Velocity());
}

}  // namespace game
