/*
 * Feeds touches, mouse, keys, tap settings and SDL events into the input module and checks the
 * state that `Input` shows frame by frame. What is injected between two steps becomes visible in
 * the next one. Began and Ended, like key down and key up, each last a single frame, and a press
 * and release that arrive together are spread over two frames. Finger 0 also drives mouse button 0
 * and the pointer, which is why touch tests check mouse state as well.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

class InputTest : public EngineTest {};

// Phases in the order of `Input::Touches()`, so one comparison checks both how many touches there
// are and what state each is in.
std::vector<TouchPhase> Phases() {
  std::vector<TouchPhase> out;
  for (auto& t : Input::Touches()) out.push_back(t.phase);
  return out;
}

TEST_F(InputTest, InjectedTouchGoesThroughItsPhasesOneFrameEach) {
  Input::InjectTouch(0, TouchPhase::Began, {100, 50});
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::InjectTouch(0, TouchPhase::Moved, {130, 10});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The change since the previous frame: 130 - 100 = 30 and 10 - 50 = -40. `startPosition` keeps
  // the place where the finger went down.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, -40}));
  EXPECT_EQ(Input::GetTouch(0).startPosition, (Vector2{100, 50}));
  EXPECT_EQ(Input::MousePosition(), (Vector3{130, 10, 0}));
  Input::InjectTouch(0, TouchPhase::Ended, {130, 10});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // In the frame that reports the button's release it no longer counts as held.
  EXPECT_FALSE(Input::GetMouseButton(0));
  Step();
  // An ended touch stays listed for one frame, so code that reads touches can see its last phase,
  // and is gone in the next.
  EXPECT_EQ(Input::TouchCount(), 0);
  // The pointer stays where the finger left.
  EXPECT_EQ(Input::MousePosition(), (Vector3{130, 10, 0}));
}

// Three changes arrive within one frame. Began takes the first frame and Ended the second, at the
// last position (9, 5); the move between them gets no frame of its own.
TEST_F(InputTest, DownAndUpInOneFrameStillShowBeganThenEnded) {
  Input::InjectTouch(3, TouchPhase::Began, {5, 5});
  Input::InjectTouch(3, TouchPhase::Moved, {8, 5});
  Input::InjectTouch(3, TouchPhase::Ended, {9, 5});
  Step();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began}));
  Step();
  ASSERT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended}));
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{9, 5}));
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TwoFingersKeepTheirIdsAndInvalidTransitionsAreIgnored) {
  Input::InjectTouch(0, TouchPhase::Began, {10, 10});
  Input::InjectTouch(1, TouchPhase::Began, {20, 20});
  Input::InjectTouch(5, TouchPhase::Moved, {1, 1});  // never went down
  Step();
  // The move of finger 5 creates no touch, so just the two fingers that went down are counted.
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  // This second Began is ignored without blocking the cancel after it, which takes effect in the
  // same frame.
  Input::InjectTouch(1, TouchPhase::Began, {25, 25});  // already down
  Input::InjectTouch(1, TouchPhase::Canceled, {25, 25});
  Step();
  ASSERT_NE(Input::FindTouch(1), nullptr);
  EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));  // button 0 follows finger 0 only
}

TEST_F(InputTest, TapSpansFramesAndGetTouchOutOfRangeIsLogged) {
  Input::InjectTap({40, 60});
  Step();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began}));
  Step();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Stationary}));
  Step();
  EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended}));
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  // No touch is left, so index 2 is out of range. The call returns a placeholder with finger id -1
  // and logs the index instead of failing.
  Touch none = Input::GetTouch(2);
  EXPECT_EQ(none.fingerId, -1);
  EXPECT_TRUE(log_->Contains("Input.GetTouch(2)"));
}

TEST_F(InputTest, KeysReportDownHeldAndUp) {
  Input::InjectKey(KeyCode::Space, true);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  Input::InjectKey(KeyCode::Space, false);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  // A press inside one frame is seen down in one frame and up in the next.
  Input::InjectKey(KeyCode::Escape, true);
  Input::InjectKey(KeyCode::Escape, false);
  Step();
  // `BackKeyDown` follows the Escape key and, like `GetKeyDown`, is true for one frame only.
  EXPECT_TRUE(Input::BackKeyDown());
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::BackKeyDown());
}

// Two scancodes lead to Escape, so game code handles the Android back key and a keyboard's Escape
// alike. A scancode of 0 gives `None`.
TEST_F(InputTest, BackKeyAndSpaceScancodesMapToTheGameKeys) {
  struct Case { int scancode; KeyCode key; };
  const Case cases[] = {
      {41 /* SDL_SCANCODE_ESCAPE */, KeyCode::Escape},
      {270 /* SDL_SCANCODE_AC_BACK */, KeyCode::Escape},
      {44 /* SDL_SCANCODE_SPACE */, KeyCode::Space},
      {4 /* SDL_SCANCODE_A */, KeyCode::A},
      {39 /* SDL_SCANCODE_0 */, KeyCode::Alpha0},
      {0, KeyCode::None},
  };
  for (auto& c : cases) EXPECT_EQ(InputModule::FromScancode(c.scancode), c.key) << c.scancode;
}

TEST_F(InputTest, MouseHoverMovesThePointerAndRightButtonIsSeparate) {
  Input::InjectMouseMove({300, 200});
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::MousePosition(), (Vector3{300, 200, 0}));
  Input::InjectMouseButton(1, true, {310, 200});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Input::InjectMouseButton(0, true, {310, 200});
  Step();
  // Button 1 is still held at this point, yet there is a single touch: only the left button acts
  // as a finger, with id 0 and marked as a mouse.
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_TRUE(Input::GetTouch(0).isMouse);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

class InputSettingsTest : public EngineTest {
 protected:
  // A tap setting reads as frame, x, y and an optional number of frames to hold. "3:40:50" goes
  // down in frame 3 at (40, 50) and, with no hold given, comes up two frames later.
  void Configure(EngineOptions& o) override {
    o.settings["tap.0"] = "3:40:50";
    o.settings["tap.1"] = "oops";
    o.settings["tap.2"] = "10:5:6:4";  // held for four frames
    o.settings["tap.3"] = "1:5:6:0";   // a hold of no frames is refused
  }
};

TEST_F(InputSettingsTest, TapSettingGoesDownAtItsFrameAndUpTwoFramesLater) {
  std::vector<std::pair<int64_t, TouchPhase>> seen;
  // Seven steps cover the first tap and stop short of frame 10, where `tap.2` begins. Since `seen`
  // is compared whole, this also shows that the refused `tap.3` made no touch in frame 1.
  for (int i = 0; i < 7; ++i) {
    Step();
    for (auto& t : Input::Touches()) seen.push_back({E().FrameCount(), t.phase});
  }
  using P = std::pair<int64_t, TouchPhase>;
  EXPECT_EQ(seen, (std::vector<P>{{3, TouchPhase::Began}, {4, TouchPhase::Stationary}, {5, TouchPhase::Ended}}));
  EXPECT_EQ(Input::MousePosition(), (Vector3{40, 50, 0}));
  EXPECT_TRUE(log_->Contains("tap.1"));
  EXPECT_TRUE(log_->Contains("tap.3"));
  seen.clear();
  // Runs on through frame 17. The hold of 4 puts the release of the tap from frame 10 in frame 14.
  for (int i = 0; i < 10; ++i) {
    Step();
    for (auto& t : Input::Touches()) seen.push_back({E().FrameCount(), t.phase});
  }
  EXPECT_EQ(seen.front(), (P{10, TouchPhase::Began}));
  EXPECT_EQ(seen.back(), (P{14, TouchPhase::Ended}));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Platform events as SDL delivers them: fingers in normalised top-left coordinates, the Android
// back key, and the window closing.
TEST_F(InputTest, SdlEventsBecomeTouchesKeysAndQuit) {
  InputModule& in = *E().GetModule<InputModule>();
  // One event object is reused for all the fingers, so fields that are not set again keep their
  // values: the second finger has the same `y` as the first.
  SDL_Event ev{};
  ev.type = SDL_FINGERDOWN;
  ev.tfinger.fingerId = 77;
  ev.tfinger.x = 0.25f;
  ev.tfinger.y = 0.25f;
  in.HandleSdlEvent(E(), ev);
  ev.tfinger.fingerId = 78;
  ev.tfinger.x = 0.5f;
  in.HandleSdlEvent(E(), ev);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  in.HandleSdlEvent(E(), key);
  Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // x is 0.25 × 1280 = 320. SDL measures y from the top, so it is flipped: (1 - 0.25) × 720 = 540.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{320, 540}));  // 1280 x 720, origin bottom-left
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_TRUE(Input::BackKeyDown());
  // Finger ids are reused once free; the first finger's id goes to the next new finger.
  ev.type = SDL_FINGERUP;
  ev.tfinger.fingerId = 77;
  in.HandleSdlEvent(E(), ev);
  // The first of these frames shows the finger as ended and the second drops it, which frees id 0.
  // Finger 78 stays down and keeps id 1, so the next new finger gets 0.
  Step(2);
  ev.type = SDL_FINGERDOWN;
  ev.tfinger.fingerId = 79;
  in.HandleSdlEvent(E(), ev);
  Step();
  EXPECT_NE(Input::FindTouch(0), nullptr);
  EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Began);
  // Losing the window's focus cancels the fingers and releases the keys, which would never come up.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  in.HandleSdlEvent(E(), focus);
  Step();
  for (auto& t : Input::Touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
  // The back key was pressed earlier and no key-up event was sent for it, so the release can only
  // come from the lost focus.
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  in.HandleSdlEvent(E(), quit);
  // The request is visible as soon as the event is handled; no step is needed in between.
  EXPECT_TRUE(E().QuitRequested());
}

}  // namespace
}  // namespace engine::test
