/*
 * Runs the scaffold stage in two halves joined by a short sail. BreakMuJia_Left disarms the arm
 * and waits for its onZhuZiBack event; OnSystemControl then sets move, FixedUpdate sails until
 * SailStep reports arrival, and Arrived opens the third lock. BreakMuJia_Right ends the stage.
 * BreakMuJia_Top is independent of that chain and only deals with the stone and the cannon.
 */
#include "worlds/shuicheng/FeiQiShuiChengLeave6.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "worlds/shuicheng/ZhuaShouScript.h"
#include "worlds/towers/TiePaoScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengLeave6)

void FeiQiShuiChengLeave6::Reflect(engine::TypeBuilder<FeiQiShuiChengLeave6>& t) {
  t.Field("Lock1", &FeiQiShuiChengLeave6::Lock1)
      .Field("Lock2", &FeiQiShuiChengLeave6::Lock2)
      .Field("Lock3", &FeiQiShuiChengLeave6::Lock3)
      .Field("Obj_Pao", &FeiQiShuiChengLeave6::Obj_Pao)
      .Field("PingTai1", &FeiQiShuiChengLeave6::PingTai1)
      .Field("PingTai2", &FeiQiShuiChengLeave6::PingTai2)
      .Field("ShiTou", &FeiQiShuiChengLeave6::ShiTou)
      .Field("ShangMu", &FeiQiShuiChengLeave6::ShangMu)
      .Field("ZhongMu", &FeiQiShuiChengLeave6::ZhongMu)
      .Field("SanJiaoJia", &FeiQiShuiChengLeave6::SanJiaoJia)
      .Field("Pao", &FeiQiShuiChengLeave6::Pao)
      .Field("tiePaoScript", &FeiQiShuiChengLeave6::tiePaoScript)
      .Field("targetPos", &FeiQiShuiChengLeave6::targetPos)
      .Field("move", &FeiQiShuiChengLeave6::move)
      .Field("hingeJoint2D", &FeiQiShuiChengLeave6::hingeJoint2D)
      .Field("boxCollider2D", &FeiQiShuiChengLeave6::boxCollider2D);
  t.Method("BreakMuJia_Left", &FeiQiShuiChengLeave6::BreakMuJia_Left)
      .Method("OnSystemControl", &FeiQiShuiChengLeave6::OnSystemControl)
      .Method("BreakMuJia_Top", &FeiQiShuiChengLeave6::BreakMuJia_Top)
      .Method("BreakMuJia_Right", &FeiQiShuiChengLeave6::BreakMuJia_Right)
      .Method("BreakAll", &FeiQiShuiChengLeave6::BreakAll);
}

void FeiQiShuiChengLeave6::StartLeave() {
  if (!Begin()) return;
  BindLockTap(Lock1, [this] { CannonDeath(tiePaoScript.Get()); });
  BindLockTap(Lock2, [this] { CannonDeath(tiePaoScript.Get()); }, [this] {
    if (engine::HingeJoint2D* h = hingeJoint2D.Get()) h->SetEnabled(false);
  });
  BindCannonTap(Obj_Pao, tiePaoScript.Get());
  CannonIdle(tiePaoScript.Get());
}

void FeiQiShuiChengLeave6::FreeCannonBody() {
  if (engine::Rigidbody2D* body = Pao.Get()) {
    // The mass is set first, so the cannon falls with its new weight from the start.
    body->SetMass(kFreedCannonMass);
    Free(body);
  }
}

void FeiQiShuiChengLeave6::BreakMuJia_Left() {
  if (!Once("BreakMuJia_Left")) return;
  Free(PingTai1.Get());
  Free(ShangMu.Get());
  // The cannon is freed here only while the stone still exists; if the stone is gone, its body is
  // left alone.
  if (ShiTou) {
    Free(ShiTou.Get());
    FreeCannonBody();
  }
  DisarmTool();
  // The boat must not move while the claw is still out, so the sail waits for this event.
  if (ZhuaShouScript* arm = zhuaShouScript.Get()) arm->onZhuZiBack.Add(this, &FeiQiShuiChengLeave6::OnSystemControl);
}

void FeiQiShuiChengLeave6::OnSystemControl() {
  // Unsubscribing first makes this a single response; later returns of the claw do not start
  // another sail.
  if (ZhuaShouScript* arm = zhuaShouScript.Get()) arm->onZhuZiBack.Remove(this, &FeiQiShuiChengLeave6::OnSystemControl);
  // The stage can end while the claw is on its way back, and a sail already under way must not be
  // started twice.
  if (move || Ended()) return;
  StartSail();
  move = true;
}

void FeiQiShuiChengLeave6::FixedUpdate() {
  // BreakMuJia_Top sets this timer to 2 s, which at a 0.02 s step gives about 100 pushes. It runs
  // down even if the stone is destroyed meanwhile.
  if (spinLeft_ > 0) {
    if (engine::Rigidbody2D* stone = ShiTou.Get()) stone->AddTorque(kStoneTorque);
    spinLeft_ -= static_cast<float>(engine::Time::FixedDeltaTime());
  }
  // SailStep is reached only while move is set, and clearing move before Arrived makes the arrival
  // happen once per sail.
  if (move && SailStep(targetPos.Get(), kPushForce)) {
    move = false;
    Arrived();
  }
}

void FeiQiShuiChengLeave6::Arrived() {
  ArmTool();
  if (engine::BoxCollider2D* c = boxCollider2D.Get()) c->SetEnabled(true);
  // The callback holds its own copy of the reference and tests it when it runs, because the lock
  // may be destroyed by then.
  engine::Ref<engine::GameObject> lock3 = Lock3;
  BindLockTap(Lock3, [lock3] {
    if (lock3)
      if (auto* c = lock3->GetComponent<engine::BoxCollider2D>()) c->SetEnabled(false);
  });
}

void FeiQiShuiChengLeave6::BreakMuJia_Top() {
  // The key guards only this method: BreakMuJia_Left may already have freed the same stone and
  // cannon, and the spin below is still added.
  if (!Once("BreakMuJia_Top")) return;
  Free(ShiTou.Get());
  CannonDeath(tiePaoScript.Get());
  FreeCannonBody();
  spinLeft_ = kStoneSpinSeconds;
}

void FeiQiShuiChengLeave6::BreakMuJia_Right() {
  if (!Once("BreakMuJia_Right")) return;
  Free(SanJiaoJia.Get());
  Free(PingTai2.Get());
  Free(ZhongMu.Get());
  HandOver(true);
}

// Breaks nothing and does not end the stage; it only disarms the arm. The hand-over is in
// BreakMuJia_Right.
void FeiQiShuiChengLeave6::BreakAll() { DisarmTool(); }

}  // namespace game
