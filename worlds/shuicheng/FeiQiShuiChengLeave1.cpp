/*
 * Runs a stage with one lock: StartLeave binds the taps after a delay, and BreakSuo1, registered
 * by name, drops the barrier and hands over.
 */
#include "worlds/shuicheng/FeiQiShuiChengLeave1.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "worlds/towers/TiePaoScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengLeave1)

void FeiQiShuiChengLeave1::Reflect(engine::TypeBuilder<FeiQiShuiChengLeave1>& t) {
  t.Field("Lock", &FeiQiShuiChengLeave1::Lock)
      .Field("Pao", &FeiQiShuiChengLeave1::Pao)
      .Field("tiePaoScript", &FeiQiShuiChengLeave1::tiePaoScript)
      .Field("MuTiao1", &FeiQiShuiChengLeave1::MuTiao1)
      .Field("MuTiao2", &FeiQiShuiChengLeave1::MuTiao2)
      .Field("MuTiao3", &FeiQiShuiChengLeave1::MuTiao3);
  t.Method("BreakSuo1", &FeiQiShuiChengLeave1::BreakSuo1);
}

void FeiQiShuiChengLeave1::StartLeave() {
  if (!Begin()) return;
  After(kTapsAfter, [this] {
    // BreakSuo1 does not wait for this delay, so the stage may already be over; binding then would
    // wake the cannon of a finished stage.
    if (Ended()) return;
    BindLockTap(Lock, [this] {
      CannonDeath(tiePaoScript.Get());
      HideHint();
    });
    BindCannonTap(Pao, tiePaoScript.Get());
    CannonIdle(tiePaoScript.Get());
  });
}

void FeiQiShuiChengLeave1::BreakSuo1() {
  if (!Once("BreakSuo1")) return;
  Free(MuTiao1.Get());
  Free(MuTiao2.Get());
  Free(MuTiao3.Get());
  // The push comes after the plank is freed, since a plank still held would not fly off.
  Impulse(MuTiao3.Get(), {-100, 20});
  HandOver(true);
}

}  // namespace game
