// A small world for the water tests: an engine on the virtual clock with physics, a main camera
// 14 units in front of the play plane, and helpers to make waters and floating boxes the way a
// scene would (fields set before the component is created).
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "gameplay/water/FloatingObject2DQ.h"
#include "gameplay/water/FloatingObjectQ.h"
#include "gameplay/water/Water.h"
#include "gameplay/water/Water2D.h"
#include "support/EngineTest.h"

namespace game::test {

class WaterFixture : public engine::test::EngineTest {
 protected:
  engine::Camera* MakeMainCamera(float x = 0) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition({x, 0, -14});
    return go->AddComponent<engine::Camera>();
  }

  // A component of type T on a new object, with `setup` run on it before it is created.
  template <class T>
  T* MakeConfigured(const char* name, engine::Vector3 position, const std::function<void(T&)>& setup) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    go->SetActive(false);
    T* c = go->AddComponent<T>();
    if (setup) setup(*c);
    go->SetActive(true);
    return c;
  }

  Water* MakeWater(const std::function<void(Water&)>& setup, engine::Vector3 position = {}) {
    return MakeConfigured<Water>("Water", position, setup);
  }

  Water2D* MakeWater2D(const std::function<void(Water2D&)>& setup, engine::Vector3 position = {}) {
    return MakeConfigured<Water2D>("Water2D", position, [&](Water2D& w) {
      w.waterMaterial = std::make_shared<engine::Material>();
      if (setup) setup(w);
    });
  }

  // A dynamic 1 x 1 box of mass 1.
  engine::Rigidbody2D* MakeBox(const char* name, engine::Vector3 position) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    go->AddComponent<engine::BoxCollider2D>();
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetMass(1);
    return body;
  }

  // A box that floats on Water: its floating box is its collider.
  engine::Rigidbody2D* MakeFloatingBox(const char* name, engine::Vector3 position, float density, float sinkDepth = 0) {
    engine::Rigidbody2D* body = MakeBox(name, position);
    auto* marker = body->GetGameObject()->AddComponent<FloatingObjectQ>();
    marker->_Density = density;
    marker->_SinikDepth = sinkDepth;
    return body;
  }

  float Bottom(engine::Rigidbody2D* body) { return body->GetTransform()->Position().y - 0.5f; }
};

}  // namespace game::test
