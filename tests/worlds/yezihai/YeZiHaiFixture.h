// The water-ship pieces on their own: a camera with the follow camera and its framings, the touch
// hub, the water-ship boat (held up without water) with a water gun, and builders for the stages.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/ShuiChuanShip.h"
#include "gameplay/touch/FingerInputManager.h"
#include "gameplay/watergun/WaterControl.h"
#include "support/EngineTest.h"
#include "worlds/yezihai/ShuiChuanStage.h"

namespace game::test {

class YeZiHaiTest : public engine::test::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    engine::Log::SetEnabled(true);
    SceneObjectPool::ClearInstance();
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({8, 8.2f, -14});
    camGo->AddComponent<engine::Camera>();
    follow_ = camGo->AddComponent<FollowPlayer>();
    framing_ = camGo->AddComponent<FollowPlayerHelp>();
    framing_->followPlayer = follow_;
    framing_->onleave = {5, 0, 0};
    framing_->onmove = {0, 0, 0};
    hub_ = engine::GameObject::Create("Hub")->AddComponent<FingerInputManager>();

    engine::GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate("Prefabs/Ship_ShuiChuan");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* boat = engine::Instantiate(tpl);
    boat->SetName("Ship");
    boat->GetTransform()->SetPosition({0, 7.19f, 0});
    ship_ = boat->GetComponent<ShuiChuanShip>();
    ASSERT_NE(ship_, nullptr);
    ship_->fingerInputManager = hub_;
    if (ship_->ShipBody) ship_->ShipBody->SetGravityScale(0);  // no water here: the boat stays put
    captain_ = ship_->captainScript.Get();
    gun_ = engine::GameObject::Create("Gun", boat->GetTransform())->AddComponent<WaterControl>();
    gun_->fingerInputManager = hub_;
    Step();
  }

  double Now() { return E().Time().time; }
  void StepGame(double seconds) {
    const double end = Now() + seconds - 1e-6;
    while (Now() < end) Step();
  }
  template <class F> double StepUntil(F done, double seconds) {
    const double start = Now(), end = Now() + seconds;
    while (!done() && Now() < end) Step();
    return done() ? Now() - start : -1;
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
  // What a stage trigger does before its stage starts.
  void TakeOver() {
    ship_->SetUserControl(false);
    ship_->SetCarState(Ship::CarState::Brake);
    framing_->SetOnLeave();
  }
  bool HandedBack() const { return ship_->IsUserControl() && ship_->GetCarState() == Ship::CarState::Inertia; }
  bool SailingFraming() const { return follow_->AddPos == framing_->onmove; }
  static engine::GameObject* Obj(const std::string& name, engine::Vector3 at = {}, engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->GetTransform()->SetPosition(at);
    return go;
  }

  FollowPlayer* follow_ = nullptr;
  FollowPlayerHelp* framing_ = nullptr;
  FingerInputManager* hub_ = nullptr;
  ShuiChuanShip* ship_ = nullptr;
  CaptainScript* captain_ = nullptr;
  WaterControl* gun_ = nullptr;
};

}  // namespace game::test
