/*
 * Lowers the chest's platform before the chest itself starts. Arrive calls StartChestDrop, which
 * frees the platform and sets Check; while Check is set, Update turns the gears and watches the
 * platform's height, then stops the sound, calls EndLeave and freezes the platform.
 */
#include "worlds/finale/FeiQiShuiChengLeave10.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

using engine::RigidbodyConstraints2D;

void FeiQiShuiChengLeave10::Reflect(engine::TypeBuilder<FeiQiShuiChengLeave10>& t) {
  t.Field("ChiLun1", &FeiQiShuiChengLeave10::ChiLun1)
      .Field("ChiLun2", &FeiQiShuiChengLeave10::ChiLun2)
      .Field("ChiLun3", &FeiQiShuiChengLeave10::ChiLun3)
      .Field("MovePos", &FeiQiShuiChengLeave10::MovePos)
      .Field("Check", &FeiQiShuiChengLeave10::Check)
      .Method("StartLeave", &FeiQiShuiChengLeave10::StartLeave)
      .Method("EndLeave", &FeiQiShuiChengLeave10::EndLeave);
}

const TreasureChestFinale::Timing& FeiQiShuiChengLeave10::GetTiming() const {
  static constexpr Timing t{7, 1, "treasure_chest_open_lv6", 0.8f, 1.36f, 0.6f, "3_jieshu"};
  return t;
}

void FeiQiShuiChengLeave10::StartChestDrop() {
  engine::Rigidbody2D* platform = MovePos.Get();
  // Without a platform Check stays false, so neither gears nor sound start and the chest sequence
  // begins at once.
  if (!platform) {
    engine::Log::Errorf("FeiQiShuiChengLeave10 \"{}\": MovePos is not set; the chest starts where it is", Name());
    EndLeave();
    return;
  }
  // Position Y is the one constraint left out, which lets the body move down but not sideways or
  // round.
  platform->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
  Check = true;
}

void FeiQiShuiChengLeave10::Update() {
  if (!Check) return;
  // Scaled by frame time: a frame of 0.02 s adds 1 degree. One shared angle keeps the three gears
  // in step.
  angle_ += kGearSpeed * static_cast<float>(engine::Time::DeltaTime());
  for (const auto* gear : {&ChiLun1, &ChiLun2, &ChiLun3})
    if (engine::GameObject* g = gear->Get()) g->GetTransform()->SetLocalEulerAngles({0, 0, angle_});
  MgrAudio* audio = App::GetMgrAudio();
  // Update runs every frame, so the flag limits the sound to a single start.
  if (!gearSound_) {
    gearSound_ = true;
    if (audio) audio->PlayAudio("gear_treasure", true, 1, 1, nullptr, false);
  }
  engine::Rigidbody2D* platform = MovePos.Get();
  // A height of exactly 24 still counts as falling. A platform that has disappeared counts as
  // down, so the finale cannot wait on it forever.
  if (platform && platform->GetTransform()->LocalPosition().y >= kStopBelowY) return;
  if (audio) audio->StopAudio("gear_treasure", 0, false);
  Check = false;
  EndLeave();
  if (platform) platform->SetConstraints(RigidbodyConstraints2D::FreezeAll);
}

void FeiQiShuiChengLeave10::EndLeave() {
  if (!FirstArrival()) return;
  StartSparkle();
  StartChest(kOpenAfter);
}

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengLeave10)

}  // namespace game
