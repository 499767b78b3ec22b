// The water-ship pieces on their own: the world rig with the water-ship boat and a water gun, and
// builders for the stages.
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
#include "engine/render/Camera.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/ShuiChuanShip.h"
#include "gameplay/touch/FingerInputManager.h"
#include "gameplay/watergun/WaterControl.h"
#include "support/WorldRig.h"
#include "worlds/yezihai/ShuiChuanStage.h"

namespace game::test {

class YeZiHaiTest : public WorldRig<ShuiChuanShip, WaterControl> {
 public:
  void SetUp() override {
    WorldRig::SetUp();
    ASSERT_TRUE(Build({.boat = "Prefabs/Ship_ShuiChuan"}));  // the water gun on a child "Gun"
    Step();
  }

  // Seconds until `done` holds, or -1 when it does not within `seconds`.
  template <class F> double SecondsUntil(F done, double seconds) {
    const double start = Now();
    return StepUntil(done, seconds) ? Now() - start : -1;
  }

  template <class T>
  T* MakeStage(const std::string& name = "Stage") {
    T* s = engine::GameObject::Create(name)->AddComponent<T>();
    s->followPlayerHelp = framing_;
    s->captainScript = captain_;
    s->waterControl = gun_;
    s->ship = engine::Ref<Ship>(ship_);
    return s;
  }
  // What a stage trigger does before its stage starts, with the stage framing.
  void TakeOver() {
    WorldRig::TakeOver();
    framing_->SetOnLeave();
  }
  bool HandedBack() const { return ship_->IsUserControl() && ship_->GetCarState() == Ship::CarState::Inertia; }
  bool SailingFraming() const { return follow_->AddPos == framing_->onmove; }
  static engine::GameObject* Obj(const std::string& name, engine::Vector3 at = {}, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->GetTransform()->SetPosition(at);
    return go;
  }

  WaterControl*& gun_ = tool_;  // the tool by the name the tests give it
};

}  // namespace game::test
