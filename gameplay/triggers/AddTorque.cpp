#include "gameplay/triggers/AddTorque.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AddTorque)

void AddTorque::Reflect(engine::TypeBuilder<AddTorque>& t) {
  t.Field("rigidbody2", &AddTorque::rigidbody2).Field("force", &AddTorque::force);
}

void AddTorque::Update() {
  // No torque is no push: a zero call would still wake a resting body.
  if (force == 0) return;
  if (engine::Rigidbody2D* body = rigidbody2.Get()) {
    body->AddTorque(force);
  } else if (!warned_) {
    // Once: this runs every frame.
    engine::Log::Warningf("AddTorque \"{}\": rigidbody2 is not set or gone", Name());
    warned_ = true;
  }
}

}  // namespace game
