/*
 * Holds the settings of a force area and registers it with the physics module while enabled.
 * ForceDirection and Drives answer where it pushes and through which colliders.
 */
#include "engine/physics/AreaEffector2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"

namespace engine {

void AreaEffector2D::Reflect(TypeBuilder<AreaEffector2D>& t) {
  t.Field("useColliderMask", &AreaEffector2D::useColliderMask_)
      .Field("colliderMask", &AreaEffector2D::colliderMask_)
      .Field("forceAngle", &AreaEffector2D::forceAngle_)
      .Field("useGlobalAngle", &AreaEffector2D::useGlobalAngle_)
      .Field("forceMagnitude", &AreaEffector2D::forceMagnitude_)
      .Field("forceVariation", &AreaEffector2D::forceVariation_)
      .Field("drag", &AreaEffector2D::drag_)
      .Field("angularDrag", &AreaEffector2D::angularDrag_)
      .Field("forceTarget", &AreaEffector2D::forceTarget_);
  t.Method("SetForceMagnitude", &AreaEffector2D::SetForceMagnitude);
}

void AreaEffector2D::OnEnable() {
  module_ = Engine::Current().Physics();
  if (!module_) return;
  module_->AddEffector(this);
  // Warns once per component; until then each enable repeats the collider check.
  if (warned_) return;
  bool any = false;
  for (Collider2D* c : GetGameObject()->GetComponents<Collider2D>()) any = any || c->UsedByEffector();
  if (!any) {
    Log::Warningf("AreaEffector2D on '{}' has no collider with \"usedByEffector\" on its object; it pushes nothing", Name());
    warned_ = true;
  }
}

void AreaEffector2D::OnDisable() {
  // The module is null if OnEnable found no physics, and then nothing was registered.
  if (module_) module_->RemoveEffector(this);
}

Vector2 AreaEffector2D::ForceDirection() const {
  float deg = forceAngle_;
  if (!useGlobalAngle_) {
    Vector3 right = GetTransform()->Right();
    // Adds the object's own turn, read from its right axis: forceAngle 30 on an object turned by
    // 90 gives 120 degrees, about (-0.5, 0.87).
    deg += std::atan2(right.y, right.x) * Mathf::Rad2Deg;
  }
  float a = deg * Mathf::Deg2Rad;
  return {std::cos(a), std::sin(a)};
}

// Stricter than the check in OnEnable, as a disabled collider doesn't count here.
bool AreaEffector2D::Drives(const Collider2D* c) const {
  return c && c->GetGameObject() == GetGameObject() && c->UsedByEffector() && c->IsEnabledSelf();
}

ENGINE_REGISTER_COMPONENT(AreaEffector2D)

}  // namespace engine
