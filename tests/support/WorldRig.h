// A world's pieces on their own, without its scene: the root object (pool, timers, sounds), a main
// camera 14 in front of the play plane with the follow camera and its framings (onleave 5 to the
// right), the touch hub, and the world's boat "Ship" (held up without water) with its tool mounted
// and both listening to the hub. The clock is stepped in game time.
//
//   class RainforestTest : public game::test::WorldRig<PenHuoShipScript, HuoDanPaoScript> {
//     void SetUp() override {
//       WorldRig::SetUp();
//       ASSERT_TRUE(Build({.boat = "Prefabs/Ship_PenHuo", .tool = "Prefabs/HuoDanPao", .toolAt = {-0.55f, 1.15f, 0}}));
//       Step();
//     }
//   };
//
// WorldTest alone (the game clock) serves tests that load a whole world scene instead.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/Ship.h"
#include "gameplay/touch/FingerInputManager.h"
#include "support/EngineTest.h"

namespace engine {
class Camera;
}

namespace game {
class FollowPlayer;
class FollowPlayerHelp;
}  // namespace game

namespace game::test {

class WorldTest : public engine::test::EngineTest {
 protected:
  // The game clock (scaled time).
  double Now();
  // Steps whole frames until `seconds` of game time have passed since the call.
  void StepGame(double seconds);
  // Steps until `done` holds or `seconds` of game time have passed; true when it held.
  template <class F> bool StepUntil(F done, double seconds) {
    const double end = Now() + seconds;
    while (!done() && Now() < end) Step();
    return done();
  }
};

// What a world's pieces play and spawn, read from the root object and the scene.
// Whether a named sound (PlayAudio) of one of these names plays now.
bool Playing(std::initializer_list<const char*> names);
inline bool Playing(const char* name) { return Playing({name}); }
// One-shot sounds whose name starts with `prefix`, playing now.
int OneShots(const std::string& prefix);
// Active objects named `name` (pooled copies out of the pool).
int Spawned(const std::string& name);

// What differs between the worlds' rigs.
struct RigParts {
  std::string boat{};  // the boat's template ("Prefabs/Ship_DaPao")
  std::string tool{};  // the tool's template; empty: a bare tool component on a child "Gun"
  engine::Vector3 toolAt{};  // where the tool sits on the boat
};

// The parts every world's rig shares; WorldRig adds the typed boat and tool.
class WorldRigBase : public WorldTest {
 protected:
  // The camera, its framings and the hub, then the boat named "Ship" at (0, 7.19). False (with a
  // failure) when its template is missing.
  bool BuildCameraAndBoat(const RigParts& parts);
  // The tool's template mounted on the boat at `toolAt`; none when the parts name no template.
  // False (with a failure) when the template is missing.
  bool MountTool(const RigParts& parts);
  // What a stage trigger does before the stage starts: the boat is no longer the player's and brakes.
  static void TakeOver(Ship* ship);

  engine::Camera* camera_ = nullptr;
  FollowPlayer* follow_ = nullptr;
  FollowPlayerHelp* framing_ = nullptr;
  FingerInputManager* hub_ = nullptr;
  engine::GameObject* boat_ = nullptr;
  engine::GameObject* toolObject_ = nullptr;
};

template <class ShipT, class ToolT>
class WorldRig : public WorldRigBase {
 protected:
  // Builds the rig (no frame is stepped: a fixture wires its own extras first). False when a
  // template or the boat's, the captain's or the tool's component is missing.
  bool Build(const RigParts& parts) {
    if (!BuildCameraAndBoat(parts)) return false;
    ship_ = boat_->GetComponent<ShipT>();
    EXPECT_NE(ship_, nullptr) << parts.boat << " has no boat script of the asked kind";
    if (!ship_) return false;
    ship_->fingerInputManager = hub_;
    if (engine::Rigidbody2D* body = ship_->ShipBody.Get()) body->SetGravityScale(0);  // no water here: the boat stays put
    captain_ = ship_->captainScript.Get();
    EXPECT_NE(captain_, nullptr) << parts.boat << " has no captain";
    if (!captain_ || !MountTool(parts)) return false;
    tool_ = toolObject_ ? toolObject_->GetComponent<ToolT>()
                        : engine::GameObject::Create("Gun", boat_->GetTransform())->template AddComponent<ToolT>();
    EXPECT_NE(tool_, nullptr) << parts.tool << " has no tool of the asked kind";
    if (!tool_) return false;
    tool_->fingerInputManager = hub_;
    return true;
  }
  void TakeOver() { WorldRigBase::TakeOver(ship_); }

  ShipT* ship_ = nullptr;
  CaptainScript* captain_ = nullptr;
  ToolT* tool_ = nullptr;
};

}  // namespace game::test
