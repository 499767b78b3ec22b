// Game test fixture: a fresh engine with one scene loaded, stepped frame by frame, and a finger.
//
//   class MyTest : public game::test::GameTest {
//     void SetUp() override { GameTest::SetUp(); ASSERT_TRUE(LoadScene("boat_test")); }
//   };
//   ASSERT_TRUE(StepUntil([&] { return ship->IsUserControl(); }, 12));
//   Tap(ScreenOf(Where("Ship/ShouFan")));
//   Drag(ScreenOf(from), FingerAt(target, kAimDepth));  // a cannon's aim: lifted at the target
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "support/EngineTest.h"

namespace engine {
class Camera;
}

namespace game::test {

class GameTest : public engine::test::EngineTest {
 protected:
  // Loads the scene at once and turns the log back on (the root object's release model mutes it).
  bool LoadScene(const std::string& scene);

  // The virtual clock steps 1/frameRate_ s a frame; a fixture sets another rate before SetUp (in
  // its constructor) to play as a slow device would. A fixture overriding Configure calls this one.
  int frameRate_ = 60;
  void Configure(engine::EngineOptions& o) override;
  // Whole frames in `seconds` at the fixture's frame rate.
  int FramesIn(double seconds) const { return static_cast<int>(seconds * frameRate_); }

  double Now();
  // Steps frames until `done` holds or `seconds` have passed; true when it held.
  template <class F> bool StepUntil(F done, double seconds) {
    for (int i = 0; i < FramesIn(seconds) && !done(); ++i) Step();
    return done();
  }

  static engine::Camera* Cam();
  // The screen point (pixels from the bottom left) of a world point through the main camera.
  static engine::Vector2 ScreenOf(engine::Vector3 world);
  // Where a finger goes for a tool that converts the finger to the world at `depth` in front of the
  // camera to reach `world`'s x and y (the cannons at 14, the laser and the electromagnetic gun at 10).
  static engine::Vector2 FingerAt(engine::Vector3 world, float depth);
  bool OnScreen(engine::Vector2 screen);
  // The world position of the object at `path`: a root object's name, then child names ("AiJiLeave1/Statue").
  // A missing object fails the test and yields the origin.
  static engine::Vector3 Where(const std::string& path);

  // A finger down and up at `at`, held `holdFrames` frames.
  void Tap(engine::Vector2 at, int holdFrames = 2, int finger = 0);
  // A finger down at `from`, moved to `to` over `frames` frames, lifted there unless `lift` is false.
  void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 20, bool lift = true, int finger = 0);
  // A finger held still at `at` for `seconds`, then lifted.
  void Hold(engine::Vector2 at, double seconds, int finger = 0);
  // Steps until the main camera stops moving (at most ten seconds).
  void SettleCamera();
};

}  // namespace game::test
