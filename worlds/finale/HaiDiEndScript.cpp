/*
 * Stages the chest's appearance as a routine: StartAppear launches it once, it shows the light
 * column, waits, swaps the column for the chest and then hands over to the base class through
 * StartChest. The chest's sound runs on a separate timer beside the routine.
 */
#include "worlds/finale/HaiDiEndScript.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

namespace {
void PlayOnce(const char* name) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(name, false, 1, 1, nullptr, false);
}
}  // namespace

void HaiDiEndScript::Reflect(engine::TypeBuilder<HaiDiEndScript>& t) {
  // The second field exposes the inherited skeletonAnimation under this scene's own name; the cast
  // turns the base-class member pointer into one of HaiDiEndScript, the type the other fields
  // have.
  t.Field("skeletonAnimation_BaoXiangChuXian", &HaiDiEndScript::skeletonAnimation_BaoXiangChuXian)
      .Field("skeletonAnimation_BaoXiang1",
             static_cast<engine::Ref<engine::SkeletonAnimation> HaiDiEndScript::*>(&TreasureChestFinale::skeletonAnimation))
      .Field("boxCollider2D", &HaiDiEndScript::boxCollider2D)
      .Method("StartAppear", &HaiDiEndScript::StartAppear);
}

const TreasureChestFinale::Timing& HaiDiEndScript::GetTiming() const {
  static constexpr Timing t{7, 1.33f, "treasure_click", 0.667f, 1, 0.833f, "3_jieshu"};
  return t;
}

void HaiDiEndScript::StartAppear() {
  // The flag is never cleared, so a second call cannot start a parallel routine.
  if (appearing_) return;
  appearing_ = true;
  StartRoutine(AppearRoutine());
}

engine::Routine HaiDiEndScript::AppearRoutine() {
  if (engine::SkeletonAnimation* column = skeletonAnimation_BaoXiangChuXian.Get()) column->SetAnimation(0, "yanshi", false);
  PlayOnce("light_column_appear");
  // After does not suspend the routine, so this sound at 0.7 s falls inside the 1 s wait below.
  After(kChestSoundAfter, [] { PlayOnce("treasure_box_appear"); });
  co_await engine::WaitForSeconds(kChestAfter);
  if (engine::GameObject* chest = ChestObject()) chest->SetActive(true);
  else engine::Log::Errorf("HaiDiEndScript \"{}\": skeletonAnimation_BaoXiang1 is not set; no chest appears", Name());
  // The column is looked up again because it may have gone during the wait.
  if (engine::SkeletonAnimation* column = skeletonAnimation_BaoXiangChuXian.Get()) column->GetGameObject()->SetActive(false);
  StartSparkle();
  if (engine::BoxCollider2D* box = boxCollider2D.Get()) box->SetEnabled(true);
  if (FirstArrival()) StartChest(kOpenAfter);
}

ENGINE_REGISTER_COMPONENT(HaiDiEndScript)

}  // namespace game
