// Light-beam pieces on their own: the root object (timers, sounds), a main camera 14 in front of the
// play plane, the touch hub, and helpers that build the laser gun from its template, pieces with
// colliders, and a receiver that records what the beam tells it.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerEvent.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/beams/LightEven.h"
#include "gameplay/beams/LineRendererTool.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "gameplay/touch/FingerInputManager.h"
#include "support/GameTest.h"

namespace game::test {

// Counts the calls it gets and keeps the last colour and direction.
class RecordingReceiver : public LightEven {
  ENGINE_COMPONENT(RecordingReceiver, LightEven)
 public:
  static void Reflect(engine::TypeBuilder<RecordingReceiver>&) {}
  void OnBeamHit(const engine::RaycastHit2D& hit, engine::Vector3 direction, const std::shared_ptr<engine::Material>& m,
                 int colour) override {
    LightEven::OnBeamHit(hit, direction, m, colour);
    ++hits;
    lit = true;
    lastColour = colour;
    lastDirection = direction;
    lastPoint = hit.point;
  }
  void OnBeamLeave() override {
    LightEven::OnBeamLeave();
    ++leaves;
    lit = false;
  }
  int hits = 0;
  int leaves = 0;
  bool lit = false;
  int lastColour = -1;
  engine::Vector3 lastDirection;
  engine::Vector2 lastPoint;
};

class BeamTest : public game::test::GameTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    engine::Log::SetEnabled(true);
    SceneObjectPool::ClearInstance();
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({8, 9, -14});
    camera_ = camGo->AddComponent<engine::Camera>();
    hub_ = engine::GameObject::Create("Hub")->AddComponent<FingerInputManager>();
    // The pointer rests at the bottom-left corner, left of every gun: a firing gun keeps its aim.
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {1, 1});
    Step();
  }

  // The laser gun from its template at `at`, armed (handlers on, Idle) as a stage does.
  JiGuangPaoScript* Laser(engine::Vector3 at = {0, 7, 0}) {
    engine::GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate("Prefabs/JiGuangPao");
    EXPECT_NE(tpl, nullptr);
    if (!tpl) return nullptr;
    engine::GameObject* go = engine::Instantiate(tpl);
    go->GetTransform()->SetPosition(at);
    JiGuangPaoScript* gun = go->GetComponent<JiGuangPaoScript>();
    gun->fingerInputManager = hub_;
    Step();
    gun->AddFingerHandlers();
    gun->SetState(JiGuangPaoScript::State::Idle);
    return gun;
  }

  // A static box at `at`, optionally a trigger, optionally tagged.
  engine::GameObject* Box(const std::string& name, engine::Vector3 at, engine::Vector2 size, const std::string& tag = "",
                          bool trigger = false, float angle = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    go->GetTransform()->SetEulerAngles({0, 0, angle});
    if (!tag.empty()) go->SetTag(tag);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
  }

  RecordingReceiver* Receiver(const std::string& name, engine::Vector3 at, bool trigger = false) {
    return Box(name, at, {1, 1}, "BaoShi", trigger)->AddComponent<RecordingReceiver>();
  }

  // A world point in the plane `depth` in front of the camera, seen at the screen point of (x, y) there.
  engine::Vector3 AtDepth(float x, float y, float depth) const { return {x, y, camera_->GetTransform()->Position().z + depth}; }
  void Down(engine::Vector2 screen) { hub_->OnFingerDown(engine::FingerEvent{0, screen}); }
  void Up(engine::Vector2 screen) { hub_->OnFingerUp(engine::FingerEvent{0, screen}); }
  void StepGame(double seconds) {
    const double end = E().Time().time + seconds - 1e-6;
    while (E().Time().time < end) Step();
  }
  // Taps ahead along `bearing` (degrees clockwise from up) and waits for the turn: the gun fires.
  void FireAlong(JiGuangPaoScript* gun, float bearing) {
    const engine::Vector3 g = gun->GetTransform()->Position();
    const float rad = bearing * 3.14159265f / 180;
    const engine::Vector3 tap = AtDepth(g.x + 6 * std::sin(rad), g.y + 6 * std::cos(rad), 10);
    Down(ScreenOf(tap));
    StepGame(2.1);
  }

  engine::Camera* camera_ = nullptr;
  FingerInputManager* hub_ = nullptr;
};

}  // namespace game::test
