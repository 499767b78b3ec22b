/*
 * Drives the UI event system with injected touches and mouse input and checks which object hears
 * what, in which order. Each test places widgets from the shared scene, injects input, steps
 * frames so it is delivered, and compares the recorded logs. The middle of the UI, local (0, 0),
 * is screen point (640, 360), and one UI unit is one pixel, so widget edges can be worked out by
 * hand. Input injected by hand needs a Step after each phase, while Tap does its own stepping.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/FingerGestures.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"

namespace engine::test {
namespace {

using Log_ = std::vector<std::string>;

class EventsTest : public UITest {};

TEST_F(EventsTest, TapOverAWidgetGivesPressReleaseAndClick) {
  GameObject* b = MakeButton("Button", 0, 0, 200, 100);
  Tap({640, 360});
  EXPECT_EQ(Rec(b)->log, (Log_{"press:1", "press:0", "click"}));
}

TEST_F(EventsTest, HandlersFoundByNameGetPressAndClick) {
  GameObject* b = MakeButton("Button", 0, 0, 200, 100);
  auto* named = b->AddComponent<NamedHandlers>();
  Tap({640, 360});
  EXPECT_EQ(named->log, (Log_{"press:1", "press:0", "click"}));
}

// The second tap is there to show that the warning does not repeat: two failed deliveries still
// leave one warning in the log.
TEST_F(EventsTest, HandlerWithTheWrongArgumentIsNotCalledAndWarnedOnce) {
  GameObject* b = MakeButton("Button", 0, 0, 200, 100);
  auto* wrong = b->AddComponent<WrongHandlers>();
  Tap({640, 360});
  Tap({640, 360});
  EXPECT_EQ(wrong->calls, 0);
  EXPECT_EQ(log_->Count(LogType::Warning), 1u);
  EXPECT_TRUE(log_->Contains("WrongHandlers.OnClick takes"));
}

TEST_F(EventsTest, TapMissingTheWidgetGivesNothing) {
  GameObject* b = MakeButton("Button", 0, 0, 200, 100);
  // The button reaches 100 pixels either side of 640, so 741 lies one pixel past its right edge at
  // 740.
  Tap({640 + 101, 360});
  EXPECT_TRUE(Rec(b)->log.empty());
  EXPECT_EQ(UICamera::HoveredObject(), nullptr);
}

// The first move covers 60 pixels, past the 40 allowed for touches, so a drag starts and reports
// the full 60,0. The next reports just its own step, 710 - 700 and 362 - 360, which is 10,2. The
// drag ends before the release is reported, and no click follows.
TEST_F(EventsTest, DragPastTheThresholdGivesDragsAndNoClick) {
  GameObject* b = MakeButton("Button", 0, 0, 400, 100);
  Input::InjectTouch(0, TouchPhase::Began, {640, 360});
  Step();
  Input::InjectTouch(0, TouchPhase::Moved, {700, 360});
  Step();
  Input::InjectTouch(0, TouchPhase::Moved, {710, 362});
  Step();
  Input::InjectTouch(0, TouchPhase::Ended, {710, 362});
  Step();
  EXPECT_EQ(Rec(b)->log, (Log_{"press:1", "dragstart", "drag:60,0", "drag:10,2", "dragend", "press:0"}));
}

// How far a press may move and still click: 40 pixels for touches, 10 for the mouse.
TEST_F(EventsTest, ClickThresholdsDependOnTheSource) {
  struct Case { bool mouse; float move; bool clicks; };
  // Each source gets one distance on either side of its limit: 30 and 50 around 40 for touches, 8
  // and 15 around 10 for the mouse.
  const Case cases[] = {{false, 30, true}, {false, 50, false}, {true, 8, true}, {true, 15, false}};
  GameObject* b = MakeButton("Button", 0, 0, 400, 100);
  for (const Case& c : cases) {
    // One button serves all cases, so a click left from the case before would spoil the next
    // answer.
    Rec(b)->log.clear();
    if (c.mouse) {
      Input::InjectMouseButton(0, true, {640, 360});
      Step();
      Input::InjectMouseMove({640 + c.move, 360});
      Step();
      Input::InjectMouseButton(0, false, {640 + c.move, 360});
    } else {
      Input::InjectTouch(0, TouchPhase::Began, {640, 360});
      Step();
      Input::InjectTouch(0, TouchPhase::Moved, {640 + c.move, 360});
      Step();
      Input::InjectTouch(0, TouchPhase::Ended, {640 + c.move, 360});
    }
    Step(2);
    // Other entries, such as hover from the mouse, may be in the log, so the test looks for a
    // click and does not compare the whole list.
    auto& log = Rec(b)->log;
    bool clicked = std::find(log.begin(), log.end(), "click") != log.end();
    EXPECT_EQ(clicked, c.clicks) << (c.mouse ? "mouse " : "touch ") << c.move;
  }
}

// A covers 490 to 590 on screen and B covers 690 to 790. A press that starts on A and ends at 740,
// the middle of B, clicks neither, and B hears nothing of a press it did not receive.
TEST_F(EventsTest, ReleaseOverAnotherObjectIsNoClick) {
  GameObject* a = MakeButton("A", -100, 0, 100, 100);
  GameObject* b = MakeButton("B", 100, 0, 100, 100);
  Input::InjectTouch(0, TouchPhase::Began, {540, 360});
  Step();
  Input::InjectTouch(0, TouchPhase::Ended, {545, 360});  // within the threshold, still over A
  Step();
  EXPECT_EQ(Rec(a)->log, (Log_{"press:1", "press:0", "click"}));
  Rec(a)->log.clear();
  Input::InjectTouch(0, TouchPhase::Began, {560, 360});
  Step();
  Input::InjectTouch(0, TouchPhase::Ended, {740, 360});  // over B now
  Step();
  EXPECT_EQ(std::count(Rec(a)->log.begin(), Rec(a)->log.end(), "click"), 0);
  EXPECT_TRUE(Rec(b)->log.empty());
}

TEST_F(EventsTest, PopupAboveTakesTheTap) {
  GameObject* button = MakeButton("Button", 0, 0, 200, 100);
  // The button and the blocker share a centre and the same widget depth, so the panel's depth of 5
  // is what puts the blocker on top.
  GameObject* popupPanel = MakePanel("Popup", 5);
  GameObject* blocker = MakeButton("Blocker", 0, 0, 600, 400, popupPanel);
  Tap({640, 360});
  EXPECT_TRUE(Rec(button)->log.empty());
  EXPECT_EQ(Rec(blocker)->log, (Log_{"press:1", "press:0", "click"}));
  // Within one panel the widget depth decides.
  GameObject* top = MakeButton("Top", 0, 0, 50, 50, popupPanel, 3);
  Tap({640, 360});
  EXPECT_EQ(Rec(top)->log, (Log_{"press:1", "press:0", "click"}));
  // Still the three entries of the first tap: the widget above took the second one whole.
  EXPECT_EQ(Rec(blocker)->log.size(), 3u);
}

TEST_F(EventsTest, DisabledColliderAndInactiveObjectGetNothing) {
  GameObject* a = MakeButton("A", 0, 0, 200, 100);
  a->GetComponent<BoxCollider2D>()->SetEnabled(false);
  // Depth -1 puts this widget below A, so it can get the tap only when A does not take it.
  GameObject* under = MakeButton("Under", 0, 0, 400, 300, nullptr, -1);
  Tap({640, 360});
  EXPECT_TRUE(Rec(a)->log.empty());
  EXPECT_EQ(Rec(under)->log.size(), 3u);  // the tap falls through to what is below
  under->SetActive(false);
  // The collider is switched back on so that the inactive object alone explains why A stays silent
  // in the second half.
  a->GetComponent<BoxCollider2D>()->SetEnabled(true);
  a->SetActive(false);
  Rec(under)->log.clear();
  Tap({640, 360});
  EXPECT_TRUE(Rec(a)->log.empty());
  EXPECT_TRUE(Rec(under)->log.empty());
}

TEST_F(EventsTest, WorldColliderThroughTheMainCameraIsClickableAndHovered) {
  Camera* main = MakeMainCamera();
  GameObject* ship = GameObject::Create("Ship");
  ship->SetTag("Ship");
  ship->GetTransform()->SetPosition({2, 1, 0});
  ship->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  ship->AddComponent<EventRecorder>();
  // The ship's collider spans 1.5 to 2.5 across and 0.5 to 1.5 up, so this point is inside it but
  // off centre.
  Vector2 at = ScreenOf(main, {2.2f, 1.1f, 0});
  std::string hoveredTag;
  // Starts as true so that the later check for false proves the finger handler ran.
  bool overUI = true;
  // The hover state is read inside the finger callback, so it must already be up to date when a
  // finger goes down. The lambda writes to the locals by reference, and each later Tap overwrites
  // them.
  GameObject::Create("Gestures")->AddComponent<FingerGestures>()->OnFingerDown.Add([&](const FingerEvent&) {
    GameObject* h = UICamera::HoveredObject();
    hoveredTag = h ? h->Tag() : "";
    overUI = UICamera::IsOverUI();
  });
  Tap(at);
  EXPECT_EQ(Rec(ship)->log, (Log_{"press:1", "press:0", "click"}));
  EXPECT_EQ(hoveredTag, "Ship");
  EXPECT_FALSE(overUI);
  EXPECT_EQ(UICamera::Raycast(at), ship);
  // A UI widget over the same point wins: UI cameras come first.
  GameObject* b = MakeButton("Button", at.x - 640, at.y - 360, 100, 100);
  Tap(at);
  EXPECT_EQ(Rec(b)->log.size(), 3u);
  EXPECT_EQ(hoveredTag, "UI");
  EXPECT_TRUE(overUI);
  EXPECT_TRUE(UICamera::IsOverUI(at));
  // Three entries from the first tap and none from the second: the widget hid the ship from it.
  EXPECT_EQ(Rec(ship)->log.size(), 3u);
}

TEST_F(EventsTest, TouchSwitchOfACameraBlocksItsTouchesOnly) {
  GameObject* b = MakeButton("Button", 0, 0, 200, 100);
  uiEvents->useTouch = false;
  Tap({640, 360});
  EXPECT_TRUE(Rec(b)->log.empty());
  // The mouse still reaches it.
  Input::InjectMouseButton(0, true, {640, 360});
  Step();
  Input::InjectMouseButton(0, false, {640, 360});
  Step();
  // Unlike a touch, the mouse also reports hovering, which comes before the press.
  EXPECT_EQ(Rec(b)->log, (Log_{"hover:1", "press:1", "press:0", "click"}));
  Rec(b)->log.clear();
  uiEvents->useMouse = false;
  Input::InjectMouseButton(0, true, {640, 360});
  Step();
  Input::InjectMouseButton(0, false, {640, 360});
  Step();
  // With the mouse switched off, the widget that was hovered is told that the hover ended, and the
  // press and release do not arrive.
  EXPECT_EQ(Rec(b)->log, (Log_{"hover:0"}));
  uiEvents->useTouch = true;
  Rec(b)->log.clear();
  Tap({640, 360});
  EXPECT_EQ(Rec(b)->log, (Log_{"press:1", "press:0", "click"}));
}

TEST_F(EventsTest, GlobalSwitchOffDeliversNothingAndForgetsPressesInFlight) {
  GameObject* b = MakeButton("Button", 0, 0, 200, 100);
  UICamera::SetInputEnabled(false);
  Tap({640, 360});
  EXPECT_TRUE(Rec(b)->log.empty());
  EXPECT_EQ(UICamera::Raycast({640, 360}), nullptr);
  UICamera::SetInputEnabled(true);
  Input::InjectTouch(0, TouchPhase::Began, {640, 360});
  Step();
  // Switched off between press and release. The press is dropped without a closing "press:0" or
  // click, and switching input on again does not bring them back.
  UICamera::SetInputEnabled(false);
  Input::InjectTouch(0, TouchPhase::Ended, {640, 360});
  Step();
  UICamera::SetInputEnabled(true);
  EXPECT_EQ(Rec(b)->log, (Log_{"press:1"}));
}

TEST_F(EventsTest, CurrentTouchIdAndCameraDuringDelivery) {
  GameObject* b = MakeButton("Button", 0, 0, 200, 100);
  int seenId = -1;
  Camera* seenCam = nullptr;
  Vector3 hit;
  UIEventListener::Get(b)->onPress.Add([&](GameObject*, bool down) {
    // The release calls this handler too; returning early keeps the values seen at the press.
    if (!down) return;
    seenId = UICamera::CurrentTouchID();
    seenCam = UICamera::CurrentCamera();
    hit = UICamera::LastWorldPosition();
  });
  Input::InjectTouch(3, TouchPhase::Began, {650, 370});
  Step();
  EXPECT_EQ(seenId, 3);
  EXPECT_EQ(seenCam, uiCamera);
  // The touch is 10 pixels right of and 10 above the centre (640, 360), which is 10 units each way
  // in the world.
  EXPECT_NEAR(hit.x, 10, 1e-3);
  EXPECT_NEAR(hit.y, 10, 1e-3);
  EXPECT_TRUE(UICamera::IsPressed(b));
  EXPECT_EQ(UICamera::CurrentTouch(), nullptr);  // only during delivery
  Input::InjectTouch(3, TouchPhase::Ended, {650, 370});
  Step();
  EXPECT_FALSE(UICamera::IsPressed(b));
}

TEST_F(EventsTest, ClickNotificationAlwaysKeepsAClickAfterADrag) {
  GameObject* b = MakeButton("Button", 0, 0, 400, 100);
  // Set while the drag starts, when the current touch exists. The 80 pixel move would otherwise
  // rule out the click, so the setting must last until the release.
  UIEventListener::Get(b)->onDragStart.Add([](GameObject*) { UICamera::CurrentTouch()->clickNotification = ClickNotification::Always; });
  Input::InjectTouch(0, TouchPhase::Began, {640, 360});
  Step();
  Input::InjectTouch(0, TouchPhase::Moved, {720, 360});
  Step();
  Input::InjectTouch(0, TouchPhase::Ended, {720, 360});
  Step();
  EXPECT_EQ(Rec(b)->log.back(), "click");
}

TEST_F(EventsTest, ListenerCallbacksReplaceAddAndRemove) {
  GameObject* b = MakeButton("Button", 0, 0, 200, 100);
  std::vector<std::string> calls;
  UIEventListener* l = UIEventListener::Get(b);
  EXPECT_EQ(UIEventListener::Get(b), l);  // fetched, not added twice
  l->onClick.Add([&](GameObject* go) { calls.push_back("a:" + go->Name()); });
  // Add returns a token that names this one handler, so it can be removed later without touching
  // the other.
  auto tb = l->onClick.Add([&](GameObject*) { calls.push_back("b"); });
  Tap({640, 360});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Button", "b"}));
  calls.clear();
  l->onClick.Remove(tb);
  Tap({640, 360});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Button"}));
  calls.clear();
  // Assigning drops the handlers already added and leaves this one, whereas Add keeps them.
  l->onClick = [&](GameObject*) { calls.push_back("only"); };
  Tap({640, 360});
  EXPECT_EQ(calls, (std::vector<std::string>{"only"}));
  EXPECT_EQ(UIEventListener::Get(nullptr), nullptr);
}

// A popup that stops the game clock still takes taps where it is drawn, also after moving.
TEST_F(EventsTest, WidgetsMadeAndMovedOnAStoppedClockAreHitWhereTheyAre) {
  // Stopped before the button exists, so both its creation and its move happen without game time
  // passing.
  Time::SetTimeScale(0);
  Step();
  GameObject* b = MakeButton("Button", 0, 0, 100, 100);
  Step();
  b->GetTransform()->SetLocalPosition({300, 0, 0});
  // The old place must be empty at once: the button now covers 890 to 990 around 640 + 300 = 940.
  Tap({640, 360});
  EXPECT_TRUE(Rec(b)->log.empty());
  Tap({940, 360});
  EXPECT_EQ(Rec(b)->log, (Log_{"press:1", "press:0", "click"}));
}

// The object dies inside its own press handler, with the release still to come. The tap has to run
// to its end without reaching the destroyed object.
TEST_F(EventsTest, HandlerDestroyingItsObjectStopsTheRestSafely) {
  GameObject* b = MakeButton("Button", 0, 0, 200, 100);
  UIEventListener::Get(b)->onPress.Add([&](GameObject* go, bool down) {
    if (down) E().DestroyImmediate(go);
  });
  // A Ref turns false once its object is destroyed, so the result can be checked without touching
  // the raw pointer, which dangles after the tap.
  Ref<GameObject> alive(b);
  Tap({640, 360});
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace engine::test
