// The water gun's spray seen as one body of water (drops drawn to a small target, blurred and cut
// out), on every way a frame is shown: drawn offscreen every frame, drawn offscreen only for the
// periodic screenshot (the frames between are prepared on the null target), and in a window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "gameplay/watergun/MetaballParticleClass.h"
#include "gameplay/watergun/Water2D_Spawner.h"
#include "gameplay/watergun/WaterControl.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr int kShotFrame = 180;

class MetaballWaterTest : public engine::test::EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void Configure(engine::EngineOptions& o) override {
    o.screenWidth = 480;
    o.screenHeight = 270;
    if (GetParam() == "offscreen") o.settings["render-target"] = "offscreen";
    if (GetParam() == "screenshot") {
      o.settings["screenshot-every"] = std::to_string(kShotFrame);
      o.settings["screenshot-dir"] = (data_->Path() / "shots").string();
    }
    if (GetParam() == "window") {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      o.headless = false;
      o.disabledModules = {"AudioModule"};
    }
  }
  void TearDown() override {
    EngineTest::TearDown();
    unsetenv("SDL_VIDEODRIVER");
  }
};

TEST_P(MetaballWaterTest, SprayedDropsShowAsWater) {
  ASSERT_TRUE(App::EnsureInstance());
  ASSERT_TRUE(E().Scenes().LoadSceneNow("watergun_test"));
  auto* gun = engine::FindObjectOfType<WaterControl>();
  auto* spawner = engine::FindObjectOfType<Water2D_Spawner>();
  engine::GameObject* wheel = engine::GameObject::Find("WaterWheel");
  ASSERT_TRUE(gun && spawner && wheel);
  auto screen = [](engine::Vector3 w) { return engine::Vector2(engine::Camera::Main()->WorldToScreenPoint(w)); };
  Step(60);
  gun->AddFingerHandlers();
  gun->SetGunState(WaterGunState::Idel);
  // High over the wheel: the arc climbs into the sky, where only water is blue.
  const engine::Vector2 aim = screen(wheel->GetTransform()->Position() + engine::Vector3{0.9f, 4, 0});
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, aim);
  while (E().FrameCount() < kShotFrame) {
    engine::Input::InjectTouch(0, engine::TouchPhase::Stationary, aim);
    Step();
    if (GetParam() == "screenshot" && E().FrameCount() < kShotFrame) EXPECT_FALSE(E().Render()->Rasterizes());
  }
  engine::Image frame;
  if (GetParam() == "screenshot") {
    auto shot = engine::Texture::LoadFile(data_->Path() / "shots" / ("frame_00" + std::to_string(kShotFrame) + ".png"));
    ASSERT_TRUE(shot) << "the screenshot was saved";
    frame.width = shot->Width();
    frame.height = shot->Height();
    frame.rgba = shot->Pixels();
  } else {
    ASSERT_TRUE(E().Render()->ReadFrame(frame));
  }
  int high = 0, wet = 0;
  for (auto& d : spawner->Drops()) {
    if (!d || !d->IsActive()) continue;
    const engine::Vector3 p = d->GetTransform()->Position();
    if (p.y < 8) continue;  // over the sea the water's own blue would count too
    ++high;
    const engine::Vector2 s = screen(p);
    const engine::Color c = engine::RenderModule::PixelAt(frame, static_cast<int>(s.x), static_cast<int>(s.y));
    if (c.b > 0.8f && c.r < 0.35f) ++wet;
  }
  ASSERT_GE(high, 8) << "the spray is up in the sky";
  EXPECT_GE(wet, high * 3 / 4) << "and shows as water there";
}

INSTANTIATE_TEST_SUITE_P(Shown, MetaballWaterTest, ::testing::Values("offscreen", "screenshot", "window"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game
