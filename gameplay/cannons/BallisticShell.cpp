/*
 * Turns a planned arc into motion: Launch stores a fixed launch velocity, and every physics step
 * adds gravity's share, moves the transform and tilts it to the slope. Derived shells extend
 * Launch with their own re-arming and ask CatchIfCatcher first in their contact handlers, then end
 * a hit with ReturnToPool. The arc is not steered after launch, so a target that moves later is
 * not followed.
 */
#include "gameplay/cannons/BallisticShell.h"

#include "core/SceneObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/cannons/Ballistics.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BallisticShell)

void BallisticShell::Reflect(engine::TypeBuilder<BallisticShell>& t) {
  t.Field("ShotSpeed", &BallisticShell::ShotSpeed)
      .Field("MoveSpeed", &BallisticShell::MoveSpeed)
      .Field("targetpos", &BallisticShell::targetpos)
      .Field("g", &BallisticShell::g)
      .Field("flightTime", &BallisticShell::flightTime)
      .Field("launchVelocity", &BallisticShell::launchVelocity)
      .Field("fallVelocity", &BallisticShell::fallVelocity)
      .Field("elapsed", &BallisticShell::elapsed);
}

void BallisticShell::Launch(engine::Vector3 target, float speed) {
  // Counted even when no arc is found below, so a failed launch still gets its own number.
  ++launches_;
  elapsed = 0;
  ShotSpeed = speed;
  const auto plan = ballistics::PlanShot(GetTransform()->Position(), target, speed, g);
  if (!plan.valid)
    engine::Log::Warningf("{} \"{}\": no arc to ({}, {}) at speed {}; the shell only falls", GetType().name, Name(), target.x,
                          target.y, speed);
  // Copied from an invalid plan too: its zeros wipe the arc of the previous flight.
  flightTime = plan.flightTime;
  launchVelocity = plan.velocity;
  fallVelocity = {};
}

void BallisticShell::FixedUpdate() {
  const float dt = static_cast<float>(engine::Time::FixedDeltaTime());
  const float m = MoveSpeed;
  elapsed += dt;
  // elapsed counts real seconds and m turns them into flight time: with MoveSpeed 2 and g -10, 0.5
  // s is 1 s of flight, so y is -10. Computed from the total, not added up step by step.
  fallVelocity.y = g * elapsed * m;
  engine::Transform* tr = GetTransform();
  // Moving the transform teleports the kinematic body before this step, so contacts are found where
  // the shell is now drawn.
  tr->SetPosition(tr->Position() + (launchVelocity + fallVelocity) * (dt * m));
  const float vy = launchVelocity.y + fallVelocity.y;
  // Without motion there is no slope, so the last angle is kept.
  if (launchVelocity.x != 0 || vy != 0) {
    euler_ = {0, 0, ballistics::SlopeDegrees(vy, launchVelocity.x)};
    tr->SetEulerAngles(euler_);
  }
}

void BallisticShell::OnTriggerEnter2D(engine::Collider2D* other) { CatchIfCatcher(other); }

bool BallisticShell::CatchIfCatcher(engine::Collider2D* other) {
  // A shell that does not use the pool answers false here, and its caller goes on as with any
  // other collider.
  if (!ReturnsToPool() || !other || !other->CompareTag(kCatcherTag)) return false;
  ReturnToPool();
  return true;
}

void BallisticShell::ReturnToPool() {
  engine::GameObject* go = GetGameObject();
  if (!go->ActiveSelf()) return;
  SceneObjectPool::Instance().Despawn(go);
}

}  // namespace game
