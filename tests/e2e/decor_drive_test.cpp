// The decoration fixture played with taps alone: the wheeled car climbs its slope under clouds that
// keep up with the camera, trailing its fading ribbon past a bubbling pond. Run once in the Debug
// build model, whose console and frame-time label show on the picture, and once in the Release
// model, which shows neither. The root names no console, as the game's does: the front end offers it.
// Set BOAT_E2E_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TrailRenderer.h"
#include "frontend/debug/DebugConsoles.h"
#include "gameplay/clouds/CloudMove.h"
#include "gameplay/effects/Bubbles.h"
#include "gameplay/vehicle/CarMoveTool2D.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class DecorDriveTest : public game::test::GameTest, public ::testing::WithParamInterface<int> {
 protected:
  void Configure(engine::EngineOptions& o) override {
    o.screenWidth = 640;
    o.screenHeight = 360;
    o.settings["render-target"] = "offscreen";
    if (!extra_) {
      extra_ = std::make_unique<engine::test::TempDir>();
      auto p = extra_->Path() / "Resources" / "AppUnderDrive.json";
      std::filesystem::create_directories(p.parent_path());
      std::ofstream(p) << R"({"object": {"name": "App", "components": [{"type": "App", "_ExportModel": )" << GetParam()
                       << R"(, "_FingerGesture": {"template": "Prefabs/FingerGestures"}}],
          "children": [{"name": "MgrData", "components": [{"type": "MgrData"}]},
                       {"name": "MgrLanguage", "components": [{"type": "MgrLanguage"}]}]}})";
    }
    o.assetRoots = {extra_->Path().string(), BOAT_SOURCE_ASSETS};
  }
  void SetUp() override {
    EngineTest::SetUp();
    AppTestAccess::SetTemplate("AppUnderDrive");
    Restart();
  }
  void TearDown() override {
    AppTestAccess::SetTemplate("App");
    EngineTest::TearDown();
  }
  // Grey button pixels in the rectangle (top-left origin); neither the sky nor the ground is grey.
  static int GreyPixels(const engine::Image& img, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const uint8_t* px = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        const int hi = std::max({px[0], px[1], px[2]}), lo = std::min({px[0], px[1], px[2]});
        if (hi - lo < 40 && hi > 50 && hi < 200) ++n;
      }
    return n;
  }
  std::unique_ptr<engine::test::TempDir> extra_;
};

TEST_P(DecorDriveTest, TapsDriveTheCarUpTheSlopeAndOnlyTheDebugModelShowsConsoles) {
  const bool debug = GetParam() == 1;
  ASSERT_NE(App::Instance(), nullptr);
  ASSERT_EQ(App::Instance()->_ExportModel == ExportModel::Debug, debug);
  ASSERT_TRUE(LoadScene("decor_test"));
  Step(10);
  auto* car = engine::FindObjectOfType<CarMoveTool2D>();
  ASSERT_NE(car, nullptr);
  ASSERT_TRUE(car->IsUserControl());
  const float startX = car->GetTransform()->Position().x;
  const float startY = car->GetTransform()->Position().y;

  // Held taps right of the car, again and again.
  engine::Camera* cam = engine::Camera::Main();
  ASSERT_NE(cam, nullptr);
  bool sawMove = false;
  for (int tap = 0; tap < 10; ++tap) {
    engine::Input::InjectTap({600, 200}, 0, 60);
    for (int f = 0; f < 70; ++f) {
      Step();
      sawMove |= car->GetCarState() == CarMoveTool2D::CarState::MoveRight;
    }
  }
  EXPECT_TRUE(sawMove);
  const Vector3 p = car->GetTransform()->Position();
  EXPECT_GT(p.x, startX + 15) << "drove right";
  EXPECT_GT(p.y, startY + 3) << "climbed the slope";

  // The camera came along; every smart cloud stayed within its width of it, or is waiting hidden.
  const float camX = cam->GetTransform()->Position().x;
  for (auto* c : engine::FindObjectsOfType<CloudSmartMove>())
    if (!c->hidden) EXPECT_LE(std::abs(c->GetTransform()->Position().x - camX), c->_MoveWidth * 0.5f + 1);
  auto* trail = car->GetComponent<engine::TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  EXPECT_GT(trail->PositionCount(), 3);
  EXPECT_FALSE(engine::FindObjectsOfType<PaoPaoScript>(true).empty()) << "the pond bubbled";

  auto* render = E().Render();
  engine::Image img;
  ASSERT_TRUE(render->ReadFrame(img));
  // The console's toggle button sits at the bottom right; the frame-time label at the top right.
  const int toggle = GreyPixels(img, 640 - 70 + 5, 360 - 70 + 5, 40, 40);
  if (debug) EXPECT_GT(toggle, 800) << "the console's buttons are drawn";
  else EXPECT_EQ(toggle, 0) << "no console in the Release model";
  if (const char* dir = std::getenv("BOAT_E2E_SHOTS")) {
    std::filesystem::create_directories(dir);
    render->CaptureScreenshot((std::filesystem::absolute(dir) / (debug ? "decor_debug.png" : "decor_release.png")).string());
    Step();
  }
}

INSTANTIATE_TEST_SUITE_P(Models, DecorDriveTest, ::testing::Values(0, 1), [](const auto& info) { return info.param ? "Debug" : "Release"; });

}  // namespace
}  // namespace game
