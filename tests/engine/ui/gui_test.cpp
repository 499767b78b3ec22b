/*
 * Drives the immediate-mode GUI through a test component whose OnGUI runs whatever lambda the test
 * hands it. The lambda captures the test's locals by reference, so a Step draws a frame and leaves
 * its results where the test can read them. Touches are injected between steps and show their
 * effect after the steps that follow. The derived fixture draws offscreen and judges the pixels
 * read back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "engine/ui/GUI.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/UIModule.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

class GuiProbe : public Behaviour {
  ENGINE_COMPONENT(GuiProbe, Behaviour)
 public:
  static void Reflect(TypeBuilder<GuiProbe>&) {}
  std::function<void()> draw;
  void OnGUI() override {
    if (draw) draw();
  }
};
ENGINE_REGISTER_COMPONENT(GuiProbe)

class GuiTest : public EngineTest {
 protected:
  GuiProbe* Probe(std::function<void()> f) {
    auto* p = GameObject::Create("Gui")->AddComponent<GuiProbe>();
    p->draw = std::move(f);
    return p;
  }
  // Screen pixels from the top-left, as GUI rectangles use, to input's bottom-left pixels.
  Vector2 FromTop(float x, float y) { return {x, E().ScreenHeight() - y}; }
};

TEST_F(GuiTest, RichTextSplitsIntoColouredRuns) {
  Color base = Color::White();
  Color red{0xA9 / 255.0f, 0x04 / 255.0f, 0x04 / 255.0f, 1};
  Color green;
  Color::FromHex("#008000", green);
  struct Case { const char* in; std::vector<GUITextRun> out; };
  // Bold and size tags vanish without starting a new run, so "bold big" stays whole. An unknown
  // tag stays as text, and so does a colour tag whose value cannot be read, though its closing tag
  // is still dropped.
  const Case cases[] = {
      {"plain", {{"plain", base}}},
      {"<color=#A90404FF>error</color> after", {{"error", red}, {" after", base}}},
      {"语言跟随\n<color=green>System</color>", {{"语言跟随\n", base}, {"System", green}}},
      {"<b>bold</b> <size=20>big</size>", {{"bold big", base}}},
      {"a < b and <unknown>", {{"a < b and <unknown>", base}}},
      {"<color=#zz>x</color>", {{"<color=#zz>x", base}}},
  };
  for (auto& c : cases) EXPECT_EQ(GUI::ParseRichText(c.in, base), c.out) << c.in;
}

TEST_F(GuiTest, ButtonClicksOnceFromAnInjectedTapHeadless) {
  int clicks = 0;
  int frames = 0;
  Probe([&] {
    ++frames;
    GUIStyle s = GUIStyle::Button();
    s.fontSize = 20;
    // The button covers x 100 to 300 and y 100 to 180 from the top, so the tap at (150, 120) hits
    // it and the one at (350, 120) passes its right edge.
    if (GUI::Button({100, 100, 200, 80}, "Clear 清除", s)) ++clicks;
  });
  Step(2);
  Input::InjectTap(FromTop(150, 120));
  Step(5);
  EXPECT_EQ(clicks, 1);
  // A tap beside it does nothing.
  Input::InjectTap(FromTop(350, 120));
  Step(5);
  EXPECT_EQ(clicks, 1);
  // The steps add up to 2 + 5 + 5, so OnGUI ran once a frame, with no second pass that could count
  // a click twice.
  EXPECT_EQ(frames, 12);
  EXPECT_EQ(E().UI()->Gui().FrameCount(), 12);
}

TEST_F(GuiTest, WordWrappedHeightGrowsWithTheText) {
  float one = 0, wrapped = 0, cjk = 0, unwrapped = 0;
  Probe([&] {
    GUIStyle s = GUIStyle::Label();
    s.fontSize = 10;
    one = s.CalcHeight("short", 300);
    wrapped = s.CalcHeight("a longer line of words that cannot fit in the width at all", 100);
    // This text has no spaces to break at, so it must wrap between characters: 20 of them, about
    // 10 px wide, fit six to a 60 px line and need four lines.
    cjk = s.CalcHeight("这是一行很长的中文文字需要换行显示才可以", 60);
    s.wordWrap = false;
    unwrapped = s.CalcHeight("a longer line of words that cannot fit in the width at all", 100);
    GUI::Label({0, 0, 300, 20}, "x", s);
  });
  Step();
  EXPECT_FLOAT_EQ(one, 10);
  EXPECT_GE(wrapped, 30);
  EXPECT_GE(cjk, 40);
  EXPECT_FLOAT_EQ(unwrapped, 10);
}

TEST_F(GuiTest, CallsOutsideOnGuiAreRefusedAndLogged) {
  EXPECT_FALSE(GUI::Button({0, 0, 10, 10}, "x"));
  EXPECT_TRUE(log_->Contains("only inside OnGUI"));
}

TEST_F(GuiTest, UnclosedScrollViewIsClosedAndLogged) {
  Probe([] { GUI::BeginScrollView({0, 0, 100, 100}, {}, {0, 0, 100, 1000}); });
  Step();
  EXPECT_TRUE(log_->Contains("were not ended"));
}

TEST_F(GuiTest, DraggingAFingerScrollsAScrollView) {
  Vector2 scroll;
  Probe([&] {
    // The caller holds the scroll position: each frame passes the last one in and stores the
    // returned one, or the drag would start again from zero.
    scroll = GUI::BeginScrollView({0, 0, 400, 300}, scroll, {0, 0, 400, 3000});
    GUI::Label({0, 0, 400, 20}, "line");
    GUI::EndScrollView();
  });
  Step();
  Input::InjectTouch(0, TouchPhase::Began, FromTop(200, 250));
  Step();
  for (int i = 1; i <= 5; ++i) {
    Input::InjectTouch(0, TouchPhase::Moved, FromTop(200, 250 - 20.0f * i));
    Step();
  }
  Input::InjectTouch(0, TouchPhase::Ended, FromTop(200, 150));
  Step(2);
  EXPECT_GT(scroll.y, 50);
  // The finger travels 5 x 20 = 100 px upwards. The view may lag behind that, but must not
  // overshoot it.
  EXPECT_LE(scroll.y, 100);
  EXPECT_EQ(scroll.x, 0);
}

class GuiDrawTest : public GuiTest {
 protected:
  void Configure(EngineOptions& o) override { o.settings["render-target"] = "offscreen"; }
  Image Frame() {
    Image img;
    EXPECT_TRUE(E().Render()->ReadFrame(img));
    return img;
  }
};

TEST_F(GuiDrawTest, TintedTextureCoversEverythingAndRichTextIsColoured) {
  float alpha = 1;
  bool label = false;
  Probe([&] {
    // This branch returns before SetColor, so the text is drawn without the zero alpha set for the
    // texture.
    if (label) {
      GUIStyle s = GUIStyle::Label();
      s.fontSize = 60;
      GUI::Label({100, 100, 800, 100}, "<color=#FF0000FF>红红红红</color>", s);
      return;
    }
    GUI::SetColor({1, 1, 1, alpha});
    GUI::DrawTexture({0, 0, static_cast<float>(E().ScreenWidth()), static_cast<float>(E().ScreenHeight())}, Texture::White());
  });
  Step();
  Image img = Frame();
  Color c = RenderModule::PixelAt(img, 10, 10);
  EXPECT_GT(c.r + c.g + c.b, 2.9f);
  alpha = 0;
  Step();
  img = Frame();
  c = RenderModule::PixelAt(img, 10, 10);
  EXPECT_LT(c.r + c.g + c.b, 0.1f);
  label = true;
  Step(2);
  img = Frame();
  int red = 0;
  // PixelAt counts rows from the bottom, so a label 100 to 200 px below the top lies in rows 520
  // to 619.
  for (int y = 720 - 200; y < 720 - 100; ++y)
    for (int x = 100; x < 400; ++x) {
      Color p = RenderModule::PixelAt(img, x, y);
      red += p.r > 0.6f && p.g < 0.3f && p.b < 0.3f;
    }
  EXPECT_GT(red, 300);
}

}  // namespace
}  // namespace engine::test
