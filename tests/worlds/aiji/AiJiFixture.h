// The Egypt pieces on their own: the world rig with the Egypt boat and its iron cannon, and helpers
// to build stages and to throw tagged probes at the pieces through real physics.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/cannons/ZhuanTiePaoScript.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/DaPaoShipScript.h"
#include "gameplay/touch/FingerInputManager.h"
#include "support/WorldRig.h"

namespace game::test {

class AiJiTest : public WorldRig<DaPaoShipScript, ZhuanTiePaoScript> {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    WorldRig::SetUp();
    ASSERT_TRUE(Build({.boat = "Prefabs/Ship_DaPao", .tool = "Prefabs/ZhuanTiePao", .toolAt = {1.15f, 0.42f, 0}}));
    // The follow camera keeps still here (no player): stage framings are only recorded in AddPos.
    Step();
  }

  // A stage script on a new object, with the fields every Egypt stage shares.
  template <class T>
  T* Stage(const std::string& name) {
    T* s = engine::GameObject::Create(name)->AddComponent<T>();
    s->followPlayerHelp = framing_;
    s->captainScript = captain_;
    s->zhuanTiePaoScript = cannon_;
    s->ship = ship_;
    return s;
  }

  // A plain body at `pos`: dynamic unless asked, with a box; tagged as given.
  engine::GameObject* Body(const std::string& name, engine::Vector3 pos, engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic,
                           const std::string& tag = "Untagged") {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    go->GetTransform()->SetPosition(pos);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(type);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    return go;
  }
  engine::GameObject* Sprite(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->GetTransform());
    go->AddComponent<engine::SpriteRenderer>();
    return go;
  }

  // A kinematic probe tagged `tag` that flies from `from` along `velocity` (a shell, the water...).
  engine::GameObject* Probe(const std::string& tag, engine::Vector3 from, engine::Vector2 velocity, float radius = 0.2f,
                            bool trigger = false) {
    engine::GameObject* go = engine::GameObject::Create("Probe " + tag);
    go->SetTag(tag);
    go->GetTransform()->SetPosition(from);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    body->SetVelocity(velocity);
    return go;
  }
  // A probe through `target` from 2 to its left, gone after half a second.
  void Throw(const std::string& tag, engine::Vector3 target) {
    engine::GameObject* p = Probe(tag, {target.x - 2, target.y, 0}, {8, 0});
    StepGame(0.5);
    engine::Destroy(p);
    Step();
  }

  ZhuanTiePaoScript*& cannon_ = tool_;  // the tool by the name the tests give it
};

}  // namespace game::test
