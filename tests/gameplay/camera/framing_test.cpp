// Scenes whose content fills the screen reach its edges at every aspect the game runs at.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/io/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "support/EngineTest.h"

namespace game::test {
namespace {

class FramingTest : public engine::test::EngineTest {
 protected:
  // Renders `scene` at `w` x `h` and returns the frame.
  engine::Image Capture(const std::string& scene, int w, int h) {
    engine::EngineOptions o;
    o.settings["render-target"] = "offscreen";
    o.screenWidth = w;
    o.screenHeight = h;
    Restart(o);
    EXPECT_TRUE(E().Scenes().LoadSceneNow(scene));
    Step(3);
    engine::Image img;
    EXPECT_TRUE(E().GetModule<engine::RenderModule>()->ReadFrame(img));
    return img;
  }
};

bool IsColour(const uint8_t* p, engine::Color c) {
  auto near = [](uint8_t v, float f) { return std::abs(int(v) - int(std::lround(f * 255))) <= 3; };
  return near(p[0], c.r) && near(p[1], c.g) && near(p[2], c.b);
}

TEST_F(FramingTest, TheSeaReachesTheBottomAndTheSidesAtEveryAspect) {
  struct Aspect { const char* name; int w, h; };
  const Aspect aspects[] = {{"4:3", 960, 720}, {"16:9", 1280, 720}, {"19.5:9", 1560, 720}};
  for (const char* scene : {"Loading", "water_test"}) {
    for (const Aspect& a : aspects) {
      engine::Image img = Capture(scene, a.w, a.h);
      ASSERT_EQ(img.width, a.w);
      engine::Camera* cam = engine::Camera::Main();
      ASSERT_NE(cam, nullptr);
      const engine::Color sky = cam->BackgroundColor();
      int skyPixels = 0;
      // The bottom eight rows, and the lowest third of the outermost columns.
      for (int y = a.h - 8; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) skyPixels += IsColour(&img.rgba[(size_t(y) * a.w + x) * 4], sky);
      for (int y = a.h * 2 / 3; y < a.h; ++y)
        for (int x : {0, 1, a.w - 2, a.w - 1}) skyPixels += IsColour(&img.rgba[(size_t(y) * a.w + x) * 4], sky);
      EXPECT_EQ(skyPixels, 0) << scene << " at " << a.name;
    }
  }
}

}  // namespace
}  // namespace game::test
