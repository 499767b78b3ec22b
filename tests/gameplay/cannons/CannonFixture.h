// A cannon on its own: the root object (pool, timers, sounds), a main camera 14 in front of the play
// plane looking at the cannon's aiming box, the touch hub, and a boat-like parent holding the cannon
// built from its template. Fingers go straight to the hub; the aim reads screen points.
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
#include "engine/input/FingerEvent.h"
#include "engine/render/Camera.h"
#include "gameplay/cannons/AimedCannon.h"
#include "gameplay/touch/FingerInputManager.h"
#include "support/GameTest.h"

namespace game::test {

class CannonTest : public game::test::GameTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    engine::Log::SetEnabled(true);  // the release build model switches it off
    SceneObjectPool::ClearInstance();
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({8, 9, -14});
    camera_ = camGo->AddComponent<engine::Camera>();
    hub_ = engine::GameObject::Create("Hub")->AddComponent<FingerInputManager>();
    boat_ = engine::GameObject::Create("Boat");
    boat_->GetTransform()->SetPosition({0, 7, 0});
  }

  // The cannon of a template, placed on the boat at its origin.
  template <class T>
  T* Cannon(const std::string& templ) {
    engine::GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate(templ);
    EXPECT_NE(tpl, nullptr) << templ;
    if (!tpl) return nullptr;
    engine::GameObject* go = engine::Instantiate(tpl, boat_->GetTransform());
    go->GetTransform()->SetLocalPosition({0, 0, 0});
    T* cannon = go->GetComponent<T>();
    EXPECT_NE(cannon, nullptr) << templ;
    if (cannon) cannon->fingerInputManager = hub_;
    Step();
    return cannon;
  }

  void Down(engine::Vector3 world) { hub_->OnFingerDown(engine::FingerEvent{0, ScreenOf(world)}); }
  void Up(engine::Vector3 world) { hub_->OnFingerUp(engine::FingerEvent{0, ScreenOf(world)}); }
  // Steps whole frames until `seconds` of game time have passed since the call.
  void StepGame(double seconds) {
    const double end = E().Time().time + seconds - 1e-6;
    while (E().Time().time < end) Step();
  }
  // One-shot sounds whose name starts with `prefix`, playing now.
  static int Sounds(const std::string& prefix) {
    int n = 0;
    for (engine::Transform* t : MgrAudio::MultAudioRoot()->GetTransform()->Children())
      if (t->GetGameObject()->Name().rfind("MultAudio:" + prefix, 0) == 0) ++n;
    return n;
  }
  // Active objects carrying T (pooled copies that are out of the pool).
  template <class T>
  static int ActiveCopies() {
    return static_cast<int>(engine::FindObjectsOfType<T>().size());
  }

  engine::Camera* camera_ = nullptr;
  FingerInputManager* hub_ = nullptr;
  engine::GameObject* boat_ = nullptr;
};

}  // namespace game::test
