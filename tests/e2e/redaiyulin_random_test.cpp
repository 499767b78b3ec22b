// Ten thousand frames of a seeded random player in the rainforest: taps anywhere, drags (which aim
// and fire the cannon when it is armed), and now and then the back key (which leaves the world for
// the title; the run then comes back into the world). Nothing may crash or log an error, and the
// boat is never left without a way forward: it is the player's, or its cannon is armed, or a stage's
// or the finale's timed steps are about to hand it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/App.h"
#include "core/MgrLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "gameplay/cannons/HuoDanPaoScript.h"
#include "gameplay/ship/PenHuoShipScript.h"
#include "support/EngineTest.h"
#include "worlds/finale/ReDaiYuLinLeave9.h"
#include "worlds/frame/GameStartScript.h"

namespace game {
namespace {

using GunState = AimedCannon::GunState;

class ReDaiYuLinRandomPlay : public engine::test::EngineTest {
 protected:
  static constexpr int kFrames = 10000;
  // Longest stretch of game time the boat may wait with neither control nor an armed cannon: the
  // entry, a take-over's push to the mark and the 2 s hand-backs fit well inside it.
  static constexpr double kLongestWait = 12;
  // The finale sails, drops the chest and opens it before the win leaves the world.
  static constexpr double kLongestFinale = 45;

  bool EnterWorld() {
    if (!E().Scenes().LoadSceneNow("game4_redaiyulin")) return false;
    auto* start = engine::FindObjectOfType<GameStartScript>();
    ship_ = start ? dynamic_cast<PenHuoShipScript*>(start->ship.Get()) : nullptr;
    cannon_ = engine::FindObjectOfType<HuoDanPaoScript>();
    finale_ = engine::FindObjectOfType<ReDaiYuLinLeave9>();
    waited_ = 0;
    return ship_ && cannon_ && finale_;
  }

  // Weak: the back key may take the world away within a frame.
  engine::Ref<PenHuoShipScript> ship_;
  engine::Ref<HuoDanPaoScript> cannon_;
  engine::Ref<ReDaiYuLinLeave9> finale_;
  double waited_ = 0;
};

TEST_F(ReDaiYuLinRandomPlay, TenThousandFramesOfRandomTouchesAndBackKeysLeaveNoErrorAndNoDeadEnd) {
  ASSERT_TRUE(EnterWorld());
  engine::Log::SetEnabled(true);
  std::mt19937 rng(20261230);
  std::uniform_real_distribution<float> ux(0, static_cast<float>(E().ScreenWidth()));
  std::uniform_real_distribution<float> uy(0, static_cast<float>(E().ScreenHeight()));
  std::uniform_int_distribution<int> roll(0, 999);
  int drag = 0;  // frames left in the current drag
  engine::Vector2 at, to;
  int backs = 0, reentries = 0, worstWaitFrames = 0;
  MgrLevel* level = App::GetMgrLevel();
  ASSERT_NE(level, nullptr);

  for (int frame = 0; frame < kFrames; ++frame) {
    if (level->isLoading || !ship_ || !cannon_ || !finale_) {
      // The back key (or the win) left the world: let the load run, then come back in.
      EXPECT_TRUE(level->targetScene == "title" || level->targetScene == "selectship") << level->targetScene;
      for (int i = 0; i < 600 && level->isLoading; ++i) Step();
      ASSERT_FALSE(level->isLoading) << "the load finished";
      ASSERT_TRUE(EnterWorld());
      ++reentries;
      continue;
    }
    if (drag > 0) {
      const float k = 1.0f / static_cast<float>(drag);
      at = at + (to - at) * k;
      engine::Input::InjectTouch(0, --drag ? engine::TouchPhase::Moved : engine::TouchPhase::Ended, at);
    } else {
      const int r = roll(rng);
      if (r < 25) {
        engine::Input::InjectTap({ux(rng), uy(rng)}, 0, 1 + roll(rng) % 40);
      } else if (r < 40) {
        at = {ux(rng), uy(rng)};
        to = {ux(rng), uy(rng)};
        drag = 5 + roll(rng) % 40;
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
      } else if (r == 40) {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        ++backs;
      }
    }
    const double before = E().Time().time;
    Step();
    const double dt = E().Time().time - before;
    if (!ship_ || !cannon_ || !finale_) continue;  // left within this frame
    const bool wayForward = ship_->IsUserControl() || cannon_->GetGunState() != GunState::None;
    waited_ = wayForward ? 0 : waited_ + dt;
    worstWaitFrames = std::max(worstWaitFrames, static_cast<int>(waited_ * 60));
    ASSERT_LT(waited_, finale_->Started() ? kLongestFinale : kLongestWait)
        << "frame " << frame << ": the boat waits with no control and no armed cannon";
  }
  RecordProperty("back_keys", std::to_string(backs));
  RecordProperty("reentries", std::to_string(reentries));
  RecordProperty("longest_wait_s", std::to_string(worstWaitFrames / 60.0));
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

}  // namespace
}  // namespace game
