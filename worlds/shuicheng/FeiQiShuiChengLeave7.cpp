/*
 * Runs a stage whose first two locks may be torn out in either order. The first flag records
 * whether one has already gone: the earlier break clears it, and the later one calls
 * SailOnWhenHome, which waits for the claw and lets OnSystemControl start the sail. FixedUpdate
 * carries the boat to the second mark, where Arrived opens the third lock, and Zhua3Break ends the
 * stage after a delay.
 */
#include "worlds/shuicheng/FeiQiShuiChengLeave7.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "worlds/shuicheng/ShuiChengTaps.h"
#include "worlds/shuicheng/ZhuaShouScript.h"
#include "worlds/towers/TiePaoScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengLeave7)

void FeiQiShuiChengLeave7::Reflect(engine::TypeBuilder<FeiQiShuiChengLeave7>& t) {
  t.Field("physicMaterial", &FeiQiShuiChengLeave7::physicMaterial)
      .Field("boxCollider2D_TuoBan2", &FeiQiShuiChengLeave7::boxCollider2D_TuoBan2)
      .Field("Lock1", &FeiQiShuiChengLeave7::Lock1)
      .Field("Lock2", &FeiQiShuiChengLeave7::Lock2)
      .Field("Lock3", &FeiQiShuiChengLeave7::Lock3)
      .Field("obj_Pao1", &FeiQiShuiChengLeave7::obj_Pao1)
      .Field("obj_Pao2", &FeiQiShuiChengLeave7::obj_Pao2)
      .Field("PingTai1", &FeiQiShuiChengLeave7::PingTai1)
      .Field("PingTai2", &FeiQiShuiChengLeave7::PingTai2)
      .Field("Pao2", &FeiQiShuiChengLeave7::Pao2)
      .Field("tiePaoScript1", &FeiQiShuiChengLeave7::tiePaoScript1)
      .Field("tiePaoScript2", &FeiQiShuiChengLeave7::tiePaoScript2)
      .Field("first", &FeiQiShuiChengLeave7::first)
      .Field("hingeJoint2D_3", &FeiQiShuiChengLeave7::hingeJoint2D_3)
      .Field("targetPos", &FeiQiShuiChengLeave7::targetPos)
      .Field("move", &FeiQiShuiChengLeave7::move)
      .Field("boxCollider2D", &FeiQiShuiChengLeave7::boxCollider2D);
  t.Method("Zhua1Break", &FeiQiShuiChengLeave7::Zhua1Break)
      .Method("Zhua2Break", &FeiQiShuiChengLeave7::Zhua2Break)
      .Method("OnSystemControl", &FeiQiShuiChengLeave7::OnSystemControl)
      .Method("Zhua3Break", &FeiQiShuiChengLeave7::Zhua3Break);
}

void FeiQiShuiChengLeave7::StartLeave() {
  if (!Begin()) return;
  BindLockTap(Lock1, [this] {
    // The first cannon falls silent here only if the second is already in the death state;
    // otherwise grabbing this lock leaves both as they are.
    if (TiePaoScript* c2 = tiePaoScript2.Get(); c2 && c2->GetPaoState() == PaoState::death) CannonDeath(tiePaoScript1.Get());
  });
  BindLockTap(Lock2, [this] {
    // The deck's collider and the platform's body both get the material, each only if it still
    // exists.
    if (engine::BoxCollider2D* deck = boxCollider2D_TuoBan2.Get()) deck->SetSharedMaterial(physicMaterial);
    if (engine::Rigidbody2D* p = PingTai2.Get()) p->SetSharedMaterial(physicMaterial);
    // If Zhua1Break has already run, first is false and this grab silences both cannons; if this
    // lock is grabbed first, only the second cannon stops.
    if (!first) CannonDeath(tiePaoScript1.Get());
    CannonDeath(tiePaoScript2.Get());
  });
  BindCannonTap(obj_Pao1, tiePaoScript1.Get());
  BindCannonTap(obj_Pao2, tiePaoScript2.Get(), [this] {
    After(kKnockLayerAfter, [this] {
      // The cannon is looked up after the wait, since it may have been destroyed in between.
      if (engine::GameObject* pao = obj_Pao2.Get()) pao->SetLayer(shuicheng::kKnockedCannonLayer);
    });
  });
  CannonIdle(tiePaoScript1.Get());
  CannonIdle(tiePaoScript2.Get());
}

// Reached from whichever of Zhua1Break and Zhua2Break comes second. Each runs its body once, so
// the handler is added a single time.
void FeiQiShuiChengLeave7::SailOnWhenHome() {
  DisarmTool();
  if (ZhuaShouScript* arm = zhuaShouScript.Get()) arm->onZhuZiBack.Add(this, &FeiQiShuiChengLeave7::OnSystemControl);
}

void FeiQiShuiChengLeave7::Zhua1Break() {
  if (!Once("Zhua1Break")) return;
  Free(PingTai1.Get());
  if (first) first = false;
  else SailOnWhenHome();
}

void FeiQiShuiChengLeave7::Zhua2Break() {
  if (!Once("Zhua2Break")) return;
  // Only starts the timer; FixedUpdate applies the force. Its strength depends on whether this
  // lock went first or second.
  pushLeft_ = kShovePao2Seconds;
  if (first) {
    pushForce_ = kShoveFirst;
    first = false;
  } else {
    pushForce_ = kShoveSecond;
    SailOnWhenHome();
  }
}

void FeiQiShuiChengLeave7::OnSystemControl() {
  // Removed before the checks, so the handler goes away even when the sail is refused.
  if (ZhuaShouScript* arm = zhuaShouScript.Get()) arm->onZhuZiBack.Remove(this, &FeiQiShuiChengLeave7::OnSystemControl);
  if (move || Ended()) return;
  StartSail();
  move = true;
}

void FeiQiShuiChengLeave7::FixedUpdate() {
  // The shove is sideways only and repeats each physics step until the time is used up, whether or
  // not the cannon still exists.
  if (pushLeft_ > 0) {
    if (engine::Rigidbody2D* p = Pao2.Get()) p->AddForce({pushForce_, 0});
    pushLeft_ -= static_cast<float>(engine::Time::FixedDeltaTime());
  }
  if (move && SailStep(targetPos.Get(), kPushForce)) {
    // Cleared before Arrived, so the arm is not armed and the lock not bound again on the next
    // step.
    move = false;
    Arrived();
  }
}

void FeiQiShuiChengLeave7::Arrived() {
  // SailOnWhenHome disarmed the arm for the trip, so it has to be armed again before the third
  // lock is of use.
  ArmTool();
  if (engine::BoxCollider2D* c = boxCollider2D.Get()) c->SetEnabled(true);
  BindLockTap(Lock3);
}

void FeiQiShuiChengLeave7::Zhua3Break() {
  if (!Once("Zhua3Break")) return;
  if (engine::HingeJoint2D* h = hingeJoint2D_3.Get()) h->SetEnabled(false);
  // The hinge opens at once but the hand-over waits, which leaves the released part time to swing
  // before the stage ends.
  After(kEndAfter, [this] { HandOver(true); });
}

}  // namespace game
