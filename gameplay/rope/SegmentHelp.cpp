/*
 * Remembers where a rope segment started and switches its body between kinematic and dynamic.
 * Awake runs its capture once, detaching the first child on the way; the two switches get the body
 * through Body(), which logs a missing one a single time.
 */
#include "gameplay/rope/SegmentHelp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SegmentHelp)

void SegmentHelp::Reflect(engine::TypeBuilder<SegmentHelp>& t) {
  t.Field("m_Type", &SegmentHelp::m_Type)
      .Field("StartLocalPosition", &SegmentHelp::StartLocalPosition)
      .Field("m_rigidbody2D", &SegmentHelp::m_rigidbody2D)
      .Field("startObj", &SegmentHelp::startObj);
  // Registered by name next to the fields, so renaming either method means changing its string
  // here as well.
  t.Method("SetKinematic", &SegmentHelp::SetKinematic).Method("SetDynamic", &SegmentHelp::SetDynamic);
}

void SegmentHelp::Awake() {
  // The start place is taken once, in the level's own layout; waking again after a deactivation must
  // not move the rest point to wherever the segment hangs now.
  if (captured_) return;
  captured_ = true;
  engine::Transform* self = GetTransform();
  if (self->ChildCount() > 0) {
    engine::Transform* first = self->GetChild(0);
    startObj = first->GetGameObject();
    // The child becomes a sibling of the segment and so no longer moves with it; startObj keeps
    // the reference. Repeating this on a later wake would detach another child.
    first->SetParent(self->Parent(), true);
  }
  StartLocalPosition = self->LocalPosition();
}

engine::Rigidbody2D* SegmentHelp::Body() {
  engine::Rigidbody2D* body = m_rigidbody2D.Get();
  if (!body && !warned_) {
    warned_ = true;
    engine::Log::Warningf("SegmentHelp \"{}\": m_rigidbody2D is not set; the segment keeps its body as it is", Name());
  }
  return body;
}

void SegmentHelp::SetKinematic() {
  if (engine::Rigidbody2D* body = Body()) {
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // A kinematic body keeps moving at the velocity it has, so both speeds are cleared to hold it
    // still.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
}

void SegmentHelp::SetDynamic() {
  if (engine::Rigidbody2D* body = Body()) {
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // The segment starts from rest, without any speed it was given while kinematic.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
}

}  // namespace game
