/*
 * Checks what leaves the renderer as a whole: saved screenshots, overlays and debug lines, the
 * window and its size, and text turned into textures. The screenshot tests step the engine and
 * read the PNG files back from the test's data folder, while the overlay and window tests read the
 * frame itself. Rasterizes() tells whether frames are being turned into pixels, which headless
 * runs do only when a picture is needed. The text tests need no engine but share the font setting
 * of TextRenderer, so a test that changes it must put it back.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"
#include "engine/render/TextRenderer.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Loads a PNG written by the engine; empty size when it cannot be read.
std::shared_ptr<Texture> ReadPng(const fs::path& p) { return fs::exists(p) ? Texture::LoadFile(p) : nullptr; }

class ScreenshotTest : public EngineTest {
 protected:
  // The settings have to be in the options before the engine starts. Pictures go to a folder under
  // the test's own data path, and the small 160 by 90 screen puts the centre at pixel (80, 45).
  void Configure(EngineOptions& o) override {
    o.settings["screenshot-every"] = "2";
    o.settings["screenshot-dir"] = (data_->Path() / "shots").string();
    o.screenWidth = 160;
    o.screenHeight = 90;
  }
};

TEST_F(ScreenshotTest, EveryNthFrameIsSavedWithItsNumber) {
  GameObject* cam = GameObject::Create("cam");
  cam->GetTransform()->SetPosition({0, 0, -14});
  cam->AddComponent<Camera>()->SetBackgroundColor(Color::Red());
  Step(5);
  fs::path dir = data_->Path() / "shots";
  EXPECT_FALSE(fs::exists(dir / "frame_00001.png"));
  for (const char* name : {"frame_00002.png", "frame_00004.png"}) {
    auto t = ReadPng(dir / name);
    ASSERT_TRUE(t) << name;
    EXPECT_EQ(t->Width(), 160);
    EXPECT_EQ(t->Height(), 90);
    EXPECT_TRUE(Near(t->GetPixel(80, 45), Color::Red()));
  }
  EXPECT_FALSE(fs::exists(dir / "frame_00005.png"));
}

TEST_F(ScreenshotTest, OnlyTheSavedFramesAreRasterised) {
  GameObject* cam = GameObject::Create("cam");
  cam->GetTransform()->SetPosition({0, 0, -14});
  cam->AddComponent<Camera>()->SetBackgroundColor(Color::Red());
  auto* rm = E().Render();
  for (int frame = 1; frame <= 6; ++frame) {
    Step();
    // The run is headless, so the odd frames, which are not saved, stay on the null target and
    // cost no drawing. The switch has to come before the frame is drawn, or the saved picture
    // would be empty.
    EXPECT_EQ(rm->Rasterizes(), frame % 2 == 0) << "frame " << frame;
  }
  auto t = ReadPng(data_->Path() / "shots" / "frame_00006.png");
  ASSERT_TRUE(t);
  EXPECT_TRUE(Near(t->GetPixel(80, 45), Color::Red()));
}

class CaptureTest : public EngineTest {};

TEST_F(CaptureTest, CaptureMovesAHeadlessRunOntoTheOffscreenTarget) {
  GameObject* cam = GameObject::Create("cam");
  cam->GetTransform()->SetPosition({0, 0, -14});
  cam->AddComponent<Camera>()->SetBackgroundColor(Color::Blue());
  auto* rm = E().Render();
  Step();
  EXPECT_FALSE(rm->Rasterizes());
  // This only asks for a picture; the file is checked after the next Step. The extra dot in the
  // name must survive: only the last part is the extension.
  rm->CaptureScreenshot("shot_12.5.png");
  Step();
  // The run stays on the offscreen target after the capture, until UseNullTarget is called.
  EXPECT_TRUE(rm->Rasterizes());
  auto t = ReadPng(data_->Path() / "shot_12.5.png");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Width(), 1280);
  EXPECT_TRUE(Near(t->GetPixel(10, 10), Color::Blue()));

  // Back on the null target, frames are no longer rasterised until the next capture.
  rm->UseNullTarget();
  Step();
  EXPECT_FALSE(rm->Rasterizes());
  rm->CaptureScreenshot("shot_13.png");
  Step();
  EXPECT_TRUE(rm->Rasterizes());
  EXPECT_TRUE(ReadPng(data_->Path() / "shot_13.png"));
}

class OverlayTest : public OffscreenTest {};

TEST_F(OverlayTest, OverlaysDrawOverEveryCameraInOrderUntilRemoved) {
  MakeMainCamera(Color::Black());
  MakeBox("box", {0, 0, 0}, {30, 30}, Color::Red());
  auto* rm = &Render();
  // The returned value is the handle that RemoveOverlay needs later. The order of 10 places the
  // veil after the overlay of order 0, although that one is added second.
  int white = rm->AddOverlay([](RenderModule& m) { m.DrawScreenRect({0, 0, 320, 180}, {1, 1, 1, 0.5f}); }, 10);
  // A lower order runs first: the green corner is under the white veil.
  rm->AddOverlay([](RenderModule& m) { m.DrawScreenRect({0, 0, 20, 20}, Color::Green()); }, 0);
  Step();
  Image img;
  ASSERT_TRUE(rm->ReadFrame(img));
  Color mid = RenderModule::PixelAt(img, 160, 90);
  // Half white over red (1, 0, 0) gives (1, 0.5, 0.5).
  EXPECT_NEAR(mid.r, 1.0f, 0.03f);
  EXPECT_NEAR(mid.g, 0.5f, 0.03f);
  // Image rows count from the bottom and screen rectangles from the top, so row 175 of 180 lies
  // inside the 20-pixel square at the top.
  Color corner = RenderModule::PixelAt(img, 5, 175);  // top-left in GUI terms
  // Half white over green gives (0.5, 1, 0.5). Drawn in the opposite order the corner would be
  // plain green, with no red at all.
  EXPECT_NEAR(corner.g, 1.0f, 0.03f);
  EXPECT_NEAR(corner.r, 0.5f, 0.03f);
  rm->RemoveOverlay(white);
  Step();
  ASSERT_TRUE(rm->ReadFrame(img));
  EXPECT_TRUE(Near(RenderModule::PixelAt(img, 160, 90), Color::Red()));
}

TEST_F(OverlayTest, DebugLinesShowForOneFrameOverTheCameras) {
  MakeMainCamera(Color::Black());
  MakeBox("box", {0, 0, 0}, {30, 30}, Color::Red());
  // The line is queued outside a frame and used up by the next one, so the second Step shows the
  // red box again.
  Render().DrawLine({-5, 0, 0}, {5, 0, 0}, Color::Green(), 0.3f);
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::Green()));
  Step();
  EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Color::Red()));
}

TEST_F(OverlayTest, WindowSizeIsKeptInEngineTermsAndResizesTheTarget) {
  MakeMainCamera(Color::Blue());
  E().SetScreenSize(200, 100);
  Step();
  Image img;
  ASSERT_TRUE(Render().ReadFrame(img));
  EXPECT_EQ(img.width, 200);
  EXPECT_EQ(img.height, 100);
}

// A window on SDL's dummy video driver: the same path as on a desktop, without a display.
class WindowTest : public EngineTest {
 protected:
  void Configure(EngineOptions& o) override {
    // SDL reads this variable when its video part starts, so it must be set before the engine
    // opens the window. The last argument replaces a value already present in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    o.headless = false;
    o.screenWidth = 320;
    o.screenHeight = 200;
    o.disabledModules = {"AudioModule"};
  }
  void TearDown() override {
    // The engine goes first, so the window is closed while the dummy driver is still the chosen
    // one; then the variable is removed so that later tests do not inherit it.
    EngineTest::TearDown();
    unsetenv("SDL_VIDEODRIVER");
  }
};

TEST_F(WindowTest, OpensAResizableWindowNamedBoatAndFollowsItsSize) {
  auto* rm = E().Render();
  // An assertion that ends the test, because the SDL calls below need a real window.
  ASSERT_NE(rm->Window(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(rm->Window()), "Boat");
  EXPECT_TRUE(SDL_GetWindowFlags(rm->Window()) & SDL_WINDOW_RESIZABLE);
  ASSERT_NE(rm->SdlRenderer(), nullptr);
  GameObject* cam = GameObject::Create("cam");
  cam->GetTransform()->SetPosition({0, 0, -14});
  cam->AddComponent<Camera>()->SetBackgroundColor(Color::Green());
  Step();
  Image img;
  ASSERT_TRUE(rm->ReadFrame(img));
  EXPECT_TRUE(Near(RenderModule::PixelAt(img, 10, 10), Color::Green()));
  // SDL reports the new size as a window event. Pumping collects it, and the engine takes over the
  // size during the following steps.
  SDL_SetWindowSize(rm->Window(), 400, 300);
  SDL_PumpEvents();
  Step(2);
  EXPECT_EQ(E().ScreenWidth(), 400);
  EXPECT_EQ(E().ScreenHeight(), 300);
}

TEST(TextTest, RendersLatinAndChineseWithPerGlyphFallback) {
  if (!TextRenderer::Available()) GTEST_SKIP() << "fonts not installed";
  TextStyle st;
  st.pixelSize = 32;
  st.color = Color::Yellow();
  auto latin = TextRenderer::Render("Boat", st);
  EXPECT_GT(latin->Width(), 40);
  EXPECT_GE(latin->Height(), 32);
  int lit = 0;
  for (int y = 0; y < latin->Height(); ++y)
    for (int x = 0; x < latin->Width(); ++x) lit += latin->GetPixel(x, y).a > 0.5f;
  EXPECT_GT(lit, 50);

  // With the CJK font as both fonts the Chinese text must come out the same: the default pair
  // falls back for every Chinese glyph. With only the Latin font it would not.
  auto mixed = TextRenderer::Render("你好", st);
  // The fonts are shared by all text rendering, so the default result had to be made before this
  // call.
  TextRenderer::SetFonts("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
  auto cjkOnly = TextRenderer::Render("你好", st);
  TextRenderer::SetFonts("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  auto latinOnly = TextRenderer::Render("你好", st);
  // Restores the default pair for the tests that follow. The checks come after it and do not stop
  // the test, so a failure cannot leave the wrong fonts set.
  TextRenderer::SetFonts("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
  EXPECT_EQ(mixed->Width(), cjkOnly->Width());
  EXPECT_NE(mixed->Width(), latinOnly->Width());
  EXPECT_GT(mixed->Width(), 50);
}

TEST(TextTest, WrapsAndMeasuresAndHandlesEmptyAndBadBytes) {
  if (!TextRenderer::Available()) GTEST_SKIP() << "fonts not installed";
  TextStyle st;
  st.pixelSize = 20;
  Vector2 one = TextRenderer::Measure("word", st);
  // Room for two and a half words: two words and a space fit, a third does not, so four words take
  // two lines.
  st.wrapWidth = static_cast<int>(one.x * 2.5f);
  Vector2 wrapped = TextRenderer::Measure("word word word word", st);
  EXPECT_LE(wrapped.x, st.wrapWidth);
  EXPECT_NEAR(wrapped.y, one.y * 2, 1);
  // Twelve characters without a space, so wrapping at spaces alone would leave one line that is
  // too wide.
  Vector2 cjk = TextRenderer::Measure("家长区域家长区域家长区域", st);  // breaks inside CJK runs
  EXPECT_LE(cjk.x, st.wrapWidth);
  EXPECT_GT(cjk.y, one.y);
  // A width of 0 turns wrapping off, which leaves the newline as the only break.
  st.wrapWidth = 0;
  EXPECT_NEAR(TextRenderer::Measure("a\nb", st).y, one.y * 2, 1);
  // Empty text still gives a texture, one pixel wide, so callers can read its size without a null
  // check.
  auto empty = TextRenderer::Render("", st);
  EXPECT_EQ(empty->Width(), 1);
  // The bytes 0xff and 0xfe never occur in valid UTF-8. They must not stop the readable letters
  // before them from being drawn.
  auto bad = TextRenderer::Render(std::string("ok\xff\xfe"), st);
  EXPECT_GT(bad->Width(), 10);
}

}  // namespace
}  // namespace engine::test
