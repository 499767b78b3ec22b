/*
 * Runs a stage with a single lock and no cannon: StartLeave binds the lock, and BreakAll drops the
 * plank and hands over.
 */
#include "worlds/shuicheng/FeiQiShuiChengLeave5.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengLeave5)

void FeiQiShuiChengLeave5::Reflect(engine::TypeBuilder<FeiQiShuiChengLeave5>& t) {
  t.Field("Lock1", &FeiQiShuiChengLeave5::Lock1).Field("MuTiao1", &FeiQiShuiChengLeave5::MuTiao1);
  t.Method("BreakAll", &FeiQiShuiChengLeave5::BreakAll);
}

void FeiQiShuiChengLeave5::StartLeave() {
  if (!Begin()) return;
  BindLockTap(Lock1);
}

void FeiQiShuiChengLeave5::BreakAll() {
  if (!Once("BreakAll")) return;
  // Placed after the guard, so a repeated call does not sound the chain again.
  Play("hammer_chain");
  Free(MuTiao1.Get());
  Impulse(MuTiao1.Get(), {-100, 20});
  HandOver(false);
}

}  // namespace game
