// The rainforest pieces on their own: the root object (pool, timers, sounds), a main camera 14 in
// front of the play plane with the follow camera and its framings, the touch hub, the rainforest
// boat (held up without water) with its fireball cannon, and helpers for held bodies and statues.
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
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/cannons/HuoDanPaoScript.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/PenHuoShipScript.h"
#include "gameplay/touch/FingerInputManager.h"
#include "support/EngineTest.h"
#include "worlds/towers/FangYuShiZhuScript.h"

namespace game::test {

class ReDaiYuLinTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    engine::Log::SetEnabled(true);  // the release build model switches it off
    SceneObjectPool::ClearInstance();
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({8, 8.2f, -14});
    camera_ = camGo->AddComponent<engine::Camera>();
    follow_ = camGo->AddComponent<FollowPlayer>();
    framing_ = camGo->AddComponent<FollowPlayerHelp>();
    framing_->followPlayer = follow_;
    framing_->onleave = {5, 0, 0};
    hub_ = engine::GameObject::Create("Hub")->AddComponent<FingerInputManager>();

    engine::Resources& res = engine::Engine::Current().Resources();
    engine::GameObject* tpl = res.LoadTemplate("Prefabs/Ship_PenHuo");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* boat = engine::Instantiate(tpl);
    boat->SetName("Ship");
    boat->GetTransform()->SetPosition({0, 7.19f, 0});
    ship_ = boat->GetComponent<PenHuoShipScript>();
    ASSERT_NE(ship_, nullptr);
    ship_->fingerInputManager = hub_;
    ship_->ShipBody->SetGravityScale(0);  // no water here: the boat stays where it is put
    captain_ = ship_->captainScript.Get();
    ASSERT_NE(captain_, nullptr);
    engine::GameObject* cannonTpl = res.LoadTemplate("Prefabs/HuoDanPao");
    ASSERT_NE(cannonTpl, nullptr);
    engine::GameObject* cannonGo = engine::Instantiate(cannonTpl, boat->GetTransform());
    cannonGo->GetTransform()->SetLocalPosition({-0.55f, 1.15f, 0});
    cannon_ = cannonGo->GetComponent<HuoDanPaoScript>();
    ASSERT_NE(cannon_, nullptr);
    cannon_->fingerInputManager = hub_;
    Step();
  }

  double Now() { return E().Time().time; }
  // Steps whole frames until `seconds` of game time have passed since the call.
  void StepGame(double seconds) {
    const double end = Now() + seconds - 1e-6;
    while (Now() < end) Step();
  }
  template <class F> bool StepUntil(F done, double seconds) {
    const double end = Now() + seconds;
    while (!done() && Now() < end) Step();
    return done();
  }

  // What a stage trigger does before the stage starts.
  void TakeOver() {
    ship_->SetUserControl(false);
    ship_->SetCarState(Ship::CarState::Brake);
  }

  // A body held in the air (dynamic, every constraint frozen, no gravity so a freed one stays
  // near for the checks), or of the given type.
  engine::Rigidbody2D* Held(const std::string& name, engine::Vector3 pos,
                            engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(pos);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(type);
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    body->SetGravityScale(0);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 0.4f});
    return body;
  }

  // A crow statue with no paths (it still runs its timer).
  FangYuShiZhuScript* Statue(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<FangYuShiZhuScript>();
  }

  // One-shot sounds whose name starts with `prefix`, playing now.
  static int OneShots(const std::string& prefix) {
    int n = 0;
    for (engine::Transform* t : MgrAudio::MultAudioRoot()->GetTransform()->Children())
      if (t->GetGameObject()->Name().rfind("MultAudio:" + prefix, 0) == 0) ++n;
    return n;
  }

  engine::Camera* camera_ = nullptr;
  FollowPlayer* follow_ = nullptr;
  FollowPlayerHelp* framing_ = nullptr;
  FingerInputManager* hub_ = nullptr;
  PenHuoShipScript* ship_ = nullptr;
  CaptainScript* captain_ = nullptr;
  HuoDanPaoScript* cannon_ = nullptr;
};

}  // namespace game::test
