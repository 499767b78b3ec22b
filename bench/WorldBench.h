// What the world benches share: taking the boat from wherever the entry left it to a stage.
#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/ship/Ship.h"

namespace bench {

// Puts the boat 4 before the stage's "Trigger" (or at `fallbackX`) and sails it in with taps right
// of it until the trigger has taken it over; then `settle` frames for the brake and the arming.
inline void SailIntoStage(engine::Engine& e, game::Ship* ship, engine::GameObject* stage, float fallbackX, int settle = 240) {
  engine::Transform* trigger = stage->GetTransform()->Find("Trigger");
  const float x = trigger ? trigger->Position().x - 4 : fallbackX;
  ship->ShipBody->SetPosition({x, ship->GetTransform()->Position().y});
  ship->GetTransform()->SetPosition({x, ship->GetTransform()->Position().y, 0});
  for (int i = 0; i < 40 && ship->IsUserControl(); ++i) {
    const float sx = engine::Camera::Main()->WorldToScreenPoint(ship->GetTransform()->Position()).x;
    engine::Input::InjectTap({sx + 300, 300}, 0, 30);
    e.RunFrames(30);
  }
  e.RunFrames(settle);
}

}  // namespace bench
