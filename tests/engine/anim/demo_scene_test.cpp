// The demo scene, drawn to the offscreen target: sprites, a line, particles and an animated skeleton.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<Texture> ReadPng(const fs::path& p) { return fs::exists(p) ? Texture::LoadFile(p) : nullptr; }

class DemoSceneTest : public EngineTest {
 protected:
  void Configure(EngineOptions& o) override {
    o.settings["screenshot-every"] = "60";
    o.settings["screenshot-dir"] = (data_->Path() / "demo").string();
    o.screenWidth = 640;
    o.screenHeight = 360;
  }
};

// The demo scene loads and draws: sky at the top, sea at the bottom, the sun, and every kind of
// renderer in it has drawn something.
TEST_F(DemoSceneTest, LoadsAndDrawsItsParts) {
  ASSERT_TRUE(E().Scenes().LoadSceneNow("demo"));
  Step(120);
  auto shot = ReadPng(data_->Path() / "demo" / "frame_00120.png");
  ASSERT_TRUE(shot);
  ASSERT_TRUE(ReadPng(data_->Path() / "demo" / "frame_00060.png"));
  if (const char* keep = std::getenv("BOAT_KEEP_DEMO_SHOT")) fs::copy_file(data_->Path() / "demo" / "frame_00120.png", keep, fs::copy_options::overwrite_existing);
  Camera* cam = Camera::Main();
  ASSERT_NE(cam, nullptr);
  auto at = [&](Vector3 w) {
    Vector3 s = cam->WorldToScreenPoint(w);
    return shot->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  Color sky = at({-12, 7.5f, 0}), sea = at({0, -7, 0}), sun = at({8.5f, 4.8f, 0});
  EXPECT_GT(sky.b, sky.r);
  EXPECT_GT(sea.b, 0.6f);
  EXPECT_LT(sea.r, 0.3f);
  EXPECT_GT(sun.r, 0.9f);
  EXPECT_GT(sun.g, 0.75f);
  EXPECT_LT(sun.b, 0.4f);
  auto* rm = E().Render();
  bool line = false, particles = false, skeleton = false;
  for (const Renderer* r : rm->LastDrawOrder()) {
    std::string type = r->GetType().name;
    line |= type == "LineRenderer";
    particles |= type == "ParticleSystem";
    skeleton |= type == "SkeletonAnimation";
  }
  EXPECT_TRUE(line);
  EXPECT_TRUE(particles);
  EXPECT_TRUE(skeleton);
  EXPECT_EQ(log_->Count(LogType::Error), 0u);
  EXPECT_EQ(log_->Count(LogType::Warning), 0u);
}

}  // namespace
}  // namespace engine::test
