// Helpers for render tests: an engine drawing offscreen at a small size, a main camera 14 units in
// front of the play plane, and generated-shape sprites.
#pragma once
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace engine::test {

// A box sprite of a generated shape at a world position.
inline SpriteRenderer* MakeBoxSprite(const char* name, Vector3 pos, Vector2 size, Color color, int order = 0) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPosition(pos);
  auto* r = go->AddComponent<SpriteRenderer>();
  ShapeSpec spec;
  spec.kind = ShapeKind::Box;
  spec.size = size;
  spec.color = color;
  r->SetSprite(Sprite::FromShape(spec));
  r->SetSortingOrder(order);
  return r;
}

class OffscreenTest : public EngineTest {
 protected:
  void Configure(EngineOptions& o) override {
    o.settings["render-target"] = "offscreen";
    o.screenWidth = 320;
    o.screenHeight = 180;
  }
  RenderModule& Render() { return *E().Render(); }

  Camera* MakeMainCamera(Color background = Color::Black()) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition({0, 0, -14});
    Camera* c = go->AddComponent<Camera>();
    c->SetBackgroundColor(background);
    return c;
  }

  SpriteRenderer* MakeBox(const char* name, Vector3 pos, Vector2 size, Color color, int order = 0) {
    return MakeBoxSprite(name, pos, size, color, order);
  }

  // The pixel at a world point on the main camera's screen after one more frame.
  Color PixelAtWorld(Vector3 world) {
    Image img;
    EXPECT_TRUE(Render().ReadFrame(img));
    Vector3 s = Camera::Main()->WorldToScreenPoint(world);
    return RenderModule::PixelAt(img, static_cast<int>(s.x), static_cast<int>(s.y));
  }
};

inline bool Near(Color a, Color b, float tol = 0.03f) {
  return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

}  // namespace engine::test
