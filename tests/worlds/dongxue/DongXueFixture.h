// The sea-cave pieces on their own: the world rig with the sea-cave boat, its laser and a slot for
// treasures, and builders for stages, towers, treasures and blocks.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
#include "support/WorldRig.h"
#include "worlds/dongxue/HaiShangDongXueShouJi.h"
#include "worlds/dongxue/HaiShangDongXueStage.h"
#include "worlds/towers/MoFaTaScript.h"

namespace game::test {

class DongXueTest : public WorldRig<JiGuangShipScript, JiGuangPaoScript> {
 protected:
  void SetUp() override {
    WorldRig::SetUp();
    ASSERT_TRUE(Build({.boat = "Prefabs/Ship_JiGuang", .tool = "Prefabs/JiGuangPao", .toolAt = {1.2f, 0.55f, 0}}));
    slot_ = engine::GameObject::Create("ShouJiSlot", boat_->GetTransform());
    slot_->GetTransform()->SetLocalPosition({-0.4f, 0.8f, 0});
    Step();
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

  bool HoldingBreath() const { return captain_->GetCaptainState() == CaptainScript::CaptainState::BieQi; }
  JiGuangPaoScript*& laser_ = tool_;  // the tool by the name the tests give it
  engine::GameObject* slot_ = nullptr;
};

}  // namespace game::test
