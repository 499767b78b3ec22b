/*
 * Moves a pooled fireball from its appearance through a straight flight to a hit or a clean-up.
 * Appear only sets the animation; Launch finds the target, turns the collider on and fixes the
 * direction, and FixedUpdate then moves it while flying_ is set. OnTriggerEnter2D ends the flight
 * and hands the object to BackToPool, at once or after a delay. As the object is reused, the
 * flight flag and collider must be reset on the way out.
 */
#include "worlds/aiji/TaiYangShenFire.h"

#include "core/App.h"
#include "core/GameTags.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/ship/DaPaoShipScript.h"
#include "worlds/aiji/AiJiTools.h"

namespace game {

void TaiYangShenFire::Reflect(engine::TypeBuilder<TaiYangShenFire>& t) {
  t.Field("m_skeletonAnimation", &TaiYangShenFire::m_skeletonAnimation)
      .Field("m_circleCollider2D", &TaiYangShenFire::m_circleCollider2D)
      .Field("target", &TaiYangShenFire::target)
      .Field("ship", &TaiYangShenFire::ship)
      .Field("MoveSpeed", &TaiYangShenFire::MoveSpeed)
      .Field("Power", &TaiYangShenFire::Power);
  t.Method("Appear", &TaiYangShenFire::Appear).Method("Launch", &TaiYangShenFire::Launch);
}

// Its skeleton (on a child) is ready once every object of the copy has woken.
void TaiYangShenFire::Start() { Appear(); }

// Called by Start and again by the summoning code after a spawn, so a reused fireball replaces the
// "none" clip left by its last hit.
void TaiYangShenFire::Appear() {
  engine::SkeletonAnimation* anim = m_skeletonAnimation.Get();
  if (!anim) return;
  anim->SetAnimation(0, "start", false);
  anim->AddAnimation(0, "idle", true, engine::Random::Range(0.7f, 1.0f));
}

void TaiYangShenFire::Launch() {
  if (engine::SkeletonAnimation* anim = m_skeletonAnimation.Get()) anim->SetAnimation(0, "fashe", true);
  // The boat is looked up only while no target is set; the result is kept for later launches of
  // the same object.
  if (!target) {
    target = engine::GameObject::Find("Ship");
    ship = target ? target->GetComponent<DaPaoShipScript>() : nullptr;
  }
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("fire_whoosh", 1, 1, false);
  // A hit switches the collider off, so a reused fireball needs this to be able to hit again.
  if (engine::CircleCollider2D* c = m_circleCollider2D.Get()) c->SetEnabled(true);
  engine::GameObject* aim = target.Get();
  if (!aim) {
    engine::Log::Warningf("TaiYangShenFire \"{}\": no target and no \"Ship\" in the scene; it stays where it is", Name());
    return;
  }
  engine::Vector3 d = aim->GetTransform()->Position() - GetTransform()->Position();
  // The direction is taken once, so the fireball does not follow a moving boat. An offset of (3,
  // 4, 0) becomes (0.6, 0.8, 0); with Power 10 and a 0.02 s step that moves it by (0.12, 0.16, 0).
  MoveSpeed = d.Normalized();
  flying_ = true;
}

void TaiYangShenFire::FixedUpdate() {
  if (!flying_) return;
  engine::Transform* t = GetTransform();
  t->SetPosition(t->Position() + MoveSpeed * (static_cast<float>(engine::Time::FixedDeltaTime()) * Power));
}

void TaiYangShenFire::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  if (other->CompareTag("DestoryObj")) {
    // Cleared before pooling, or the next user of this object would see it drift off before
    // Launch.
    flying_ = false;
    BackToPool();
    return;
  }
  if (!other->CompareTag(GameTags::Ship)) return;
  // The collider is switched off below; a second boat collider in the same step is the same hit.
  if (engine::CircleCollider2D* c = m_circleCollider2D.Get(); c && !c->IsEnabledSelf()) return;
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("fire_hit_boat", 1, 1, false);
  flying_ = false;
  DaPaoShipScript* boat = other->GetComponentInParent<DaPaoShipScript>();
  if (boat) boat->OnHit();
  engine::Transform* t = GetTransform();
  if (engine::GameObject* boom = SceneObjectPool::Instance().Spawn("boom_fire")) {
    boom->GetTransform()->SetPosition(t->Position());
    boom->GetTransform()->SetRotation(t->Rotation());
  }
  if (engine::SkeletonAnimation* anim = m_skeletonAnimation.Get()) anim->SetAnimation(0, "none", false);
  // An impulse is divided by the body's mass: a boat of mass 50 gains 0.5 units per second
  // downwards.
  if (boat)
    if (engine::Rigidbody2D* body = boat->ShipBody.Get()) body->AddForce({0, kHitImpulseY}, engine::ForceMode2D::Impulse);
  if (engine::CircleCollider2D* c = m_circleCollider2D.Get()) c->SetEnabled(false);
  // During this second the object stays active but shows "none", with its collider off and its
  // flight stopped.
  After(1, [this] { BackToPool(); });
}

void TaiYangShenFire::BackToPool() {
  // A fireball still in the pool (the DestoryObj return came first) stays there.
  if (!GetGameObject()->ActiveSelf()) return;
  SceneObjectPool::Instance().Despawn(GetGameObject());
}

ENGINE_REGISTER_COMPONENT(TaiYangShenFire)

}  // namespace game
