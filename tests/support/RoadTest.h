// The fixture of the road tests (tests/e2e, which links the front end): the ship select loaded and
// a world's boat on it tapped, as a player would, on the game fixture.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/MgrData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "frontend/SeletMapScript.h"
#include "support/GameTest.h"

namespace game::test {

class RoadTest : public GameTest {
 protected:
  std::string Active() { return E().Scenes().ActiveSceneName(); }
  // Loads the ship select, lets it settle and taps the boat that leads to `map`; false (and a
  // failure) when the select has no such boat.
  bool TapShipSelectBoat(MgrData::MapName map) {
    if (!LoadScene("selectship")) {
      ADD_FAILURE() << "no ship select";
      return false;
    }
    Step(60);
    SeletMapScript* boat = nullptr;
    for (auto* b : engine::FindObjectsOfType<SeletMapScript>())
      if (b->mapName == map) boat = b;
    if (!boat) {
      ADD_FAILURE() << "the ship select has no boat for world " << static_cast<int>(map);
      return false;
    }
    const engine::Vector3 p = boat->GetTransform()->Position();
    const engine::Vector2 off = boat->m_boxCollider2D->Offset();
    const engine::Vector3 s = Cam()->WorldToScreenPoint({p.x + off.x, p.y + off.y, 0});
    engine::Input::InjectTap({s.x, s.y}, 0, 3);
    return true;
  }
};

}  // namespace game::test
