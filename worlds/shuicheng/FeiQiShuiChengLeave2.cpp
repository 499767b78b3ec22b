/*
 * Runs a stage with two locks and a cannon, where the second lock needs its own tap handler
 * because its hinge must open whatever the arm is doing. StartLeave binds the taps and wakes the
 * cannon; BreakAll, registered by name, frees the planks and hands over.
 */
#include "worlds/shuicheng/FeiQiShuiChengLeave2.h"

#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "worlds/shuicheng/MuSuoScirpt.h"
#include "worlds/shuicheng/ShuiChengTaps.h"
#include "worlds/towers/TiePaoScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengLeave2)

void FeiQiShuiChengLeave2::Reflect(engine::TypeBuilder<FeiQiShuiChengLeave2>& t) {
  t.Field("Lock1", &FeiQiShuiChengLeave2::Lock1)
      .Field("Lock2", &FeiQiShuiChengLeave2::Lock2)
      .Field("Pao", &FeiQiShuiChengLeave2::Pao)
      .Field("tiePaoScript", &FeiQiShuiChengLeave2::tiePaoScript)
      .Field("MuTiao1", &FeiQiShuiChengLeave2::MuTiao1)
      .Field("MuTiao2", &FeiQiShuiChengLeave2::MuTiao2)
      .Field("MuTiao3", &FeiQiShuiChengLeave2::MuTiao3)
      .Field("MuTiao4", &FeiQiShuiChengLeave2::MuTiao4)
      .Field("hingeJoint2D", &FeiQiShuiChengLeave2::hingeJoint2D);
  t.Method("BreakAll", &FeiQiShuiChengLeave2::BreakAll);
}

void FeiQiShuiChengLeave2::StartLeave() {
  if (!Begin()) return;
  BindLockTap(Lock1);
  Tappable(Lock2.Get());
  shuicheng::OnTap(this, Lock2.Get(), [this] {
    // Done before TapLock is asked, so a refused tap still opens the hinge; a repeated tap just
    // sets the same state again.
    if (engine::HingeJoint2D* h = hingeJoint2D.Get()) h->SetEnabled(false);
    // Looked up again at tap time, as the lock may have been destroyed since the binding.
    engine::GameObject* lock = Lock2.Get();
    if (!lock) return;
    // Taps stop only once TapLock accepts; after a refusal the lock stays tappable for another
    // try.
    if (shuicheng::TapLock(zhuaShouScript.Get(), lock->GetComponent<MuSuoScirpt>(), [this] { CannonDeath(tiePaoScript.Get()); }))
      shuicheng::StopTaps(lock);
  }, "Lock2");
  BindCannonTap(Pao, tiePaoScript.Get());
  CannonIdle(tiePaoScript.Get());
}

void FeiQiShuiChengLeave2::BreakAll() {
  if (!Once("BreakAll")) return;
  Free(MuTiao1.Get());
  Free(MuTiao2.Get());
  Free(MuTiao3.Get());
  Free(MuTiao4.Get());
  Impulse(MuTiao4.Get(), {-100, 20});
  HandOver(true);
}

}  // namespace game
