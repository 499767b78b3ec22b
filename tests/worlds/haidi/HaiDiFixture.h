// The seabed pieces on their own: the root object (pool, timers, sounds), a main camera 14 in front
// of the play plane with the follow camera and its framings, the touch hub, the seabed boat (held up
// without water) with its electromagnetic gun, towers on bodies, and fingers that aim the gun by
// its bearing (the gun converts taps at depth 10).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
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
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/emgun/DianCiPaoScript.h"
#include "gameplay/ship/DianCiPaoShipScript.h"
#include "gameplay/touch/FingerInputManager.h"
#include "support/EngineTest.h"
#include "worlds/towers/FangYuTaScript.h"

namespace game::test {

class HaiDiTest : public engine::test::EngineTest {
 public:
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

    engine::GameObject* boat = engine::Instantiate(engine::Engine::Current().Resources().LoadTemplate("Prefabs/Ship_DianCiPao"));
    ASSERT_NE(boat, nullptr);
    boat->SetName("Ship");
    boat->GetTransform()->SetPosition({0, 7.19f, 0});
    ship_ = boat->GetComponent<DianCiPaoShipScript>();
    ASSERT_NE(ship_, nullptr);
    ship_->fingerInputManager = hub_;
    ship_->ShipBody->SetGravityScale(0);  // no water here: the boat stays where it is put
    captain_ = boat->GetComponentInChildren<CaptainScript>();
    ASSERT_NE(captain_, nullptr);
    engine::GameObject* gunGo = engine::Instantiate(engine::Engine::Current().Resources().LoadTemplate("Prefabs/DianCiPao"),
                                                    boat->GetTransform());
    ASSERT_NE(gunGo, nullptr);
    gunGo->GetTransform()->SetLocalPosition({1.2f, 0.6f, 0});
    gun_ = gunGo->GetComponent<DianCiPaoScript>();
    ASSERT_NE(gun_, nullptr);
    gun_->fingerInputManager = hub_;
    gun_->captainScript = captain_;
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

  // A stage script on a new object, with the fields every seabed stage shares.
  template <class T>
  T* Stage(const std::string& name) {
    T* s = engine::GameObject::Create(name)->AddComponent<T>();
    s->captainScript = captain_;
    s->dianCiPaoScript = gun_;
    s->ship = ship_;
    return s;
  }

  // A body: static or dynamic, with a box, its gravity off (nothing holds it up here).
  engine::Rigidbody2D* Body(const std::string& name, engine::Vector3 pos,
                            engine::RigidbodyType2D type = engine::RigidbodyType2D::Static) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(pos);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(type);
    body->SetGravityScale(0);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    return body;
  }

  // A tower standing still far off (no physics pushes it here), wired to the boat and the gun.
  FangYuTaScript* Tower(const std::string& name, float waitTime = 2) {
    engine::Rigidbody2D* body = Body(name, {40, 10, 0}, engine::RigidbodyType2D::Kinematic);
    auto* t = body->GetGameObject()->AddComponent<FangYuTaScript>();
    t->dianCiPaoScript = gun_;
    t->dianCiPaoShipScript = ship_;
    t->waitTime = waitTime;
    return t;
  }

  // A gear skeleton with both gear animations, standing still as the scene holds it.
  engine::SkeletonAnimation* Gear() {
    const std::string json = R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
      "skins": {"default": {"s": {"a": {"shape": "circle", "size": [1, 1], "color": "#B07A3A"}}}},
      "animations": {"yundong": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 4, "angle": -90}]}}},
                     "yundong2": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 3.1, "angle": -90}]}}}}})";
    std::string error;
    auto data = engine::SkeletonData::Parse(json, "gear", &error);
    EXPECT_TRUE(data) << error;
    auto* a = engine::GameObject::Create("ChiLun")->AddComponent<engine::SkeletonAnimation>();
    a->SetSkeletonDataAsset(data);
    a->SetTimeScale(0);
    return a;
  }
  static std::string Current(engine::SkeletonAnimation* a) {
    auto* state = a->GetAnimationState();
    if (!state || !state->GetCurrent(0)) return "";
    return state->GetCurrent(0)->AnimationName();
  }

  // The screen point whose depth-10 world point lies at `bearing` degrees (0 up, 90 right) from the
  // gun, `reach` away.
  engine::Vector2 Aim(float bearing, float reach = 6) const {
    const engine::Vector3 g = gun_->GetTransform()->Position();
    const float r = bearing * 3.14159265f / 180;
    const engine::Vector3 cam = camera_->GetTransform()->Position();
    const engine::Vector3 p{g.x + std::sin(r) * reach, g.y + std::cos(r) * reach, cam.z + 10};
    return engine::Vector2(camera_->WorldToScreenPoint(p));
  }
  void Down(engine::Vector2 s) { hub_->OnFingerDown(engine::FingerEvent{0, s}); }
  void Up(engine::Vector2 s) { hub_->OnFingerUp(engine::FingerEvent{0, s}); }
  // A finger down at `bearing` until the gun has turned and fires (true), or not within 3 s.
  bool HoldAt(float bearing) {
    Down(Aim(bearing));
    return StepUntil([&] { return gun_->GetState() == DianCiPaoScript::State::Fire; }, 3);
  }
  float GunZ() const { return gun_->GetTransform()->EulerAngles().z; }

  engine::Camera* camera_ = nullptr;
  FollowPlayer* follow_ = nullptr;
  FollowPlayerHelp* framing_ = nullptr;
  FingerInputManager* hub_ = nullptr;
  DianCiPaoShipScript* ship_ = nullptr;
  CaptainScript* captain_ = nullptr;
  DianCiPaoScript* gun_ = nullptr;
};

}  // namespace game::test
