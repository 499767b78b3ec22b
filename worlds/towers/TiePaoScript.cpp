/*
 * Runs the cannon as a chain of timed steps: idel starts a wait, the wait ends in the firing
 * animation, a later step launches the shell, and a last one sets idel again, which starts the
 * next wait. Nothing here cancels a scheduled step, so each one tests m_paoState when it runs and
 * that test is what stops a cannon switched off meanwhile. Shells come from a pool, so Init must
 * renew their state for every shot, and a hit on the boat sends them back. The random and timing
 * helpers declared in PaoState.h are defined here too.
 */
#include "worlds/towers/TiePaoScript.h"

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "core/SceneObjectPool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "gameplay/ship/JiXieChuanScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TiePaoScript)
ENGINE_REGISTER_COMPONENT(TiePaoPaoDanScript)

int RandomInclusive(int lo, int hi) { return engine::Random::Range(lo, hi + 1); }

// With no tool manager the step is dropped without a word, and the chain that asked for it ends
// there.
void AttackStep(engine::Component* tower, float seconds, std::function<void()> step) {
  if (MgrTool* tool = App::GetMgrTool()) tool->After(seconds, tower, std::move(step));
}

void TiePaoScript::Reflect(engine::TypeBuilder<TiePaoScript>& t) {
  t.Field("gameObjectTargetPos", &TiePaoScript::gameObjectTargetPos)
      .Field("skeletonAnimation_TiePao", &TiePaoScript::skeletonAnimation_TiePao)
      .Field("GunPos", &TiePaoScript::GunPos)
      .Field("foce", &TiePaoScript::foce)
      .Field("waitTime", &TiePaoScript::waitTime)
      .Field("m_paoState", &TiePaoScript::m_paoState);
  // The name "SetPaoState" leads to the int version, so a caller by name passes a number: 1
  // switches the cannon on, 3 switches it off.
  t.Method("SetPaoState", &TiePaoScript::SetPaoStateNumber).Method("Death", &TiePaoScript::Death);
}

void TiePaoScript::SetPaoState(PaoState s) {
  // Asking for idel twice must not start a second wait beside the first.
  if (s == m_paoState) return;
  if (s == PaoState::idel) {
    // With waitTime 4 the animation starts at 4 s, the shell leaves at 4.55 s and idel returns at
    // 5.75 s. If FireSoon drew 7, the next animation starts at 12.75 s.
    AttackStep(this, waitTime, [this] { FireSoon(); });
  } else if (s == PaoState::fire) {
    m_paoState = s;  // the attack's timed steps test for fire
    Fire();
    return;
  }
  m_paoState = s;
}

void TiePaoScript::FireSoon() {
  waitTime = static_cast<float>(RandomInclusive(6, 9));
  // The cannon may have been switched off during the wait; then the chain ends here.
  if (m_paoState == PaoState::idel) SetPaoState(PaoState::fire);
}

void TiePaoScript::Fire() {
  if (engine::SkeletonAnimation* a = skeletonAnimation_TiePao.Get()) a->SetAnimation(0, "fashe", false);
  if (MgrAudio* audio = App::GetMgrAudio())
    audio->PlayAudio("lv6_cannon_shoot" + std::to_string(RandomInclusive(1, 2)), false, 1, 1, nullptr, false);
  AttackStep(this, 0.55f, [this] { ShootShell(); });
}

void TiePaoScript::ShootShell() {
  // A cannon switched off within the 0.55 s launches nothing and schedules no return to idle.
  if (m_paoState != PaoState::fire) return;
  if (engine::GameObject* shell = SceneObjectPool::Instance().Spawn("paodan_zhangyu")) {
    if (engine::GameObject* muzzle = GunPos.Get())
      shell->GetTransform()->SetPositionAndRotation(muzzle->GetTransform()->Position(), muzzle->GetTransform()->Rotation());
    // Init comes before the impulse because it makes the shell's body dynamic; a body that is not
    // dynamic does not take an impulse.
    if (TiePaoPaoDanScript* s = shell->GetComponent<TiePaoPaoDanScript>()) s->Init();
    if (engine::Rigidbody2D* body = shell->GetComponent<engine::Rigidbody2D>()) body->AddForce(foce, engine::ForceMode2D::Impulse);
  }
  // Scheduled even when the pool gave no shell, so the cannon keeps its rhythm.
  AttackStep(this, 1.2f, [this] { BackToIdle(); });
}

void TiePaoScript::BackToIdle() {
  // The idle pose returns even if the cannon was switched off after the shot; only the state stays
  // at death.
  if (engine::SkeletonAnimation* a = skeletonAnimation_TiePao.Get()) a->SetAnimation(0, "idle", false);
  if (m_paoState != PaoState::death) SetPaoState(PaoState::idel);
}

// ---------------------------------------------------------------- the octopus shell

void TiePaoPaoDanScript::Reflect(engine::TypeBuilder<TiePaoPaoDanScript>& t) {
  t.Field("m_rigidbody2D", &TiePaoPaoDanScript::m_rigidbody2D)
      .Field("skeletonAnimation", &TiePaoPaoDanScript::skeletonAnimation)
      .Field("deal", &TiePaoPaoDanScript::deal);
  t.Method("Init", &TiePaoPaoDanScript::Init);
}

void TiePaoPaoDanScript::Awake() {
  // Subscribed here and not in Init, which runs for every shot and would add the handler again to
  // a reused shell.
  if (Collider2DEvent* relay = Collider2DEvent::Get(GetGameObject()))
    relay->Event_ColliderEnter2D.Add(this, &TiePaoPaoDanScript::OnContact);
}

void TiePaoPaoDanScript::Init() {
  if (engine::SkeletonAnimation* a = skeletonAnimation.Get()) {
    a->SetAnimation(0, "chixu", true);
    // Things sorted between 150 and 180 cover the shell for its first 0.2 s and lie behind it
    // afterwards.
    a->SetSortingOrder(150);
    After(0.2f, [this] {
      if (engine::SkeletonAnimation* s = skeletonAnimation.Get()) s->SetSortingOrder(180);
    });
  }
  // The last hit left this true; a reused shell would otherwise ignore the boat.
  deal = false;
  if (engine::Rigidbody2D* body = m_rigidbody2D.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void TiePaoPaoDanScript::OnContact(engine::GameObject*, const engine::Collision2D& c) {
  engine::Collider2D* other = c.Collider();
  // The tag is read from the touched collider's own object, while the boat's script is searched
  // for up its parents. Other contacts leave the shell in play.
  if (!other || deal || !other->GetGameObject()->CompareTag("Ship")) return;
  deal = true;
  if (JiXieChuanScript* boat = other->GetGameObject()->GetComponentInParent<JiXieChuanScript>()) boat->OnHit();
  // The burst copies the shell's place, so this comes before the shell goes back to the pool.
  if (engine::GameObject* boom = SceneObjectPool::Instance().Spawn("boom_zhangyu"))
    boom->GetTransform()->SetPositionAndRotation(GetTransform()->Position(), GetTransform()->Rotation());
  SceneObjectPool::Instance().Despawn(GetGameObject());
}

}  // namespace game
