/*
 * Ages pooled water drops and lets water areas change how long they live. The pool sets LifeTime
 * and age and switches a drop on; Update then holds its fall speed, counts its age up and switches
 * it off once it is past LifeTime. The trigger component only rewrites LifeTime on contact and
 * leaves the switching off to the drop's own Update.
 */
#include "gameplay/watergun/MetaballParticleClass.h"

#include "core/GameTags.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MetaballParticleClass)
ENGINE_REGISTER_COMPONENT(LPParticleDestroyer)

void MetaballParticleClass::Reflect(engine::TypeBuilder<MetaballParticleClass>& t) {
  t.Field("MObject", &MetaballParticleClass::MObject)
      .Field("LifeTime", &MetaballParticleClass::LifeTime)
      .Field("witinTarget", &MetaballParticleClass::witinTarget)
      .Field("active", &MetaballParticleClass::active)
      .Field("age", &MetaballParticleClass::age);
}

// Fills only the references still empty. Body and SetDropActive call it too, so both work before
// Start has run.
void MetaballParticleClass::LookUpParts() {
  if (!body) body = GetComponent<engine::Rigidbody2D>();
  if (!trail) trail = GetComponent<engine::TrailRenderer>();
}

void MetaballParticleClass::Start() { LookUpParts(); }

engine::Rigidbody2D* MetaballParticleClass::Body() {
  LookUpParts();
  return body.Get();
}

void MetaballParticleClass::SetDropActive(bool on) {
  LookUpParts();
  active = on;
  engine::GameObject* shown = MObject ? MObject.Get() : GetGameObject();
  if (shown) shown->SetActive(on);
  // A reused drop jumps to a new place; clearing here keeps its old trail from stretching across
  // the gap.
  if (engine::TrailRenderer* t = trail.Get()) t->Clear();
}

void MetaballParticleClass::ClampFall() {
  engine::Rigidbody2D* b = body.Get();
  if (!b) return;
  engine::Vector2 v = b->Velocity();
  if (v.y < -kMaxFallSpeed) {
    v.y = -kMaxFallSpeed;
    b->SetVelocity(v);
  }
}

void MetaballParticleClass::Update() {
  if (!active) return;
  ClampFall();
  if (LifeTime < 0) return;
  // Age is tested before it grows: a life of 0.05 with steps of 0.02 ends on the fourth Update, at
  // age 0.06.
  if (age > LifeTime) {
    age = 0;
    SetDropActive(false);
  } else {
    age += static_cast<float>(engine::Time::DeltaTime());
  }
}

void LPParticleDestroyer::Reflect(engine::TypeBuilder<LPParticleDestroyer>& t) {
  t.Field("time", &LPParticleDestroyer::time);
}

void LPParticleDestroyer::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag(GameTags::Water2D)) return;
  MetaballParticleClass* drop = other->GetComponent<MetaballParticleClass>();
  if (!drop) drop = other->GetComponentInParent<MetaballParticleClass>();
  if (!drop) return;
  drop->LifeTime = time == 0 ? 0 : drop->LifeTime * time;
}

}  // namespace game
