/*
 * Draws small scenes offscreen and reads pixels back to see which sprite is visible and in what
 * colour. The fixture names the sorting layers and creates the main camera, so the tests add only
 * boxes. A change to a sprite or the camera is checked after a Step() that draws it.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"

namespace engine::test {
namespace {

class DrawOrderTest : public OffscreenTest {
 protected:
  void SetUp() override {
    // Goes first: the base class starts the engine that the layer names and the camera need.
    OffscreenTest::SetUp();
    // The order of this list is the drawing order, last on top: Foreground at order -5 still
    // covers Default at order 10.
    SortingLayers::SetNames({"Background", "Default", "Foreground"});
    MakeMainCamera();
  }
};

// Two overlapping boxes: whichever sorts later covers the shared middle point.
TEST_F(DrawOrderTest, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
  struct Case {
    const char* what;
    const char* redLayer; int redOrder; float redZ;
    const char* blueLayer; int blueOrder; float blueZ;
    bool blueOnTop;
  };
  // The camera is at z -14 looking towards positive z, so a smaller z is nearer: at equal order,
  // red at 0 covers blue at 3.
  const Case cases[] = {
      {"higher order wins", "Default", 0, 0, "Default", 1, 0, true},
      {"lower order loses", "Default", 2, 0, "Default", 1, 0, false},
      {"later layer beats order", "Foreground", -5, 0, "Default", 10, 0, false},
      {"earlier layer loses", "Background", 50, 0, "Default", 0, 0, true},
      {"same order: nearer is on top", "Default", 0, 0, "Default", 0, 3, false},
      {"same order: farther is behind", "Default", 0, 4, "Default", 0, 0, true},
      {"order beats depth", "Default", 1, 5, "Default", 0, -5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Red spans x -3 to 1 and blue -1 to 3, so they share -1 to 1.
    SpriteRenderer* red = MakeBox("red", {-1, 0, c.redZ}, {4, 4}, Color::Red(), c.redOrder);
    SpriteRenderer* blue = MakeBox("blue", {1, 0, c.blueZ}, {4, 4}, Color::Blue(), c.blueOrder);
    red->SetSortingLayerName(c.redLayer);
    blue->SetSortingLayerName(c.blueLayer);
    Step();
    // The middle of the overlap, projected: both boxes cover x = 0 on their own planes.
    Image img;
    ASSERT_TRUE(Render().ReadFrame(img));
    // The centre of the 320 by 180 picture, where the camera's axis passes through x = 0, y = 0 at
    // every depth.
    Color mid = RenderModule::PixelAt(img, 160, 90);
    EXPECT_TRUE(Near(mid, c.blueOnTop ? Color::Blue() : Color::Red())) << mid.r << "," << mid.g << "," << mid.b;
    // Outside the overlap each box shows its own colour.
    Vector3 leftOnly = Camera::Main()->WorldToScreenPoint({-2.5f, 0, c.redZ});
    // The point is projected at red's own depth, because perspective shifts it. In the last case
    // red's -2.5 / 19 is about -0.13, still left of blue's edge at -1 / 9, about -0.11.
    EXPECT_TRUE(Near(RenderModule::PixelAt(img, static_cast<int>(leftOnly.x), static_cast<int>(leftOnly.y)), Color::Red()));
    // Removed at once, so the next case's picture holds only its own two boxes.
    DestroyImmediate(red->GetGameObject());
    DestroyImmediate(blue->GetGameObject());
  }
}

TEST_F(DrawOrderTest, SpriteAlphaAndMaterialTintReachThePixels) {
  SpriteRenderer* white = MakeBox("white", {0, 0, 0}, {4, 4}, Color::White());
  white->SetColor({1, 1, 1, 0.5f});
  Step();
  Color c = PixelAtWorld({0, 0, 0});
  EXPECT_NEAR(c.r, 0.5f, 0.03f);  // half of white over the black background
  EXPECT_NEAR(c.g, 0.5f, 0.03f);

  // Full alpha again; at half alpha the green below would miss the 0.03 tolerance.
  white->SetColor(Color::White());
  white->GetMaterial()->SetColor(Color{0, 1, 0, 1});
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::Green()));

  // The tint is this renderer's own: a second sprite on the shared default material stays white.
  MakeBox("other", {4, 0, 0}, {2, 2}, Color::White());
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({4, 0, 0}), Color::White()));
}

TEST_F(DrawOrderTest, CullingMaskAndDisabledRenderersAreNotDrawn) {
  SpriteRenderer* box = MakeBox("box", {0, 0, 0}, {4, 4}, Color::Red());
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::Red()));
  box->GetGameObject()->SetLayer(5);
  Camera::Main()->SetCullingMask(~(1 << 5));
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::Black()));
  // -1 sets every bit, so layer 5 is visible again and only the disabled renderer can explain the
  // black pixel.
  Camera::Main()->SetCullingMask(-1);
  box->SetEnabled(false);
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::Black()));
  // The box is the only sprite, so an empty list shows it was left out of drawing, not just drawn
  // unseen.
  EXPECT_TRUE(Render().LastDrawOrder().empty());
}

}  // namespace
}  // namespace engine::test
