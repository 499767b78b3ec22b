/*
 * Turns world positions into screen points and plays a finger on them by injecting touches and
 * stepping the engine between them. ScreenOf and Where report a missing camera or object as a test
 * failure and return zero, so the test goes on instead of crashing.
 */
#include "support/GameTest.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game::test {

bool GameTest::LoadScene(const std::string& scene) {
  const bool loaded = E().Scenes().LoadSceneNow(scene);
  engine::Log::SetEnabled(true);
  return loaded;
}

void GameTest::Configure(engine::EngineOptions& o) {
  // At 60 the options keep their clock; at 20 a frame advances 1/20 = 0.05 s.
  if (frameRate_ != 60) o.clock = std::make_shared<engine::VirtualClock>(1.0 / frameRate_);
}

double GameTest::Now() { return E().Time().time; }

engine::Camera* GameTest::Cam() { return engine::Camera::Main(); }

engine::Vector2 GameTest::ScreenOf(engine::Vector3 world) {
  engine::Camera* cam = Cam();
  EXPECT_NE(cam, nullptr) << "no main camera";
  return cam ? engine::Vector2(cam->WorldToScreenPoint(world)) : engine::Vector2{};
}

engine::Vector2 GameTest::FingerAt(engine::Vector3 world, float depth) {
  engine::Camera* cam = Cam();
  if (!cam) return ScreenOf(world);
  // Only z is replaced: with the camera at z -10 and a depth of 14, the projected point lies at z
  // 4.
  return ScreenOf({world.x, world.y, cam->GetTransform()->Position().z + depth});
}

bool GameTest::OnScreen(engine::Vector2 s) {
  // The edges count as outside, so the zero point ScreenOf returns without a camera is off screen.
  return s.x > 0 && s.y > 0 && s.x < E().ScreenWidth() && s.y < E().ScreenHeight();
}

engine::Vector3 GameTest::Where(const std::string& path) {
  // Without a slash the whole path is the root's name; "Ship/ShouFan" looks up "Ship" and then its
  // child "ShouFan".
  const size_t slash = path.find('/');
  engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
  EXPECT_NE(root, nullptr) << path;
  if (!root) return {};
  engine::Transform* t = slash == std::string::npos ? root->GetTransform() : root->GetTransform()->Find(path.substr(slash + 1));
  EXPECT_NE(t, nullptr) << path;
  return t ? t->Position() : engine::Vector3{};
}

// Only queues the tap; the caller has to step the frames that play it.
void GameTest::Tap(engine::Vector2 at, int holdFrames, int finger) { engine::Input::InjectTap(at, finger, holdFrames); }

void GameTest::Drag(engine::Vector2 from, engine::Vector2 to, int frames, bool lift, int finger) {
  engine::Input::InjectTouch(finger, engine::TouchPhase::Began, from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // The last move lands exactly on the end point. With 20 frames and a lift, the drag takes 22
    // steps.
    engine::Input::InjectTouch(finger, engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / frames));
    Step();
  }
  if (!lift) return;
  engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, to);
  Step();
}

void GameTest::Hold(engine::Vector2 at, double seconds, int finger) {
  engine::Input::InjectTouch(finger, engine::TouchPhase::Began, at);
  Step();
  Step(FramesIn(seconds));  // a finger down stays down until lifted
  engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, at);
  Step();
}

void GameTest::SettleCamera() {
  if (!Cam()) return;
  engine::Vector3 last = Cam()->GetTransform()->Position();
  // 600 frames are ten seconds at the default rate of 60.
  for (int i = 0; i < 600; ++i) {
    Step();
    engine::Vector3 p = Cam()->GetTransform()->Position();
    // Compared with the previous frame, not the start: less than 0.002 units in one frame counts
    // as still.
    if ((p - last).Magnitude() < 0.002f) break;
    last = p;
  }
}

}  // namespace game::test
