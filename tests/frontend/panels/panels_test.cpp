// The select scene's backdrop strips and the draggable panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/DragMainPanel.h"
#include "frontend/MapMoveScript.h"
#include "frontend/MapRandom.h"
#include "support/EngineTest.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using State = MapMoveScript::MapState;

// n strips in a cycle (strip i follows strip i - 1 and hands over to strip i + 1), a shared sea mesh
// and the MapRandom that lays them out; the strips stand still unless `speed` is set.
std::string StripScene(int n, float speed, bool withRandom = true) {
  // Every strip's `Front` and `BackMapMoveScript` wrap round the ring: with n = 3, strip 0 has
  // strip 2 in front and strip 1 behind. With n = 1 the strip refers to itself.
  std::string objects = R"({"name": "Sea", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer", "id": "sea"}]})";
  std::string refs;
  for (int i = 0; i < n; ++i) {
    std::string s = std::to_string(i);
    // The strip number is the last hex digit of `color`, so blue alone tells the strips apart:
    // strip 4 gets #102034. That holds for single-digit strip numbers, which keep the colour at
    // six digits. The sprites start grey, so white later on proves that the code set it.
    objects += R"(, {"name": "Strip)" + s + R"(", "id": "obj)" + s + R"(", "position": [)" + std::to_string(80 * i) +
               R"(, 0, 0], "components": [{"type": "MapMoveScript", "id": "strip)" + s + R"(", "Front": {"ref": "obj)" +
               std::to_string((i + n - 1) % n) + R"("}, "BackMapMoveScript": {"ref": "strip)" + std::to_string((i + 1) % n) +
               R"("}, "m_Speed": )" + std::to_string(speed) + R"(, "_MoveMinX": -120, "color": "#10203)" + s +
               R"(", "meshRenderer": {"ref": "sea"}, "spriteRenderers_Sky": {"ref": "sky)" + s +
               R"("}, "spriteRenderers_WaterBg": {"ref": "water)" + s + R"("}}], "children": [
                 {"name": "Sky", "components": [{"type": "SpriteRenderer", "id": "sky)" + s + R"(", "sortingOrder": 0, "color": "#808080",
                   "sprite": {"shape": "box", "size": [130, 20], "color": "#FFFFFF"}}]},
                 {"name": "Water", "components": [{"type": "SpriteRenderer", "id": "water)" + s + R"(", "sortingOrder": 21, "color": "#808080",
                   "sprite": {"shape": "box", "size": [130, 8], "color": "#FFFFFF"}}]}]})";
    refs += (i ? ", " : "") + std::string(R"({"ref": "strip)") + s + R"("})";
  }
  // `Scenes` lists the strips in index order, which is the order the layout test expects. Tests
  // that place strips by hand leave `MapRandom` out, so nothing else lays them out.
  if (withRandom)
    objects += R"(, {"name": "Random", "components": [{"type": "MapRandom", "meshRenderer": {"ref": "sea"}, "Scenes": [)" + refs + "]}]}";
  return R"({"objects": [)" + objects + "]}";
}

class PanelsTest : public engine::test::EngineTest {
 protected:
  // Returns void because the ASSERT macros leave the enclosing function with a plain return.
  void Load(const std::string& doc) {
    E().Scenes().RegisterDocument("panels", doc, "test:panels");
    ASSERT_TRUE(E().Scenes().LoadSceneNow("panels"));
  }
  // Looks the strip up by name on each call, so no pointer is kept across a `Restart`.
  MapMoveScript* Strip(int i) { return GameObject::Find("Strip" + std::to_string(i))->GetComponent<MapMoveScript>(); }
  float X(int i) { return Strip(i)->GetTransform()->Position().x; }
};

TEST_F(PanelsTest, MapRandomLaysTheStripsOutFromTheStartSlotAndShowsTheOneOnSlotZero) {
  // `xs` is indexed by strip, not by slot. Strip j lands on slot (j + start) % count, with slots
  // 80 apart: for count 6 and start 2, strip 3 goes to slot 5 at 400 and strip 4 wraps to slot 0.
  // `visible` is that strip on slot 0.
  struct Case { int count; int start; std::vector<float> xs; int visible; bool warns; };
  const Case cases[] = {
      {6, 2, {160, 240, 320, 400, 0, 80}, 4, false},
      {6, 0, {0, 80, 160, 240, 320, 400}, 0, false},
      {3, 1, {80, 160, 0}, 2, true},
      {1, 0, {0}, 0, true},
      {7, 3, {240, 320, 400, 480, 0, 80, 160}, 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.count) + " start " + std::to_string(c.start));
    Restart();
    Load(StripScene(c.count, 0));
    // Cleared after loading, so that only warnings from here on count towards `warns`. `Place`
    // comes after `Start` so that the case's start slot decides the positions.
    log_->Clear();
    auto* random = engine::FindObjectOfType<MapRandom>();
    random->Start();  // the warning for a count other than six
    random->Place(c.start);
    for (int j = 0; j < c.count; ++j) EXPECT_FLOAT_EQ(X(j), c.xs[static_cast<size_t>(j)]) << "strip " << j;
    MapMoveScript* shown = Strip(c.visible);
    // The strip on slot zero is drawn one order above the 0 and 21 the scene gives every strip, so
    // it covers its neighbours where they overlap.
    EXPECT_EQ(shown->spriteRenderers_Sky->SortingOrder(), 1);
    EXPECT_EQ(shown->spriteRenderers_WaterBg->SortingOrder(), 22);
    EXPECT_EQ(shown->spriteRenderers_Sky->GetColor().r, 1.0f);
    EXPECT_EQ(shown->spriteRenderers_WaterBg->GetColor().r, 1.0f);
    auto* sea = GameObject::Find("Sea")->GetComponent<engine::MeshRenderer>();
    // Neighbouring strip colours differ in blue by 1/255, about 0.004, so this tolerance still
    // tells which strip coloured the sea.
    EXPECT_NEAR(sea->GetMaterial()->GetColor().b, shown->color.b, 1e-4f);
    EXPECT_EQ(log_->Count(engine::LogType::Warning) > 0, c.warns);
  }
  // The start slot never is the last one.
  for (int i = 0; i < 200; ++i) {
    // The draw is random, so the range is checked over many draws; for six strips slot 5 must not
    // come up.
    int s = MapRandom::DrawStart(6);
    EXPECT_GE(s, 0);
    EXPECT_LE(s, 4);
  }
  EXPECT_EQ(MapRandom::DrawStart(1), 0);
}

TEST_F(PanelsTest, AStripPassingTheEdgeFadesOutOnceAndTheOneBehindItFadesInOnce) {
  Load(StripScene(3, 20, false));
  Step();
  MapMoveScript* a = Strip(0);
  MapMoveScript* b = Strip(1);
  // The strips keep their 80 spacing but start close to the edge. Strip 1 has 90 units to go
  // before -40, which takes 4.5 seconds, so the steps below must end before its own fade-out is
  // due.
  a->GetTransform()->SetPosition({-30, 0, 0});
  b->GetTransform()->SetPosition({50, 0, 0});
  Strip(2)->GetTransform()->SetPosition({130, 0, 0});
  // 20 units a second: past -40 after half a second.
  int fadeIns = 0;
  State last = b->GetState();
  for (int i = 0; i < 40; ++i) {
    Step();
    // Counts changes into `Show` rather than frames spent in it, so a fade-in that started again
    // would be counted twice.
    if (b->GetState() != last && b->GetState() == State::Show) ++fadeIns;
    last = b->GetState();
  }
  EXPECT_EQ(a->GetState(), State::Hide);
  EXPECT_EQ(b->GetState(), State::Show);
  EXPECT_EQ(fadeIns, 1);
  EXPECT_TRUE(b->spriteRenderers_Sky->GetGameObject()->ActiveSelf());
  // Three seconds later the old strip is hidden at its low orders and the new one drawn above.
  Step(200);
  EXPECT_FALSE(a->spriteRenderers_Sky->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(a->spriteRenderers_WaterBg->GetGameObject()->ActiveSelf());
  EXPECT_EQ(a->spriteRenderers_Sky->SortingOrder(), 0);
  EXPECT_EQ(a->spriteRenderers_WaterBg->SortingOrder(), 21);
  // Hiding rests on the inactive objects, not on transparency: after the fade the alpha is back at
  // 1.
  EXPECT_FLOAT_EQ(a->spriteRenderers_Sky->GetColor().a, 1.0f);
  EXPECT_EQ(b->spriteRenderers_Sky->SortingOrder(), 1);
  EXPECT_EQ(b->spriteRenderers_WaterBg->SortingOrder(), 22);
  auto* sea = GameObject::Find("Sea")->GetComponent<engine::MeshRenderer>();
  EXPECT_NEAR(sea->GetMaterial()->GetColor().b, b->color.b, 1e-3f);
  EXPECT_EQ(b->GetState(), State::Show) << "still shown while the scroll goes on";
}

TEST_F(PanelsTest, AStripPastTheLeftLimitJumpsBehindTheLastStrip) {
  Load(StripScene(3, 0, false));
  Step();
  // 95 is no multiple of 80, so the expected 175 can only come from the position of strip 2, which
  // is strip 0's `Front`, and not from a fixed slot. Strip 0 stands one unit past its limit of
  // -120, and with speed 0 the result is exact.
  Strip(2)->GetTransform()->SetPosition({95, 0, 0});
  Strip(0)->GetTransform()->SetPosition({-121, 0, 0});
  Step();
  EXPECT_FLOAT_EQ(X(0), 95 + 80);
}

// A panel on the UI with a collider the size of the screen, so touches anywhere drag it.
std::string DragScene(const std::string& fields) {
  // The camera's `cullingMask` 32 is 1 << 5 and so matches layer 5, which every object here uses;
  // change both together. `fields` is pasted straight after the component's type, so it must be
  // empty or begin with a comma.
  return R"({"objects": [{"name": "UI Root", "layer": 5, "components": [{"type": "UIRoot", "scalingStyle": 1, "manualHeight": 720, "fitHeight": true}],
    "children": [{"name": "Camera", "layer": 5, "position": [0, 0, -100], "components": [
        {"type": "Camera", "orthographic": true, "depth": 1, "clearFlags": 3, "cullingMask": 32}, {"type": "UICamera", "eventType": 3}]},
      {"name": "Panel", "layer": 5, "components": [{"type": "UIPanel"}], "children": [
        {"name": "Drag", "layer": 5, "components": [{"type": "BoxCollider2D", "size": [2560, 1440]},
          {"type": "TweenPosition", "duration": 0.2, "enabled": false},
          {"type": "DragMainPanel")" + fields + R"(}]}]}]}]})";
}

class DragTest : public PanelsTest {
 protected:
  DragMainPanel* Panel() { return engine::FindObjectOfType<DragMainPanel>(); }
  // Hides the base class's `X(int)` and reads the local position, where the strips' version reads
  // the world one.
  float X() { return Panel()->GetTransform()->LocalPosition().x; }
  float Y() { return Panel()->GetTransform()->LocalPosition().y; }
  // Presses at the centre and moves the finger by `by` in steps of `step` pixels, one a frame.
  void Drag(Vector2 by, int finger = 0, float step = 5) {
    using engine::TouchPhase;
    // A later call goes on from the x where the finger stopped, but starts again at height 360,
    // since only the sideways travel is kept.
    Vector2 p = {640 + fingerX_[finger], 360};
    // Only the first call presses. Further calls carry on the same touch until `Release`, which
    // lets a test interleave two fingers.
    if (!down_[finger]) {
      engine::Input::InjectTouch(finger, TouchPhase::Began, p);
      Step();
      down_[finger] = true;
    }
    float len = std::sqrt(by.x * by.x + by.y * by.y);
    // At least one move is sent even when the distance is shorter than a step. {60, 80} is 100
    // long and gives 20 moves of (3, 4); each point is worked out from the start, so rounding does
    // not add up.
    int n = std::max(1, static_cast<int>(len / step));
    for (int i = 1; i <= n; ++i) {
      Vector2 q = {p.x + by.x * i / n, p.y + by.y * i / n};
      engine::Input::InjectTouch(finger, TouchPhase::Moved, q);
      Step();
    }
    fingerX_[finger] += by.x;
    last_[finger] = {p.x + by.x, p.y + by.y};
  }
  void Release(int finger = 0) {
    // Lifts the finger where the last move left it, so the release itself adds no travel.
    engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, last_[finger]);
    Step();
    down_[finger] = false;
  }
  float fingerX_[2] = {0, 200};
  bool down_[2] = {false, false};
  Vector2 last_[2];
};

TEST_F(DragTest, PastTheBorderTheDragGetsHeavierStopsAtTheBufferAndSpringsBack) {
  Load(DragScene(""));
  Step();
  // The 40-pixel threshold passes before the panel moves; then it follows the finger one to one.
  Drag({70, 0});
  float x = X();
  EXPECT_GT(x, 5);
  EXPECT_FLOAT_EQ(Y(), 0) << "horizontal: y stays";
  // At 30 past the border the factor is 1 - 30 / 110 of the configured one.
  Panel()->GetTransform()->SetLocalPosition({30, 0, 0});
  Step();
  EXPECT_NEAR(Panel()->CurrentDragScale().x, 1 - 30.0f / 110, 1e-4f);
  EXPECT_EQ(Panel()->CurrentDragScale().y, 0);
  // However far the finger goes, the panel stays within the buffer.
  Drag({600, 0}, 0, 20);
  EXPECT_LE(X(), 100.001f);
  EXPECT_GT(X(), 60);
  Release();
  Step(30);
  EXPECT_NEAR(X(), 0, 0.01f) << "sprang back inside the borders";
}

TEST_F(DragTest, TheDirectionLockHoldsPastTheBorders) {
  // Horizontal with the panel above its y border: the y factor stays locked at zero.
  Load(DragScene(R"(, "minBorder": [-300, 0], "maxBorder": [300, 120])"));
  Step();
  // 150 is 30 above the upper y border of 120, while x = 0 is well inside its own borders.
  Panel()->GetTransform()->SetLocalPosition({0, 150, 0});
  Step();
  EXPECT_EQ(Panel()->CurrentDragScale().y, 0);
  // The finger travels further up than sideways, so the panel would visibly rise if the lock gave
  // way.
  Drag({60, 80});
  EXPECT_FLOAT_EQ(Y(), 150) << "no vertical movement in a horizontal drag";
  EXPECT_GT(X(), 5);
}

TEST_F(DragTest, OnReleaseThePanelSnapsToTheNearestPointTheEarlierOneOnATie) {
  struct Case { float releaseX; float snapX; };
  // The points are 0 and -500, in that order. From -260 they are 260 and 240 away, so -500 wins;
  // from -250 both are 250 away and the first listed, 0, is taken.
  const Case cases[] = {{-260, -500}, {-250, 0}, {-100, 0}, {-400, -500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.releaseX);
    Restart();
    // `Restart` renews the engine but not the fixture's own fields; without this the finger would
    // begin at the previous case's -60.
    down_[0] = false;
    fingerX_[0] = 0;
    Load(DragScene(R"(, "minBorder": [-600, 0], "maxBorder": [0, 0], "nearPoints": [[0, 0], [-500, 0]])"));
    Step();
    Drag({-60, 0});
    // Set while the finger is still down, so the release point is exact whatever the drag itself
    // covered.
    Panel()->GetTransform()->SetLocalPosition({c.releaseX, 0, 0});
    Release();
    Step(30);
    EXPECT_NEAR(X(), c.snapX, 0.01f);
  }
}

TEST_F(DragTest, ASecondFingerIsIgnoredUntilTheFirstLifts) {
  // Borders this wide keep the panel inside them throughout, so no slowdown disturbs the
  // one-to-one comparison below.
  Load(DragScene(R"(, "minBorder": [-600, 0], "maxBorder": [600, 0])"));
  Step();
  Drag({60, 0}, 0);
  float x = X();
  Drag({-150, 0}, 1);
  EXPECT_FLOAT_EQ(X(), x) << "the second finger moved nothing";
  // This continues the first finger's press, so the threshold is not paid again and all 40 pixels
  // reach the panel.
  Drag({40, 0}, 0);
  EXPECT_NEAR(X(), x + 40, 0.5f) << "the first still drags";
  Release(1);
  EXPECT_TRUE(Panel()->IsPressed()) << "lifting the second finger does not end the first one's drag";
  Release(0);
  EXPECT_FALSE(Panel()->IsPressed());
}

}  // namespace
}  // namespace game::test
