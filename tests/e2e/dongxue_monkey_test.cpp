// 10,000 frames of random taps, drags and back keys in the sea-cave world (a seeded generator): no
// error line, and the boat is never left without a way forward: whenever the player has neither the
// boat nor an armed laser, something the world runs (a stage's hand-back, the passage, the prism's
// teleport, the finale) gives one back within 20 s. A back key that leaves the world starts it again.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/App.h"
#include "core/MgrLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "gameplay/ship/JiGuangShipScript.h"
#include "support/EngineTest.h"
#include "worlds/finale/HaiShangDongXueLeave8.h"

namespace game {
namespace {

constexpr const char* kWorld = "game6_haishangdongxue";

class DongXueMonkey : public engine::test::EngineTest {};

TEST_F(DongXueMonkey, RandomTouchesAndBackKeysNeverBreakTheWorldNorStrandTheBoat) {
  ASSERT_TRUE(App::EnsureInstance());
  ASSERT_TRUE(E().Scenes().LoadSceneNow(kWorld));
  engine::Log::SetEnabled(true);
  std::mt19937 rng(20261230);
  std::uniform_real_distribution<float> x(0, static_cast<float>(E().ScreenWidth()));
  std::uniform_real_distribution<float> y(0, static_cast<float>(E().ScreenHeight()));
  std::uniform_int_distribution<int> what(0, 99);
  double strandedSince = -1;
  int restarts = 0;
  for (int frame = 0; frame < 10000; ++frame) {
    const int w = what(rng);
    if (w < 6) {
      engine::Input::InjectTap({x(rng), y(rng)}, 0, 1 + what(rng) % 60);
    } else if (w < 8) {
      const engine::Vector2 a{x(rng), y(rng)}, b{x(rng), y(rng)};
      engine::Input::InjectTouch(0, engine::TouchPhase::Began, a);
      for (int i = 1; i <= 10; ++i) {
        Step();
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, a + (b - a) * (i / 10.0f));
      }
      engine::Input::InjectTouch(0, engine::TouchPhase::Ended, b);
      frame += 10;
    } else if (w == 8 && what(rng) < 3) {
      engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    }
    Step();

    const std::string active = E().Scenes().ActiveSceneName();
    MgrLevel* level = App::GetMgrLevel();
    if (active != kWorld || (level && level->isLoading)) {
      // Left by the back key (or won): come back once the loader is done.
      if (level && !level->isLoading && active != kWorld && active != "Loading") {
        ASSERT_TRUE(E().Scenes().LoadSceneNow(kWorld));
        ++restarts;
      }
      strandedSince = -1;
      continue;
    }
    auto* ship = engine::FindObjectOfType<JiGuangShipScript>();
    auto* laser = engine::FindObjectOfType<JiGuangPaoScript>();
    auto* finale = engine::FindObjectOfType<HaiShangDongXueLeave8>();
    ASSERT_TRUE(ship && laser);
    const bool wayForward = ship->IsUserControl() || laser->Armed() || (finale && finale->Started());
    const double now = E().Time().time;
    if (wayForward) strandedSince = -1;
    else if (strandedSince < 0) strandedSince = now;
    ASSERT_LT(strandedSince < 0 ? 0 : now - strandedSince, 20) << "the boat has no way forward at frame " << frame;
  }
  RecordProperty("restarts", std::to_string(restarts));
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

}  // namespace
}  // namespace game
