/*
 * Defines what is special to each of the seven cave stages, on top of shared stage steps such as
 * End, Collect, Drop and TowerDeath. An EndLeave normally calls End first and goes on only if it
 * returns true, so a repeated end gives no second reward. Stage 3 needs another order, and stage 5
 * changes only a timing. Stages 4 and 6 also have a Death step apart from the end, and stage 7
 * waits for three gems and leads on to the finale.
 */
#include "worlds/dongxue/HaiShangDongXueLeaves.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "worlds/dongxue/HaiShangDongXueDiaoLuo.h"
#include "worlds/dongxue/HaiShangDongXueShouJi.h"
#include "worlds/finale/HaiShangDongXueLeave8.h"

namespace game {

// ---------------------------------------------------------------- stage 1

void HaiShangDongXueLeave1::Reflect(engine::TypeBuilder<HaiShangDongXueLeave1>& t) {
  t.Field("haiShangDongXueShouJi", &HaiShangDongXueLeave1::haiShangDongXueShouJi);
  t.Method("CloseFinger", &HaiShangDongXueLeave1::CloseFinger);
}

HaiShangDongXueLeave1::HaiShangDongXueLeave1() {
  // Only stage 1 sets its own arm and hand-back delays here; they belong in the constructor so
  // that they are in place before the stage runs.
  timing.armAfter = kArmAfter;
  timing.handBackAfter = kHandBackAfter;
}

// Takes the hint down while the stage goes on; it does not count as an end.
void HaiShangDongXueLeave1::CloseFinger() { HideHint(); }

void HaiShangDongXueLeave1::EndLeave() {
  if (!End()) return;  // End() hides the hint as well: a stage solved without CloseFinger keeps none up
  Collect(haiShangDongXueShouJi);
}

// ---------------------------------------------------------------- stage 2

void HaiShangDongXueLeave2::Reflect(engine::TypeBuilder<HaiShangDongXueLeave2>& t) {
  t.Field("haiShangDongXueShouJi1", &HaiShangDongXueLeave2::haiShangDongXueShouJi1)
      .Field("haiShangDongXueShouJi2", &HaiShangDongXueLeave2::haiShangDongXueShouJi2);
}

void HaiShangDongXueLeave2::EndLeave() {
  // The guard stands before both Collect calls, so a second EndLeave collects neither piece again.
  if (!End()) return;
  Collect(haiShangDongXueShouJi1);
  Collect(haiShangDongXueShouJi2, 0.5f);
}

// ---------------------------------------------------------------- stage 3

void HaiShangDongXueLeave3::Reflect(engine::TypeBuilder<HaiShangDongXueLeave3>& t) {
  t.Field("haiShangDongXueShouJi1", &HaiShangDongXueLeave3::haiShangDongXueShouJi1)
      .Field("haiShangDongXueShouJi2", &HaiShangDongXueLeave3::haiShangDongXueShouJi2);
}

void HaiShangDongXueLeave3::EndLeave() {
  // The other stages let End() refuse a repeat, but here TowerDeath and the HitEnd timer come
  // before End(). The test must therefore come first, or a repeat would run both again.
  if (Ended()) {
    End();  // logs the repeat
    return;
  }
  TowerDeath();
  // Scheduled before End()'s hand-back at the same second, so the boat's hit ends first.
  After(1, [this] { HitEnd(); });
  End();
  Collect(haiShangDongXueShouJi1);
  Collect(haiShangDongXueShouJi2, 0.5f);
}

// ---------------------------------------------------------------- stage 4

void HaiShangDongXueLeave4::Reflect(engine::TypeBuilder<HaiShangDongXueLeave4>& t) {
  t.Field("haiShangDongXueShouJi", &HaiShangDongXueLeave4::haiShangDongXueShouJi)
      .Field("haiShangDongXueDiaoLuo", &HaiShangDongXueLeave4::haiShangDongXueDiaoLuo);
  t.Method("Death", &HaiShangDongXueLeave4::Death);
}

// The tower can die before the stage ends. Once("Death") lets only the first call through, so a
// repeat schedules no second HitEnd.
void HaiShangDongXueLeave4::Death() {
  if (!Once("Death")) return;
  TowerDeath();
  After(1, [this] { HitEnd(); });
}

void HaiShangDongXueLeave4::EndLeave() {
  if (!End()) return;
  // Called here as well as in Death, so the tower also dies in a stage that ends without a Death
  // call. This path schedules no HitEnd of its own.
  TowerDeath();
  Collect(haiShangDongXueShouJi);
  Drop(haiShangDongXueDiaoLuo);
}

// ---------------------------------------------------------------- stage 5

HaiShangDongXueLeave5::HaiShangDongXueLeave5() { timing.removeAfter = 0; }

// ---------------------------------------------------------------- stage 6

void HaiShangDongXueLeave6::Reflect(engine::TypeBuilder<HaiShangDongXueLeave6>& t) {
  t.Field("haiShangDongXueShouJi1", &HaiShangDongXueLeave6::haiShangDongXueShouJi1)
      .Field("haiShangDongXueShouJi2", &HaiShangDongXueLeave6::haiShangDongXueShouJi2)
      .Field("haiShangDongXueShouJi3", &HaiShangDongXueLeave6::haiShangDongXueShouJi3)
      .Field("haiShangDongXueDiaoLuo1", &HaiShangDongXueLeave6::haiShangDongXueDiaoLuo1)
      .Field("haiShangDongXueDiaoLuo2", &HaiShangDongXueLeave6::haiShangDongXueDiaoLuo2);
  t.Method("Death", &HaiShangDongXueLeave6::Death);
}

// Works as in stage 4: the tower dies now and the hit ends 1 s later, while the rewards and
// falling blocks wait for EndLeave.
void HaiShangDongXueLeave6::Death() {
  if (!Once("Death")) return;
  TowerDeath();
  After(1, [this] { HitEnd(); });
}

void HaiShangDongXueLeave6::EndLeave() {
  // Keeps the three pieces and both blocks to the first end.
  if (!End()) return;
  TowerDeath();
  Collect(haiShangDongXueShouJi1);
  Collect(haiShangDongXueShouJi2, 0.3f);
  Collect(haiShangDongXueShouJi3, 0.6f);
  Drop(haiShangDongXueDiaoLuo1);
  Drop(haiShangDongXueDiaoLuo2);
}

// ---------------------------------------------------------------- stage 7

void HaiShangDongXueLeave7::Reflect(engine::TypeBuilder<HaiShangDongXueLeave7>& t) {
  t.Field("rigidbody2Ds", &HaiShangDongXueLeave7::rigidbody2Ds)
      .Field("haiShangDongXueLeave8", &HaiShangDongXueLeave7::haiShangDongXueLeave8)
      .Field("haiShangDongXueShouJi1", &HaiShangDongXueLeave7::haiShangDongXueShouJi1)
      .Field("haiShangDongXueShouJi2", &HaiShangDongXueLeave7::haiShangDongXueShouJi2)
      .Field("haiShangDongXueShouJi3", &HaiShangDongXueLeave7::haiShangDongXueShouJi3)
      .Field("haiShangDongXueDiaoLuo1", &HaiShangDongXueLeave7::haiShangDongXueDiaoLuo1);
  t.Method("RedEnd", &HaiShangDongXueLeave7::RedEnd)
      .Method("YellowEnd", &HaiShangDongXueLeave7::YellowEnd)
      .Method("BlueEnd", &HaiShangDongXueLeave7::BlueEnd);
}

HaiShangDongXueLeave7::HaiShangDongXueLeave7() {
  timing.cameraAfter = -1;  // the sailing framing already shows the chest
  timing.removeAfter = 0;
  // EndLeave does not call StartFinale itself; the finale is reached through this hook.
  finale = [this] { StartFinale(); };
}

void HaiShangDongXueLeave7::RedEnd() { GemDone(red_); }
void HaiShangDongXueLeave7::YellowEnd() { GemDone(yellow_); }
void HaiShangDongXueLeave7::BlueEnd() { GemDone(blue_); }

// Takes the gem's flag by reference, so one test serves all three colours in whatever order they
// finish. Red, red, blue does not end the stage, as yellow_ is still false; yellow then does. A
// further call after that reaches EndLeave again, where End() refuses it.
void HaiShangDongXueLeave7::GemDone(bool& flag) {
  flag = true;
  if (red_ && yellow_ && blue_) EndLeave();
}

void HaiShangDongXueLeave7::EndLeave() {
  if (!End()) return;
  Collect(haiShangDongXueShouJi1);
  Collect(haiShangDongXueShouJi2, 0.3f);
  Collect(haiShangDongXueShouJi3, 0.6f);
  Drop(haiShangDongXueDiaoLuo1);
  // Unlike stages 3, 4 and 6, no HitEnd is scheduled along with the tower's death; StartFinale
  // calls it.
  TowerDeath();
  TipPillars();
}

// Knocks the pillars loose; an empty slot in the list is passed over, and the others still tip.
void HaiShangDongXueLeave7::TipPillars() {
  for (const auto& ref : rigidbody2Ds) {
    engine::Rigidbody2D* body = ref.Get();
    if (!body) continue;
    // Must come before AddForce, because forces move only a dynamic body.
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->WakeUp();
    // a is -1 or 0 (the upper end is left out): pushed left or only lifted, never to the right.
    const int a = engine::Random::Range(-1, 1);
    // With a = -1 the impulse is (-10, 1) * 10 = (-100, 10); with a = 0 it is (0, 10). A pillar of
    // mass 20 would thus gain 5 units per second to the left and 0.5 up, or only the 0.5 up. The
    // draw is made per pillar, so they do not all fall alike.
    body->AddForce(engine::Vector2(10.0f * a, 1) * 10, engine::ForceMode2D::Impulse);
  }
}

void HaiShangDongXueLeave7::StartFinale() {
  // Ends the hit before stage 8 takes over, and does so even when that stage is not set.
  HitEnd();
  if (HaiShangDongXueLeave8* leave8 = haiShangDongXueLeave8.Get()) leave8->StartLeave();
  else engine::Log::Errorf("{}: haiShangDongXueLeave8 is not set; the world has no finale", Name());
}

ENGINE_REGISTER_COMPONENT(HaiShangDongXueLeave1)
ENGINE_REGISTER_COMPONENT(HaiShangDongXueLeave2)
ENGINE_REGISTER_COMPONENT(HaiShangDongXueLeave3)
ENGINE_REGISTER_COMPONENT(HaiShangDongXueLeave4)
ENGINE_REGISTER_COMPONENT(HaiShangDongXueLeave5)
ENGINE_REGISTER_COMPONENT(HaiShangDongXueLeave6)
ENGINE_REGISTER_COMPONENT(HaiShangDongXueLeave7)

}  // namespace game
