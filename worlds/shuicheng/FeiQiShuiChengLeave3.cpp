/*
 * Runs a stage whose two locks both silence the same cannon when grabbed. The collapse has two
 * separate steps registered by name: SetPaoLayer loosens the top plank and the cannon, while
 * BreakAll frees the planks and hands over. Each has its own Once key, so neither uses up the
 * other.
 */
#include "worlds/shuicheng/FeiQiShuiChengLeave3.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "worlds/towers/TiePaoScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengLeave3)

void FeiQiShuiChengLeave3::Reflect(engine::TypeBuilder<FeiQiShuiChengLeave3>& t) {
  t.Field("Lock1", &FeiQiShuiChengLeave3::Lock1)
      .Field("Lock2", &FeiQiShuiChengLeave3::Lock2)
      .Field("Pao", &FeiQiShuiChengLeave3::Pao)
      .Field("tiePaoScript", &FeiQiShuiChengLeave3::tiePaoScript)
      .Field("MuTiao1", &FeiQiShuiChengLeave3::MuTiao1)
      .Field("MuTiao2", &FeiQiShuiChengLeave3::MuTiao2)
      .Field("MuTiao3", &FeiQiShuiChengLeave3::MuTiao3)
      .Field("MuTiao4", &FeiQiShuiChengLeave3::MuTiao4);
  t.Method("BreakAll", &FeiQiShuiChengLeave3::BreakAll).Method("SetPaoLayer", &FeiQiShuiChengLeave3::SetPaoLayer);
}

void FeiQiShuiChengLeave3::StartLeave() {
  if (!Begin()) return;
  BindLockTap(Lock1, [this] { CannonDeath(tiePaoScript.Get()); });
  BindLockTap(Lock2, [this] { CannonDeath(tiePaoScript.Get()); });
  BindCannonTap(Pao, tiePaoScript.Get());
  CannonIdle(tiePaoScript.Get());
}

void FeiQiShuiChengLeave3::BreakAll() {
  if (!Once("BreakAll")) return;
  Free(MuTiao1.Get());
  Free(MuTiao2.Get());
  Free(MuTiao3.Get());
  Free(MuTiao4.Get());
  Impulse(MuTiao4.Get(), {-100, 20});
  HandOver(true);
}

void FeiQiShuiChengLeave3::SetPaoLayer() {
  if (!Once("SetPaoLayer")) return;
  // Plank and cannon are checked separately, so losing one does not stop the other from dropping.
  if (engine::Rigidbody2D* top = MuTiao4.Get()) {
    // Rotation has to be released before the torque, or the torque would have nothing to turn.
    LetTurn(top);
    top->AddTorque(-10);
  }
  if (engine::GameObject* pao = Pao.Get()) {
    // The layer changes before the body is freed, so the cannon is already on it when it starts to
    // fall.
    pao->SetLayer(kTargetedCannonLayer);
    Free(pao->GetComponent<engine::Rigidbody2D>());
  }
}

}  // namespace game
