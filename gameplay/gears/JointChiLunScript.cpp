/*
 * Drives one rigid body's spin from another's, once per frame while the visibility callbacks keep
 * the flag set. B's velocity is overwritten, not added to, so its own spin does not build up
 * between frames.
 */
#include "gameplay/gears/JointChiLunScript.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(JointChiLunScript)

void JointChiLunScript::Reflect(engine::TypeBuilder<JointChiLunScript>& t) {
  t.Field("rigidbody2A", &JointChiLunScript::rigidbody2A)
      .Field("rigidbody2B", &JointChiLunScript::rigidbody2B)
      .Field("visible", &JointChiLunScript::visible)
      .Field("rata", &JointChiLunScript::rata);
}

void JointChiLunScript::Update() {
  if (!visible) return;
  engine::Rigidbody2D* a = rigidbody2A.Get();
  engine::Rigidbody2D* b = rigidbody2B.Get();
  if (!a || !b) {
    if (!warned_) {
      engine::Log::Warningf("JointChiLunScript \"{}\": rigidbody2A or rigidbody2B is not set or gone", Name());
      warned_ = true;
    }
    return;
  }
  // With A at 90 and rata -0.5, B gets -45.
  b->SetAngularVelocity(a->AngularVelocity() * rata);
}

}  // namespace game
