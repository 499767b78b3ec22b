// The water city under 10,000 frames of random input from a seeded generator: taps and holds
// anywhere, drags, and the back key. Nothing may crash or log an error, and the boat is never left
// without a way forward: whenever the player does not have it, a stage is running, the arm is out,
// the finale has it, or a view over the world (the back key's) holds the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "gameplay/ship/JiXieChuanScript.h"
#include "support/EngineTest.h"
#include "worlds/finale/FeiQiShuiChengLeave10.h"
#include "worlds/frame/Stage.h"
#include "worlds/shuicheng/ZhuaShouScript.h"

namespace game {
namespace {

class ShuiChengRandomPlay : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(E().Scenes().LoadSceneNow("game1_feiqishuicheng"));
    engine::Log::SetEnabled(true);
  }
  // Someone holds the boat: the player, a running stage, the arm on its way home, or the finale.
  bool WayForward() {
    auto* ship = engine::FindObjectOfType<JiXieChuanScript>();
    auto* arm = engine::FindObjectOfType<ZhuaShouScript>();
    auto* finale = engine::FindObjectOfType<FeiQiShuiChengLeave10>();
    if (!ship || ship->IsUserControl()) return true;
    // The entry: the boat drives itself in until the start marker raises the left barrier.
    if (!engine::GameObject::Find("LeftLimit")) return true;
    if (arm && (arm->GetState() != ZhuaShouScript::RobotArmState::Idle || arm->Retracting() || arm->WaitEnd)) return true;
    if (finale && finale->Started()) return true;
    for (Stage* s : engine::FindObjectsOfType<Stage>())
      if (s->Started() && !s->Ended()) return true;
    return false;
  }
};

TEST_F(ShuiChengRandomPlay, TenThousandFramesOfRandomTouchesAndBackKeysLeaveAWayForward) {
  std::mt19937 rng(20261230);
  std::uniform_real_distribution<float> x(0, static_cast<float>(E().ScreenWidth()));
  std::uniform_real_distribution<float> y(0, static_cast<float>(E().ScreenHeight()));
  std::uniform_int_distribution<int> pick(0, 99);
  int stuckFrames = 0, worstStuck = 0;
  for (int frame = 0; frame < 10000; ++frame) {
    const int r = pick(rng);
    if (r < 6) {
      engine::Input::InjectTap({x(rng), y(rng)}, 0, 1 + pick(rng) % 40);
    } else if (r < 8) {
      const engine::Vector2 from{x(rng), y(rng)}, to{x(rng), y(rng)};
      engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
      Step();
      for (int i = 1; i <= 6; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * (i / 6.0f));
        Step();
      }
      engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
      frame += 7;
    } else if (r == 8 && pick(rng) < 10) {
      engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    }
    Step();
    // A trigger's push to its mark and stage 8's late hand-back hold the boat a few seconds without a
    // running stage; longer than 10 s without a holder is stuck.
    if (E().Time().timeScale > 0 && !WayForward()) {
      worstStuck = std::max(worstStuck, ++stuckFrames);
    } else {
      stuckFrames = 0;
    }
  }
  EXPECT_LT(worstStuck, 10 * 60) << "the boat was left without a way forward";
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

}  // namespace
}  // namespace game
