/*
 * Runs a statue that alternates between waiting and spitting pooled birds, together with the two
 * projectiles that can hit the boat. SetPaoState is the statue's entry: idel arms a wait, fire
 * starts a chain of delayed steps, and the chain returns to idel by itself. The delayed steps are
 * not cancelled when the state changes; they read m_paoState when they run and do nothing if it
 * has moved on. Bird and shell switch off their own collider on contact, so a pooled one needs
 * Launch or Rearm before it can hit again.
 */
#include "worlds/towers/FangYuShiZhuScript.h"

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "core/SceneObjectPool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/paths/MyPathMove.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "gameplay/ship/PenHuoShipScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FangYuShiZhuScript)
ENGINE_REGISTER_COMPONENT(FeiNiaoScript)
ENGINE_REGISTER_COMPONENT(ShiZhuPaoDanScript)

void FangYuShiZhuScript::Reflect(engine::TypeBuilder<FangYuShiZhuScript>& t) {
  t.Field("skeletonAnimation_ShiZhu", &FangYuShiZhuScript::skeletonAnimation_ShiZhu)
      .Field("foce", &FangYuShiZhuScript::foce)
      .Field("waitTime", &FangYuShiZhuScript::waitTime)
      .Field("myPathMove1", &FangYuShiZhuScript::myPathMove1)
      .Field("myPathMove2", &FangYuShiZhuScript::myPathMove2)
      .Field("myPathMove3", &FangYuShiZhuScript::myPathMove3)
      .Field("startPos1", &FangYuShiZhuScript::startPos1)
      .Field("startPos2", &FangYuShiZhuScript::startPos2)
      .Field("startPos3", &FangYuShiZhuScript::startPos3)
      .Field("m_paoState", &FangYuShiZhuScript::m_paoState);
  t.Method("SetPaoState", &FangYuShiZhuScript::SetPaoStateNumber);
}

// Setting the current state again is ignored, so a repeated idel does not arm a second wait.
// States other than idel and fire are just stored, which is enough to stop the cycle because the
// pending steps check for them.
void FangYuShiZhuScript::SetPaoState(PaoState s) {
  if (s == m_paoState) return;
  // Stored before Fire runs, since the steps it schedules compare against this value.
  m_paoState = s;
  if (s == PaoState::idel) {
    if (engine::SkeletonAnimation* a = skeletonAnimation_ShiZhu.Get()) a->SetAnimation(0, "idle", true);
    AttackStep(this, waitTime, [this] { OnWaitTimeout(); });
  } else if (s == PaoState::fire) {
    Fire();
  }
}

void FangYuShiZhuScript::OnWaitTimeout() {
  // Drawn here for the next wait; the one that just ended used the old value. With waitTime 4 the
  // first shout comes after 4 s, and a draw of 7 makes the following wait 7 s.
  waitTime = static_cast<float>(RandomInclusive(6, 9));
  if (m_paoState == PaoState::idel) SetPaoState(PaoState::fire);
}

// One attack lasts 1 s: the shout at 0, the bird at 0.2 s, and the return to idel 0.8 s after
// that. The next wait starts only then.
void FangYuShiZhuScript::Fire() {
  if (engine::SkeletonAnimation* a = skeletonAnimation_ShiZhu.Get()) a->SetAnimation(0, "attack", false);
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("crow_shout" + std::to_string(RandomInclusive(1, 3)), 1, 1, false);
  AttackStep(this, 0.2f, [this] { SpitBird(); });
}

void FangYuShiZhuScript::SpitBird() {
  // A statue switched to another state during the 0.2 s since the shout spits nothing and
  // schedules no return to idel.
  if (m_paoState != PaoState::fire) return;
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("statue_spit_stone1", 1, 1, false);
  engine::GameObject* bird = SceneObjectPool::Instance().Spawn("feiniao");
  if (bird) {
    FeiNiaoScript* script = bird->GetComponent<FeiNiaoScript>();
    // A bird that hit the boat went back to the pool with its collider off and its hit animation
    // set; Launch undoes both.
    if (script) script->Launch();
    // One draw picks both start and path, so a bird from startPos2 flies myPathMove2.
    const int k = RandomInclusive(1, 3);
    engine::GameObject* start = (k == 1 ? startPos1 : k == 2 ? startPos2 : startPos3).Get();
    MyPathMove* path = (k == 1 ? myPathMove1 : k == 2 ? myPathMove2 : myPathMove3).Get();
    engine::Transform* tr = bird->GetTransform();
    if (start) tr->SetParent(start->GetTransform(), true);
    tr->SetPositionAndRotation({0, 0, 0}, engine::Quaternion::Identity());
    // The bird keeps the handle so that Burst can end the flight early. The tween is created after
    // parenting and the pose reset, so it does not begin from where the last flight ended.
    if (path && script) script->m_tween = path->CreatePathTween(tr);
  }
  // The bird's cry is the bird's, not the statue's: it still sounds when the statue falls first.
  if (MgrTool* tool = App::GetMgrTool())
    tool->DelayCall(1.5f, [] {
      if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("click_yelleowduck", false, 1, 1, nullptr, false);
    });
  // The state is tested again so that a change made during these 0.8 s is not overwritten with
  // idel.
  AttackStep(this, 0.8f, [this] {
    if (m_paoState == PaoState::fire) SetPaoState(PaoState::idel);
  });
}

// ---------------------------------------------------------------- the bird

void FeiNiaoScript::Reflect(engine::TypeBuilder<FeiNiaoScript>& t) {
  t.Field("skeletonAnimation", &FeiNiaoScript::skeletonAnimation).Field("circleCollider2D", &FeiNiaoScript::circleCollider2D);
  t.Method("Launch", &FeiNiaoScript::Launch);
}

void FeiNiaoScript::Launch() {
  if (engine::CircleCollider2D* c = circleCollider2D.Get()) c->SetEnabled(true);
  if (engine::SkeletonAnimation* a = skeletonAnimation.Get()) a->SetAnimation(0, "feixing", true);
}

void FeiNiaoScript::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->GetGameObject()->CompareTag("Ship")) return;
  // Switched off at the first contact, so one bird does not strike the boat again while its hit
  // animation plays.
  if (engine::CircleCollider2D* c = circleCollider2D.Get()) c->SetEnabled(false);
  if (PenHuoShipScript* boat = other->GetGameObject()->GetComponentInParent<PenHuoShipScript>()) boat->OnHit();
  if (engine::SkeletonAnimation* a = skeletonAnimation.Get()) a->SetAnimation(0, "jizhong", false);
  After(0.05f, [this] { Burst(); });
  // Both delays count from the contact: the burst comes at 0.05 s and the bird returns to the pool
  // at 1.133 s, leaving about 1.08 s for the rest of the animation.
  After(1.133f, [this] { SceneObjectPool::Instance().Despawn(GetGameObject()); });
}

void FeiNiaoScript::Burst() {
  if (engine::GameObject* boom = SceneObjectPool::Instance().Spawn("boom_feiniao"))
    boom->GetTransform()->SetPositionAndRotation(GetTransform()->Position(), GetTransform()->Rotation());
  // Until here the bird still moves along its path. The effect has already taken the bird's pose,
  // and killing the tween leaves the bird at that spot.
  if (m_tween.IsActive()) m_tween.Kill();
}

// ---------------------------------------------------------------- the stone shell

void ShiZhuPaoDanScript::Reflect(engine::TypeBuilder<ShiZhuPaoDanScript>& t) {
  t.Field("PaoDanObj", &ShiZhuPaoDanScript::PaoDanObj)
      .Field("skeletonAnimation", &ShiZhuPaoDanScript::skeletonAnimation)
      .Field("circleCollider2", &ShiZhuPaoDanScript::circleCollider2)
      .Field("m_rigidbody2D", &ShiZhuPaoDanScript::m_rigidbody2D);
  t.Method("Rearm", &ShiZhuPaoDanScript::Rearm);
}

void ShiZhuPaoDanScript::Awake() {
  // The collision may happen on a separate child body; without PaoDanObj the component listens on
  // its own object. Either way it is the component's own object that is despawned.
  engine::GameObject* watched = PaoDanObj ? PaoDanObj.Get() : GetGameObject();
  if (Collider2DEvent* relay = Collider2DEvent::Get(watched)) relay->Event_ColliderEnter2D.Add(this, &ShiZhuPaoDanScript::OnContact);
}

void ShiZhuPaoDanScript::OnContact(engine::GameObject*, const engine::Collision2D& c) {
  engine::Collider2D* other = c.Collider();
  if (!other || !other->GetGameObject()->CompareTag("Ship")) return;
  if (PenHuoShipScript* boat = other->GetGameObject()->GetComponentInParent<PenHuoShipScript>()) boat->OnHit();
  if (engine::CircleCollider2D* col = circleCollider2.Get()) col->SetEnabled(false);
  // A static body no longer falls or gets pushed, so the explosion plays where the shell struck.
  if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetBodyType(engine::RigidbodyType2D::Static);
  if (engine::SkeletonAnimation* a = skeletonAnimation.Get()) a->SetAnimation(0, "baozha", false);
  After(0.7f, [this] { SceneObjectPool::Instance().Despawn(GetGameObject()); });
}

// Reverses the two changes OnContact makes to collider and body. It must run before a used shell
// is fired again, or the shell would hang still and touch nothing.
void ShiZhuPaoDanScript::Rearm() {
  if (engine::CircleCollider2D* col = circleCollider2.Get()) col->SetEnabled(true);
  if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

}  // namespace game
