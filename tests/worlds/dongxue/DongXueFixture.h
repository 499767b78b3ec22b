// The sea-cave pieces on their own: the root object (pool, timers, sounds), a main camera 14 in front
// of the play plane with the follow camera and its framings, the touch hub, the sea-cave boat (held
// up without water) with its laser and a slot for treasures, and builders for stages, towers,
// treasures and blocks.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>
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
#include "engine/render/LineRenderer.h"
#include "engine/ui/TweenPosition.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "gameplay/ship/JiGuangShipScript.h"
#include "gameplay/touch/FingerInputManager.h"
#include "support/EngineTest.h"
#include "worlds/dongxue/HaiShangDongXueShouJi.h"
#include "worlds/dongxue/HaiShangDongXueStage.h"
#include "worlds/towers/MoFaTaScript.h"

namespace game::test {

class DongXueTest : public engine::test::EngineTest {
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
    framing_->onmove = {0, 0, 0};
    hub_ = engine::GameObject::Create("Hub")->AddComponent<FingerInputManager>();

    engine::Resources& res = engine::Engine::Current().Resources();
    engine::GameObject* tpl = res.LoadTemplate("Prefabs/Ship_JiGuang");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* boat = engine::Instantiate(tpl);
    boat->SetName("Ship");
    boat->GetTransform()->SetPosition({0, 7.19f, 0});
    ship_ = boat->GetComponent<JiGuangShipScript>();
    ASSERT_NE(ship_, nullptr);
    ship_->fingerInputManager = hub_;
    ship_->ShipBody->SetGravityScale(0);  // no water here: the boat stays where it is put
    captain_ = ship_->captainScript.Get();
    ASSERT_NE(captain_, nullptr);
    engine::GameObject* gunTpl = res.LoadTemplate("Prefabs/JiGuangPao");
    ASSERT_NE(gunTpl, nullptr);
    engine::GameObject* gunGo = engine::Instantiate(gunTpl, boat->GetTransform());
    gunGo->GetTransform()->SetLocalPosition({1.2f, 0.55f, 0});
    laser_ = gunGo->GetComponent<JiGuangPaoScript>();
    ASSERT_NE(laser_, nullptr);
    laser_->fingerInputManager = hub_;
    slot_ = engine::GameObject::Create("ShouJiSlot", boat->GetTransform());
    slot_->GetTransform()->SetLocalPosition({-0.4f, 0.8f, 0});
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

  // A stage script on a new object, with the fields every sea-cave stage shares; stages with a tower
  // get one too (no skeleton: its states are what the tests read).
  template <class T>
  T* MakeStage(const std::string& name = "Stage") {
    T* s = engine::GameObject::Create(name)->AddComponent<T>();
    s->followPlayerHelp = framing_;
    s->captainScript = captain_;
    s->jiGuangPaoScript = laser_;
    s->ship = engine::Ref<Ship>(ship_);
    if constexpr (std::is_base_of_v<HaiShangDongXueTowerStage, T>) {
      s->jiGuangShipScript = ship_;
      s->moFaTaScript = Tower(name + " tower");
    }
    return s;
  }
  MoFaTaScript* Tower(const std::string& name) {
    auto* t = engine::GameObject::Create(name)->AddComponent<MoFaTaScript>();
    t->jiGuangPaoScript = laser_;
    t->jiGuangShipScript = ship_;
    return t;
  }
  // A treasure hanging on a rope at `pos`, swinging, with a part that hops, flying in `flight` s.
  HaiShangDongXueShouJi* Treasure(const std::string& name, engine::Vector3 pos, float flight = 1) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(pos);
    auto* t = go->AddComponent<HaiShangDongXueShouJi>();
    t->ship = engine::Ref<Ship>(ship_);
    t->parent = slot_;
    t->go1 = go;
    t->go2 = engine::GameObject::Create("Gem", go->GetTransform());
    t->y = 1.5f;
    t->time = flight;
    t->lineRenderer_BaoXian = go->AddComponent<engine::LineRenderer>();
    t->tweenPosition = engine::TweenPosition::Begin(go, 1, pos + engine::Vector3{0.5f, 0, 0});
    return t;
  }

  // Whether a named sound (PlayAudio) plays now.
  static bool Playing(const char* name) { return App::GetMgrAudio()->IsPlaying(name); }
  // One-shot sounds whose name starts with `prefix`, playing now.
  static int OneShots(const std::string& prefix) {
    int n = 0;
    for (engine::Transform* t : MgrAudio::MultAudioRoot()->GetTransform()->Children())
      if (t->GetGameObject()->Name().rfind("MultAudio:" + prefix, 0) == 0) ++n;
    return n;
  }

  bool HoldingBreath() const { return captain_->GetCaptainState() == CaptainScript::CaptainState::BieQi; }
  // Active objects named `name` (pooled copies out of the pool).
  static int Spawned(const std::string& name) {
    std::vector<engine::GameObject*> seen;
    for (engine::Component* c : engine::FindObjectsOfType<engine::Component>())
      if (engine::GameObject* go = c->GetGameObject(); go->Name() == name && std::find(seen.begin(), seen.end(), go) == seen.end())
        seen.push_back(go);
    return static_cast<int>(seen.size());
  }

  engine::Camera* camera_ = nullptr;
  FollowPlayer* follow_ = nullptr;
  FollowPlayerHelp* framing_ = nullptr;
  FingerInputManager* hub_ = nullptr;
  JiGuangShipScript* ship_ = nullptr;
  CaptainScript* captain_ = nullptr;
  JiGuangPaoScript* laser_ = nullptr;
  engine::GameObject* slot_ = nullptr;
};

}  // namespace game::test
