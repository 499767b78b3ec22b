// The Egypt pieces on their own: the root object (pool, timers, sounds), a main camera 14 in front
// of the play plane with the follow camera and its framings, the touch hub, the Egypt boat (held
// up without water) with its iron cannon, and helpers to build stages and to throw tagged probes
// at the pieces through real physics.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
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
#include "support/EngineTest.h"

namespace game::test {

class AiJiTest : public engine::test::EngineTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;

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

    engine::GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate("Prefabs/Ship_DaPao");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* boat = engine::Instantiate(tpl);
    boat->SetName("Ship");
    boat->GetTransform()->SetPosition({0, 7.19f, 0});
    ship_ = boat->GetComponent<DaPaoShipScript>();
    ASSERT_NE(ship_, nullptr);
    ship_->fingerInputManager = hub_;
    ship_->ShipBody->SetGravityScale(0);  // no water here: the boat stays where it is put
    captain_ = ship_->captainScript.Get();
    ASSERT_NE(captain_, nullptr);
    engine::GameObject* cannonTpl = engine::Engine::Current().Resources().LoadTemplate("Prefabs/ZhuanTiePao");
    ASSERT_NE(cannonTpl, nullptr);
    engine::GameObject* cannonGo = engine::Instantiate(cannonTpl, boat->GetTransform());
    cannonGo->GetTransform()->SetLocalPosition({1.15f, 0.42f, 0});
    cannon_ = cannonGo->GetComponent<ZhuanTiePaoScript>();
    ASSERT_NE(cannon_, nullptr);
    cannon_->fingerInputManager = hub_;
    // The follow camera keeps still here (no player): stage framings are only recorded in AddPos.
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

  // Whether a named sound (PlayAudio) of one of these names plays now.
  static bool Playing(std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (App::GetMgrAudio()->IsPlaying(n)) return true;
    return false;
  }
  // One-shot sounds whose name starts with `prefix`, playing now.
  static int OneShots(const std::string& prefix) {
    int n = 0;
    for (engine::Transform* t : MgrAudio::MultAudioRoot()->GetTransform()->Children())
      if (t->GetGameObject()->Name().rfind("MultAudio:" + prefix, 0) == 0) ++n;
    return n;
  }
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
  DaPaoShipScript* ship_ = nullptr;
  CaptainScript* captain_ = nullptr;
  ZhuanTiePaoScript* cannon_ = nullptr;
};

}  // namespace game::test
