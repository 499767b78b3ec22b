/*
 * Checks widgets on the scene that UITest builds, with its root, UI camera, panels and buttons.
 * One fixture renders offscreen and compares pixels, which settles draw order, clipping and alpha;
 * the other reads sizes, positions and recorded events. At the default 1280 x 720 the scene's
 * origin lies at pixel (640, 360) and one unit is one pixel, so the expected numbers follow from
 * the layout. Changes made to a component show in the picture after the next Step.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"

namespace engine::test {
namespace {

// Widgets drawn into the offscreen target over a black UI camera background.
class WidgetRenderTest : public UITest {
 protected:
  void Configure(EngineOptions& o) override { o.settings["render-target"] = "offscreen"; }
  void SetUp() override {
    // The base SetUp must come first, as it creates the camera that the next lines change.
    UITest::SetUp();
    uiCamera->SetClearFlags(CameraClearFlags::SolidColor);
    uiCamera->SetBackgroundColor(Color::Black());
  }
  UISprite* Box(const std::string& name, Color c, int w, int h, GameObject* parent, int depth, Vector3 at = {}) {
    GameObject* go = GameObject::Create(name, (parent ? parent : root)->GetTransform());
    go->SetLayer(kUILayer);
    // The position is set once the parent is known, so it counts from the parent's centre; a null
    // parent means the root.
    go->GetTransform()->SetLocalPosition(at);
    auto* s = go->AddComponent<UISprite>();
    s->SetDimensions(w, h);
    s->SetColor(c);
    s->SetDepth(depth);
    return s;
  }
  Image Frame() {
    Image img;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns an Image.
    EXPECT_TRUE(E().GetModule<RenderModule>()->ReadFrame(img));
    return img;
  }
  static Color At(const Image& img, int x, int y) { return RenderModule::PixelAt(img, x, y); }
  // Alpha is left out, and each channel may be off by about 5 steps of 255.
  static bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
  }
};

TEST_F(WidgetRenderTest, LabelWithChineseTextDrawsPixels) {
  GameObject* go = GameObject::Create("Label", root->GetTransform());
  go->SetLayer(kUILayer);
  auto* label = go->AddComponent<UILabel>();
  label->SetText("开始游戏 Start");
  label->SetFontSize(40);
  // The label's size is read only after this step, since the loops below are laid out from it
  // around the screen centre.
  Step();
  EXPECT_GT(label->Width(), 100);
  EXPECT_GE(label->Height(), 40);
  Image img = Frame();
  int lit = 0;
  for (int y = 360 - label->Height() / 2; y < 360 + label->Height() / 2; ++y)
    for (int x = 640 - label->Width() / 2; x < 640 + label->Width() / 2; ++x) lit += At(img, x, y).r > 0.5f;
  EXPECT_GT(lit, 200);
  // The CJK half (left) has ink of its own, so the fallback font drew the Chinese characters.
  int litLeft = 0;
  for (int y = 340; y < 380; ++y)
    for (int x = 640 - label->Width() / 2; x < 640 - label->Width() / 4; ++x) litLeft += At(img, x, y).r > 0.5f;
  EXPECT_GT(litLeft, 50);
}

TEST_F(WidgetRenderTest, PanelDepthThenWidgetDepthDecideTheOrder) {
  GameObject* low = MakePanel("Low", 0);
  GameObject* high = MakePanel("High", 1);
  // Blue covers x 540 to 740, red 590 to 790 and green 690 to 790. Pixel 650 thus has blue under
  // red, and pixel 720 has all three, so each probe settles one rule.
  Box("Blue", Color::Blue(), 200, 200, low, 50);
  Box("Red", Color::Red(), 200, 200, high, 0, {50, 0, 0});
  Box("Green", Color::Green(), 100, 100, high, 1, {100, 0, 0});
  Step();
  Image img = Frame();
  EXPECT_TRUE(Near(At(img, 560, 360), Color::Blue()));   // only blue here
  EXPECT_TRUE(Near(At(img, 650, 360), Color::Red()));    // red's panel is above blue's deeper widget
  EXPECT_TRUE(Near(At(img, 720, 360), Color::Green()));  // same panel, higher widget depth (clear of its soft edge)
}

TEST_F(WidgetRenderTest, PanelAlphaAndClippingReachThePixels) {
  GameObject* p = MakePanel("Clip", 0);
  auto* panel = p->GetComponent<UIPanel>();
  panel->SetClipping(UIPanelClipping::SoftClip);
  // The region is a centre and a size, so it spans 50 px to each side of the panel's centre. The
  // box reaches 150 px, so the black at 60 px comes from the clipping and not from the end of the
  // box.
  panel->SetBaseClipRegion({0, 0, 100, 100});
  Box("White", Color::White(), 300, 300, p, 0);
  Step();
  Image img = Frame();
  EXPECT_TRUE(Near(At(img, 640, 360), Color::White()));
  EXPECT_TRUE(Near(At(img, 640 + 60, 360), Color::Black()));  // outside the clip region
  panel->SetAlpha(0.5f);
  Step();
  img = Frame();
  // White at half alpha over the black background gives 0.5.
  EXPECT_NEAR(At(img, 640, 360).r, 0.5f, 0.03f);
}

TEST_F(WidgetRenderTest, ClippedOutWidgetTakesNoTouch) {
  GameObject* p = MakePanel("Clip", 0);
  auto* panel = p->GetComponent<UIPanel>();
  panel->SetClipping(UIPanelClipping::SoftClip);
  panel->SetBaseClipRegion({0, 0, 100, 100});
  GameObject* item = MakeButton("Item", 100, 0, 80, 80, p);
  Tap({740, 360});
  EXPECT_TRUE(Rec(item)->log.empty());
  // The window now covers x 50 to 150 in the panel, which takes in the item at 60 to 140. The item
  // itself has not moved, so the same tap now reaches it.
  panel->SetClipOffset({100, 0});  // scrolled so that the item is in view
  Tap({740, 360});
  // One complete tap leaves three entries in the button's record.
  EXPECT_EQ(Rec(item)->log.size(), 3u);
}

class WidgetTest : public UITest {};

TEST_F(WidgetTest, MarkupIsRemovedOnlyWhenSupported) {
  struct Case { const char* in; const char* out; bool colored; };
  // Colours have six or eight hex digits, so the five in [12345] are plain text. Style and link
  // tags are removed too, but they do not count as a colour.
  const Case cases[] = {
      {"[ff0000]Red[-] text", "Red text", true},
      {"[b]bold[/b] [i]it[/i]", "bold it", false},
      {"[url=https://x]link[/url]", "link", false},
      {"[notatag] and [12345]", "[notatag] and [12345]", false},
      {"价格 [00ff00cc]九元", "价格 九元", true},
  };
  for (auto& c : cases) {
    Color col;
    bool has = false;
    EXPECT_EQ(UILabel::StripMarkup(c.in, &col, &has), c.out) << c.in;
    EXPECT_EQ(has, c.colored) << c.in;
  }
  GameObject* go = GameObject::Create("Label", root->GetTransform());
  auto* label = go->AddComponent<UILabel>();
  label->SetText("[ff0000]feed[-]");
  EXPECT_EQ(label->ProcessedText(), "feed");
  label->SetSupportEncoding(false);
  // Turning the markup off must also refresh a text that was already processed with it on.
  EXPECT_EQ(label->ProcessedText(), "[ff0000]feed[-]");
}

TEST_F(WidgetTest, OutlineAndShadowRingTheGlyphsInTheEffectColour) {
  if (!TextRenderer::Available()) GTEST_SKIP() << "fonts not installed";
  GameObject* go = GameObject::Create("Label", root->GetTransform());
  auto* label = go->AddComponent<UILabel>();
  label->SetText("I");
  label->SetFontSize(40);
  // The plain size is copied out before any effect is set, because the effects change the texture.
  const int w = label->TextTexture()->Width(), h = label->TextTexture()->Height();
  // Each of the glyph's rows: the first and last covered pixel, and what lies just outside them.
  auto px = [](const Texture& t, int x, int y) { return &t.Pixels()[(size_t(y) * t.Width() + x) * 4]; };
  struct Case { UILabelEffect effect; int grow; };
  // An outline of 3 px adds to both sides, 6 in all, while a shadow falls to one side and adds 3.
  // Both cases use the same label, so an effect that left its margin behind would fail the second
  // size check.
  for (Case c : {Case{UILabelEffect::Outline, 6}, Case{UILabelEffect::Shadow, 3}}) {
    label->SetEffectStyle(c.effect);
    label->SetEffectDistance(3);
    label->SetEffectColor(Color{0.1f, 0.2f, 0.4f, 1});
    const Texture& t = *label->TextTexture();
    EXPECT_EQ(t.Width(), w + c.grow);
    EXPECT_EQ(t.Height(), h + c.grow);
    EXPECT_EQ(label->Width(), t.Width());
    // The middle row: white glyph core, effect colour right of it (both effects reach there).
    const int y = t.Height() / 2;
    int right = -1;
    for (int x = 0; x < t.Width(); ++x)
      if (px(t, x, y)[3] == 255 && px(t, x, y)[0] == 255) right = x;
    // Without a core the probe below would look at pixel 1, which says nothing about the glyph.
    ASSERT_GE(right, 0) << "a white glyph core";
    // Two pixels out skips the glyph's soft edge and is still within the effect distance of 3. The
    // colour there is 0.1 x 255, about 26, in red and 0.4 x 255 = 102 in blue.
    const uint8_t* ring = px(t, right + 2, y);
    EXPECT_EQ(ring[3], 255);
    EXPECT_NEAR(ring[0], 26, 3);
    EXPECT_NEAR(ring[2], 102, 3);
  }
  label->SetEffectStyle(UILabelEffect::None);
  EXPECT_EQ(label->TextTexture()->Width(), w);
}

TEST_F(WidgetTest, LabelWrapsAtItsMaxWidth) {
  GameObject* go = GameObject::Create("Label", root->GetTransform());
  auto* label = go->AddComponent<UILabel>();
  label->SetFontSize(20);
  label->SetText("one two three four five six seven eight nine ten");
  // Called for its effect: it lays the text out, so that Height below belongs to the current text.
  // The same holds after the width limit is set.
  label->TextTexture();
  int oneLine = label->Height();
  label->SetMaxWidth(150);
  label->TextTexture();
  EXPECT_LE(label->Width(), 150);
  EXPECT_GE(label->Height(), oneLine * 3);
}

TEST_F(WidgetTest, RootSizesTheUIToItsScalingStyle) {
  struct Case { UIRootScaling style; bool fitW, fitH; int sw, sh; float height; };
  // The constrained cases keep a 1280 x 720 design in view. At 1024 x 768, fitting the width needs
  // 1280 x 768 / 1024 = 960 units of height; at 2340 x 1080 the height is the tighter side and
  // stays 720.
  const Case cases[] = {
      {UIRootScaling::Flexible, false, true, 1280, 720, 720},
      {UIRootScaling::Flexible, false, true, 1280, 200, 320},  // clamped to the minimum
      {UIRootScaling::Constrained, false, true, 2560, 1440, 720},
      {UIRootScaling::Constrained, true, false, 1024, 768, 960},  // 1280 wide at 4:3
      {UIRootScaling::Constrained, true, true, 1024, 768, 960},   // narrower than 16:9: fit the width
      {UIRootScaling::Constrained, true, true, 2340, 1080, 720},  // wider: fit the height
  };
  auto* r = root->GetComponent<UIRoot>();
  for (auto& c : cases) {
    E().SetScreenSize(c.sw, c.sh);
    r->scalingStyle = c.style;
    r->fitWidth = c.fitW;
    r->fitHeight = c.fitH;
    EXPECT_NEAR(r->ActiveHeight(), c.height, 0.01f) << c.sw << "x" << c.sh;
    // Units per screen pixel: 720 over 1440 gives 0.5.
    EXPECT_NEAR(r->PixelSizeAdjustment(), c.height / c.sh, 1e-4f);
    // No frame is stepped here, so the new style reaches the camera through this call. An
    // orthographic size is half the visible height.
    r->UpdateScale();
    EXPECT_NEAR(uiCamera->OrthographicSize(), c.height / 2, 0.01f);
  }
}

TEST_F(WidgetTest, AnchorKeepsACornerWithAPixelOffset) {
  GameObject* go = GameObject::Create("Corner", root->GetTransform());
  go->SetLayer(kUILayer);
  auto* a = go->AddComponent<UIAnchor>();
  a->side = UIAnchorSide::TopRight;
  a->pixelOffset = {-57, -57};
  a->Apply();
  EXPECT_NEAR(go->GetTransform()->Position().x, 640 - 57, 0.01f);
  EXPECT_NEAR(go->GetTransform()->Position().y, 360 - 57, 0.01f);
  E().SetScreenSize(1560, 720);  // a longer screen: the corner follows
  // Apply is not called this time; the anchor has to notice the new size during the frame. Half of
  // 1560 is 780.
  Step();
  EXPECT_NEAR(go->GetTransform()->Position().x, 780 - 57, 0.01f);
}

TEST_F(WidgetTest, GridPlacesActiveChildrenInCells) {
  GameObject* g = GameObject::Create("Grid", root->GetTransform());
  auto* grid = g->AddComponent<UIGrid>();
  grid->cellWidth = 122;
  grid->cellHeight = 128;
  grid->maxPerLine = 3;
  std::vector<GameObject*> items;
  for (int i = 0; i < 5; ++i) items.push_back(GameObject::Create("i" + std::to_string(i), g->GetTransform()));
  items[1]->SetActive(false);
  grid->Reposition();
  struct Want { int index; float x, y; };
  // The inactive item 1 takes no cell, so items 0, 2 and 3 fill the first row at steps of 122.
  // Item 4 opens the second row, and rows go downwards, hence -128.
  const Want wants[] = {{0, 0, 0}, {2, 122, 0}, {3, 244, 0}, {4, 0, -128}};
  for (auto& w : wants) {
    EXPECT_EQ(items[w.index]->GetTransform()->LocalPosition().x, w.x) << w.index;
    EXPECT_EQ(items[w.index]->GetTransform()->LocalPosition().y, w.y) << w.index;
  }
}

TEST_F(WidgetTest, AddChildResetsThePoseAndTakesTheParentsLayer) {
  GameObject* tpl = GameObject::Create("Popup");
  tpl->GetTransform()->SetLocalPosition({5, 5, 5});
  tpl->GetTransform()->SetLocalScale({3, 3, 3});
  GameObject::Create("Inner", tpl->GetTransform());
  GameObject* c = UITools::AddChild(root, tpl);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetTransform()->Parent(), root->GetTransform());
  EXPECT_EQ(c->GetTransform()->LocalPosition(), (Vector3{0, 0, 0}));
  EXPECT_EQ(c->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(c->Layer(), kUILayer);
  // The layer must reach the whole copied tree, or a camera that draws by layer would miss the
  // inner objects.
  EXPECT_EQ(c->GetTransform()->GetChild(0)->GetGameObject()->Layer(), kUILayer);
  // A missing template gives null and a log line instead of a crash, so callers have to check the
  // result.
  EXPECT_EQ(UITools::AddChild(root, nullptr), nullptr);
  EXPECT_TRUE(log_->Contains("template is missing"));
}

TEST_F(WidgetTest, ScrollViewDragsItsContentAndSpringsBack) {
  GameObject* p = MakePanel("List", 0);
  auto* panel = p->GetComponent<UIPanel>();
  panel->SetClipping(UIPanelClipping::SoftClip);
  // The window spans y -100 to 100. Six items of 100 px start at its top edge and reach down to
  // -500, so there is content to scroll to.
  panel->SetBaseClipRegion({0, 0, 400, 200});
  auto* sv = p->AddComponent<UIScrollView>();
  sv->movement = UIScrollMovement::Vertical;
  // A column of items taller than the window, the first at the top of the window.
  GameObject* first = nullptr;
  for (int i = 0; i < 6; ++i) {
    GameObject* item = MakeButton("Item" + std::to_string(i), 0, 50 - 100.0f * i, 380, 100, p);
    item->AddComponent<UIDragScrollView>();
    if (!first) first = item;
  }
  Input::InjectTouch(0, TouchPhase::Began, {640, 360});
  Step();
  Input::InjectTouch(0, TouchPhase::Moved, {640, 460});  // drag up by 100 px
  Step();
  Input::InjectTouch(0, TouchPhase::Moved, {640, 520});
  Step();
  EXPECT_NEAR(p->GetTransform()->LocalPosition().y, 160, 0.01f);
  // The panel moves up with the finger while its clip window moves down by the same amount, so the
  // window stays in place on screen: 160 - 160 = 0.
  EXPECT_NEAR(panel->ClipOffset().y, -160, 0.01f);
  // Pull the content down past its top: it springs back once released.
  Input::InjectTouch(0, TouchPhase::Moved, {640, 100});
  Step();
  Input::InjectTouch(0, TouchPhase::Ended, {640, 100});
  // The spring needs frames to run, so the position is read after two seconds and with a wider
  // tolerance.
  StepSeconds(2);
  EXPECT_NEAR(p->GetTransform()->LocalPosition().y, 0, 0.5f);
  // The finger went down at the first item's lower edge, but a press that turned into a drag must
  // not end as a click.
  EXPECT_EQ(std::count(Rec(first)->log.begin(), Rec(first)->log.end(), "click"), 0);
}

}  // namespace
}  // namespace engine::test
