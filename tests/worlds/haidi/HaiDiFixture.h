// The seabed pieces on their own: the world rig with the seabed boat and its electromagnetic gun,
// towers on bodies, and fingers that aim the gun by its bearing (the gun converts taps at depth 10).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
#include "support/WorldRig.h"
#include "worlds/towers/FangYuTaScript.h"

namespace game::test {

class HaiDiTest : public WorldRig<DianCiPaoShipScript, DianCiPaoScript> {
 public:
  using WorldRig::framing_;  // the stage cases wire it from outside

  void SetUp() override {
    WorldRig::SetUp();
    ASSERT_TRUE(Build({.boat = "Prefabs/Ship_DianCiPao", .tool = "Prefabs/DianCiPao", .toolAt = {1.2f, 0.6f, 0}}));
    gun_->captainScript = captain_;
    Step();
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

  DianCiPaoScript*& gun_ = tool_;  // the tool by the name the tests give it
};

}  // namespace game::test
