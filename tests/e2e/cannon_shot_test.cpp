// The cannon fixture played from touches: a finger dragged from the boat to the statue aims the iron
// cannon (the dots and the barrel follow), lifting it fires a shell that arcs onto the statue, bursts
// and goes back to the pool; then the fireball cannon burns through the hanging vine.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/io/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/cannons/BoomAnim.h"
#include "gameplay/cannons/HuoDanPaoScript.h"
#include "gameplay/cannons/HuoDanScript.h"
#include "gameplay/cannons/PaoDanScript.h"
#include "gameplay/cannons/ZhuanTiePaoScript.h"
#include "gameplay/vines/TengWanScript.h"
#include "support/GameTest.h"

namespace game {
namespace {

using GunState = AimedCannon::GunState;

class CannonSceneTest : public game::test::GameTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(LoadScene("cannon_test"));
    SceneObjectPool::ClearInstance();
    iron_ = engine::FindObjectOfType<ZhuanTiePaoScript>();
    fire_ = engine::FindObjectOfType<HuoDanPaoScript>();
    vine_ = engine::FindObjectOfType<TengWanScript>();
    statue_ = engine::GameObject::Find("Statue");
    ASSERT_TRUE(iron_ && fire_ && vine_ && statue_);
    StepSeconds(1);  // the boat settles on the water
  }
  // Finger down near the cannon, dragged over `frames` frames to `to`; left down there.
  void DragTo(AimedCannon* cannon, engine::Vector3 to, int frames = 30) {
    const engine::Vector2 from = ScreenOf(cannon->GetTransform()->Position()) + engine::Vector2{120, 60};
    const engine::Vector2 end = ScreenOf(to);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
      engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (end - from) * (static_cast<float>(i) / frames));
      Step();
    }
  }
  void Lift(engine::Vector3 at) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, ScreenOf(at));
    Step();
  }

  ZhuanTiePaoScript* iron_ = nullptr;
  HuoDanPaoScript* fire_ = nullptr;
  TengWanScript* vine_ = nullptr;
  engine::GameObject* statue_ = nullptr;
};

TEST_F(CannonSceneTest, ADragAimsTheIronCannonItsShellArcsOntoTheStatueAndTheFireballBreaksTheVine) {
  iron_->AddFingerHandlers();  // as the stage script does
  const engine::Vector3 statue = statue_->GetTransform()->Position();
  DragTo(iron_, statue);
  ASSERT_EQ(iron_->GetGunState(), GunState::Update);
  EXPECT_NEAR(iron_->targetpos.x, statue.x, 0.05f) << "the aim followed the finger";
  EXPECT_NEAR(iron_->targetpos.y, statue.y, 0.05f);
  float barrel = iron_->GunPosZhuanDong->GetTransform()->EulerAngles().z;
  EXPECT_GT(barrel, 20);
  EXPECT_LT(barrel, 90) << "the barrel turned up toward the statue";

  // The dots are visible along the arc: capture the frame and look at it.
  auto* render = E().Render();
  const std::filesystem::path shotDir = std::filesystem::path(BOAT_BIN_DIR) / ".." / "e2e_shots";
  std::filesystem::create_directories(shotDir);
  const std::string shot = (shotDir / "cannon_aim.png").string();
  render->CaptureScreenshot(shot);
  Step();
  engine::Image frame;
  ASSERT_TRUE(render->ReadFrame(frame));
  std::set<uint32_t> colours;
  for (int y = 0; y < frame.height; y += 8)
    for (int x = 0; x < frame.width; x += 8) {
      const engine::Color c = engine::RenderModule::PixelAt(frame, x, y);
      colours.insert((static_cast<uint32_t>(c.r * 31) << 10) | (static_cast<uint32_t>(c.g * 31) << 5) | static_cast<uint32_t>(c.b * 31));
    }
  EXPECT_GT(colours.size(), 40u) << "not a blank frame";
  int dotsSeen = 0;
  for (size_t k = 2; k < iron_->nodes.size(); ++k) {
    EXPECT_GT(iron_->nodes_sprite[k]->GetColor().a, 0.9f);
    const engine::Vector2 s = ScreenOf(iron_->nodes[k]->GetTransform()->Position());
    const engine::Color c = engine::RenderModule::PixelAt(frame, static_cast<int>(s.x), static_cast<int>(s.y));
    if (c.r > 0.8f && c.g < 0.4f && c.b < 0.3f) ++dotsSeen;  // the dots' vermilion, nothing else is
  }
  EXPECT_GE(dotsSeen, 8) << "the aim dots show on screen";
  EXPECT_TRUE(std::filesystem::exists(shot));

  // Lifting the finger fires: the shell rises and falls onto the statue.
  Lift(statue);
  EXPECT_EQ(iron_->GetGunState(), GunState::Fire);
  PaoDanScript* shell = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (shell = engine::FindObjectOfType<PaoDanScript>()) != nullptr; }, 1));
  const float startY = shell->GetTransform()->Position().y;
  float peak = startY;
  int frames = 0;
  bool burst = StepUntil([&] {
    peak = std::max(peak, shell->GetTransform()->Position().y);
    if (++frames == 35) render->CaptureScreenshot((shotDir / "cannon_flight.png").string());
    return !shell->GetGameObject()->ActiveSelf();
  }, 4);
  Step(6);
  render->CaptureScreenshot((shotDir / "cannon_burst.png").string());
  Step();
  ASSERT_TRUE(burst) << "the shell ended its flight";
  EXPECT_GT(peak, startY + 2) << "it flew an arc";
  EXPECT_TRUE(shell->deal) << "it burst on the statue (not in the catcher)";
  ASSERT_EQ(engine::FindObjectsOfType<BoomAnim>().size(), 1u);
  EXPECT_NEAR(engine::FindObjectOfType<BoomAnim>()->GetTransform()->Position().x, statue.x, 1.2f);
  EXPECT_EQ(SceneObjectPool::Instance().IdleCount("paodan"), 1u) << "the shell is back in the pool";
  StepSeconds(1.7);
  EXPECT_EQ(iron_->GetGunState(), GunState::Idel);
  EXPECT_EQ(SceneObjectPool::Instance().IdleCount("boom"), 1u) << "the burst went back too";

  // The stage hands over to the fireball cannon, which burns through the vine's fourth segment.
  iron_->RemoveFingerHandlers();
  fire_->AddFingerHandlers();
  ASSERT_EQ(vine_->Chains.size(), 10u);
  const engine::Vector3 knot = vine_->Chains[3]->Position();
  DragTo(fire_, knot);
  ASSERT_EQ(fire_->GetGunState(), GunState::Update);
  EXPECT_EQ(iron_->GetGunState(), GunState::None) << "only the armed cannon aims";
  Lift(knot);
  HuoDanScript* fireball = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (fireball = engine::FindObjectOfType<HuoDanScript>()) != nullptr; }, 1));
  ASSERT_TRUE(StepUntil([&] { return !fireball->GetGameObject()->ActiveSelf(); }, 4));
  EXPECT_TRUE(fireball->deal);
  EXPECT_LT(vine_->Chains.size(), 10u) << "the vine broke";
  EXPECT_GE(vine_->Chains.size(), 2u);
  const size_t kept = vine_->Chains.size();
  engine::GameObject* fallen = engine::GameObject::Find("NewLine" + std::to_string(kept));
  ASSERT_NE(fallen, nullptr);
  const float fallenY = fallen->GetTransform()->GetChild(0)->Position().y;
  StepSeconds(0.5);
  render->CaptureScreenshot((shotDir / "vine_break.png").string());
  StepSeconds(0.5);
  EXPECT_LT(fallen->GetTransform()->GetChild(0)->Position().y, fallenY - 2) << "the lower part falls";
  EXPECT_EQ(SceneObjectPool::Instance().IdleCount("huodan"), 1u);
}

}  // namespace
}  // namespace game
