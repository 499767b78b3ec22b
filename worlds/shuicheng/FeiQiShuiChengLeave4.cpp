/*
 * Brings one plank down in two steps counted by the first flag. Either lock's callback runs
 * LockTargeted, which prepares the plank; SetPaoLayer then tips it on its first call and goes on
 * to BreakAll on the next.
 */
#include "worlds/shuicheng/FeiQiShuiChengLeave4.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "worlds/towers/TiePaoScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengLeave4)

void FeiQiShuiChengLeave4::Reflect(engine::TypeBuilder<FeiQiShuiChengLeave4>& t) {
  t.Field("physicMaterial", &FeiQiShuiChengLeave4::physicMaterial)
      .Field("Lock1", &FeiQiShuiChengLeave4::Lock1)
      .Field("Lock2", &FeiQiShuiChengLeave4::Lock2)
      .Field("Pao", &FeiQiShuiChengLeave4::Pao)
      .Field("tiePaoScript", &FeiQiShuiChengLeave4::tiePaoScript)
      .Field("MuTiao1", &FeiQiShuiChengLeave4::MuTiao1)
      .Field("first", &FeiQiShuiChengLeave4::first);
  t.Method("BreakAll", &FeiQiShuiChengLeave4::BreakAll).Method("SetPaoLayer", &FeiQiShuiChengLeave4::SetPaoLayer);
}

void FeiQiShuiChengLeave4::StartLeave() {
  if (!Begin()) return;
  BindLockTap(Lock1, [this] { LockTargeted(); });
  BindLockTap(Lock2, [this] { LockTargeted(); });
  BindCannonTap(Pao, tiePaoScript.Get());
  CannonIdle(tiePaoScript.Get());
}

void FeiQiShuiChengLeave4::LockTargeted() {
  CannonDeath(tiePaoScript.Get());
  if (engine::Rigidbody2D* plank = MuTiao1.Get()) plank->SetSharedMaterial(physicMaterial);
}

void FeiQiShuiChengLeave4::SetPaoLayer() {
  // There is no Once guard here because two calls are expected. Call one clears the flag and tips
  // the plank, call two ends the stage, and a third is stopped by the guard in BreakAll.
  if (!first) {
    BreakAll();
    return;
  }
  first = false;
  LetTurn(MuTiao1.Get());
  // The callback captures nothing, so the crack does not depend on the state of the stage.
  After(kCrackAfter, [] { Play("wood_crach1"); });
}

void FeiQiShuiChengLeave4::BreakAll() {
  // Also registered by name, so it can end the stage directly without the tipping step.
  if (!Once("BreakAll")) return;
  Free(MuTiao1.Get());
  Impulse(MuTiao1.Get(), {-100, 20});
  HandOver(true);
}

}  // namespace game
