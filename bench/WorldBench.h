// The set-up the world benches share: an engine with its own data folder, a world scene loaded with
// its boat driven in and handed over, and the boat put before a stage and sailed into it with taps
// right of it, as a player would.
#pragma once
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/ship/Ship.h"

namespace bench {

// Engine options with the data folder `folder` under the system temp folder.
inline engine::EngineOptions Options(const std::string& folder) {
  engine::EngineOptions o;
  o.dataDir = (std::filesystem::temp_directory_path() / folder).string();
  return o;
}

// Loads `scene` and steps `frames` (the boat drives in and is handed over). The world's boat, or
// none with the bench skipped.
inline game::Ship* LoadWorld(benchmark::State& state, engine::Engine& e, const std::string& scene, int frames = 240) {
  if (!e.Scenes().LoadSceneNow(scene)) {
    state.SkipWithError(("the " + scene + " scene did not load").c_str());
    return nullptr;
  }
  e.RunFrames(frames);
  game::Ship* ship = engine::FindObjectOfType<game::Ship>();
  if (!ship) state.SkipWithError(("no boat in " + scene).c_str());
  return ship;
}

// The x 4 before the stage's "Trigger", or `fallback` for a stage without one.
inline float BeforeTrigger(const engine::Component* stage, float fallback) {
  engine::Transform* trigger = stage->GetGameObject()->GetTransform()->Find("Trigger");
  return trigger ? trigger->Position().x - 4 : fallback;
}

// Puts the boat at `x` and taps 300 px right of it (30 frames a tap, at most `taps` taps) until
// `arrived` holds; by default until a trigger has taken the boat from the player.
inline void SailFrom(engine::Engine& e, game::Ship* ship, float x, std::function<bool()> arrived = {}, int taps = 40) {
  if (!arrived) arrived = [ship] { return !ship->IsUserControl(); };
  ship->ShipBody->SetPosition({x, ship->GetTransform()->Position().y});
  ship->GetTransform()->SetPosition({x, ship->GetTransform()->Position().y, 0});
  for (int i = 0; i < taps && !arrived(); ++i) {
    const float sx = engine::Camera::Main()->WorldToScreenPoint(ship->GetTransform()->Position()).x;
    engine::Input::InjectTap({sx + 300, 300}, 0, 30);
    e.RunFrames(30);
  }
}

}  // namespace bench
