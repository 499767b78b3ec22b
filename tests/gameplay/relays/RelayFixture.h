// Contacts and visibility on demand for the relay and trigger tests: static triggers and walls,
// bodies dropped into them, a main camera and boxes that scroll in and out of its view.
#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace game::test {

class RelayFixture : public engine::test::EngineTest {
 protected:
  // A static box; a trigger unless `solid`.
  engine::GameObject* MakeArea(const std::string& name, engine::Vector3 position, engine::Vector2 size = {2, 2}, bool solid = false) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(position);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(!solid);
    return go;
  }

  // A dynamic 0.5 x 0.5 box with a tag.
  engine::Rigidbody2D* MakeBody(const std::string& name, engine::Vector3 position, const std::string& tag) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    go->GetTransform()->SetPosition(position);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return go->AddComponent<engine::Rigidbody2D>();
  }

  engine::Camera* MakeMainCamera() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition({0, 0, -14});
    return go->AddComponent<engine::Camera>();
  }

  // A small visible box at `position`.
  engine::SpriteRenderer* AddSprite(engine::GameObject* go) {
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    engine::ShapeSpec spec;
    spec.kind = engine::ShapeKind::Box;
    spec.size = {1, 1};
    r->SetSprite(engine::Sprite::FromShape(spec));
    return r;
  }

  static constexpr engine::Vector3 kInView{0, 0, 0};
  static constexpr engine::Vector3 kOutOfView{200, 0, 0};
};

}  // namespace game::test
