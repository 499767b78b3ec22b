// The water-city world scene with its real arm, locks and cannons, for driving one stage at a time:
// the boat is put at a stage's mark and held there as its trigger would, taps go to the pieces' tap
// handlers, and the virtual clock is stepped until the claw is home.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UIEventListener.h"
#include "gameplay/ship/JiXieChuanScript.h"
#include "support/WorldRig.h"
#include "worlds/shuicheng/ZhuaShou.h"
#include "worlds/shuicheng/ZhuaShouScript.h"
#include "worlds/towers/TiePaoScript.h"

namespace game::test {

class ShuiChengTest : public WorldTest {
 protected:
  using ArmState = ZhuaShouScript::RobotArmState;
  using CarState = Ship::CarState;

  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_TRUE(E().Scenes().LoadSceneNow("game1_feiqishuicheng"));
    engine::Log::SetEnabled(true);
    Step();
    ship_ = engine::FindObjectOfType<JiXieChuanScript>();
    arm_ = engine::FindObjectOfType<ZhuaShouScript>();
    ASSERT_TRUE(ship_ && arm_);
    claw_ = arm_->zhuaShou.Get();
  }

  // The boat at world x `x`, taken over and braked as a stage trigger leaves it.
  void BoatAt(float x, float y = 7.19f) {
    engine::Rigidbody2D* body = ship_->ShipBody.Get();
    ship_->SetUserControl(false);
    ship_->SetCarState(CarState::Brake);
    ship_->GetTransform()->SetPosition({x, y, 0});
    if (body) {
      body->SetVelocity({0, 0});
      body->SetAngularVelocity(0);
    }
    Step();
  }
  template <class T> T* StageAtMark(const char* markName = "Mark") {
    T* stage = engine::FindObjectOfType<T>();
    EXPECT_NE(stage, nullptr);
    if (!stage) return nullptr;
    engine::Transform* mark = stage->GetTransform()->Find(markName);
    BoatAt(mark ? mark->Position().x : stage->GetTransform()->Position().x);
    return stage;
  }

  // A tap on a piece, as the UI event system delivers it: false when the piece takes no taps.
  static bool Tap(engine::GameObject* go) {
    if (!go) return false;
    auto* l = go->GetComponent<engine::UIEventListener>();
    if (!l || !l->onClick.HasHandlers()) return false;
    l->onClick.Invoke(go);
    return true;
  }
  static bool Taps(engine::GameObject* go) {
    auto* l = go ? go->GetComponent<engine::UIEventListener>() : nullptr;
    return l && l->onClick.HasHandlers();
  }
  bool ArmIdle() const { return arm_->GetState() == ArmState::Idle && !arm_->Retracting(); }
  // Taps `lock` and waits until the claw is home again.
  bool GrabAndReturn(engine::GameObject* lock, double seconds = 20) {
    if (!Tap(lock) || arm_->GetState() == ArmState::Idle) return false;
    return StepUntil([&] { return ArmIdle(); }, seconds);
  }
  static bool Dead(const engine::Ref<TiePaoScript>& c) { return !c || c->GetPaoState() == PaoState::death; }

  JiXieChuanScript* ship_ = nullptr;
  ZhuaShouScript* arm_ = nullptr;
  ZhuaShou* claw_ = nullptr;
};

}  // namespace game::test
