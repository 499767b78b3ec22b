// The rainforest pieces on their own: the world rig with the rainforest boat and its fireball cannon,
// and helpers for held bodies and statues.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
#include "support/WorldRig.h"
#include "worlds/towers/FangYuShiZhuScript.h"

namespace game::test {

class ReDaiYuLinTest : public WorldRig<PenHuoShipScript, HuoDanPaoScript> {
 protected:
  void SetUp() override {
    WorldRig::SetUp();
    ASSERT_TRUE(Build({.boat = "Prefabs/Ship_PenHuo", .tool = "Prefabs/HuoDanPao", .toolAt = {-0.55f, 1.15f, 0}}));
    Step();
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

  HuoDanPaoScript*& cannon_ = tool_;  // the tool by the name the tests give it
};

}  // namespace game::test
