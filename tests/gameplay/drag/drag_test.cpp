// Drag tools and pick-up, driven by injected touches through the event system: the anchoring first
// message, axis weights on a turned object, one finger per drag, the view-sized range, the tool that
// drags another object, and the tap that flies an item into the boat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "gameplay/drag/DragObject.h"
#include "gameplay/drag/DragRangeObject.h"
#include "gameplay/drag/PickUpTool.h"
#include "gameplay/ship/Ship.h"
#include "support/GameTest.h"

namespace game {

// Counts what a dragged tool and a boat are told.
class CountingDragTool : public DragObjectTool {
  ENGINE_COMPONENT(CountingDragTool, DragObjectTool)
 public:
  static void Reflect(engine::TypeBuilder<CountingDragTool>&) {}
  void OnDragStarted() override { ++started; }
  void OnDragEnded() override { ++ended; }
  // Both counters start at zero, so a test can tell a message sent once (1) from one repeated or
  // never sent (0).
  int started = 0, ended = 0;
};
ENGINE_REGISTER_COMPONENT(CountingDragTool)

class ArrivalShip : public Ship {
  ENGINE_COMPONENT(ArrivalShip, Ship)
 public:
  static void Reflect(engine::TypeBuilder<ArrivalShip>&) {}
  void OnItemArrived() override { ++arrived; }
  int arrived = 0;
};
ENGINE_REGISTER_COMPONENT(ArrivalShip)

namespace test {
namespace {

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// Fixture for the touch tests. SetUp provides the camera and its event handling, Box makes
// something a finger can hit, and Touch and DragFinger play the finger one frame at a time, so a
// test can read positions between any two messages.
class DragToolTest : public game::test::GameTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    // Logging goes on only after the App instance exists, because creating that instance can turn
    // it off, and several tests here read log_.
    engine::Log::SetEnabled(true);
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({0, 0, -14});
    camera_ = camGo->AddComponent<engine::Camera>();
    camGo->AddComponent<engine::UICamera>()->eventType = engine::UICameraEventType::World_2D;
  }
  // The 2D collider is what a touch hits. With the default size of 2 by 2, a press lands on the
  // box up to 1 unit either side of its centre.
  GameObject* Box(const std::string& name, Vector3 at, Vector2 size = {2, 2}) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return go;
  }
  // Takes a world point and turns it into the screen position that the input expects. The Step
  // makes each call one whole frame, so two phases of a finger never fall into the same frame.
  void Touch(int id, TouchPhase phase, Vector3 world) {
    engine::Input::InjectTouch(id, phase, ScreenOf(world));
    Step();
  }
  // Presses at `from` and moves in `steps` frames to `to`, leaving the finger down.
  void DragFinger(int id, Vector3 from, Vector3 to, int steps = 10) {
    Touch(id, TouchPhase::Began, from);
    // Counting starts at 1 because the press has already put the finger at `from`, and the last
    // step lands exactly on `to`. From x 0 to x 3 in 3 steps, the finger visits 1, 2 and 3. With 0
    // steps it would only press.
    for (int i = 1; i <= steps; ++i) Touch(id, TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
  }

  engine::Camera* camera_ = nullptr;
};

TEST_F(DragToolTest, AnObjectFollowsTheFingerFromWhereTheDragBeganWithoutJumping) {
  GameObject* crate = Box("Crate", {0, 0, 0});
  auto* tool = crate->AddComponent<CountingDragTool>();
  Step();
  Touch(0, TouchPhase::Began, {0, 0, 0});
  EXPECT_TRUE(tool->IsPressed());
  // Past the drag threshold: the first drag message only anchors.
  Touch(0, TouchPhase::Moved, {2, 0, 0});
  ASSERT_TRUE(tool->IsStarted());
  EXPECT_EQ(tool->started, 1);
  const Vector3 anchored = crate->GetTransform()->Position();
  EXPECT_NEAR(anchored.x, 0, 1e-3f) << "the first message never moves it";
  // The finger is now at x 3, but the drag was anchored with the finger at x 2 and the crate at x
  // 0. Only the difference of (1, 1) reaches the crate, which ends at (1, 1) and not under the
  // finger.
  Touch(0, TouchPhase::Moved, {3, 1, 0});
  EXPECT_NEAR(crate->GetTransform()->Position().x, 1, 0.02f) << "then it moves by the finger's motion";
  EXPECT_NEAR(crate->GetTransform()->Position().y, 1, 0.02f);
  EXPECT_NEAR(crate->GetTransform()->Position().z, 0, 1e-4f);
  // The tool's current position is the finger's world point, 3, while the crate itself stands at
  // 1.
  EXPECT_NEAR(tool->_CurrentPos.x, 3, 0.02f);
  Touch(0, TouchPhase::Ended, {3, 1, 0});
  EXPECT_FALSE(tool->IsPressed());
  EXPECT_EQ(tool->ended, 1);
}

// The finger's motion is split along the object's own axes, weighted there and turned back into
// the world. For the quarter turn, a motion of (2, 2) is 2 along the object's x and -2 along its
// y. The weights (1, 0) keep only the first part, and since the object's x points along the
// world's y, the result is (0, 2).
TEST_F(DragToolTest, AxisWeightsFollowTheObjectsOwnAxes) {
  struct Case {
    const char* what;
    float turn;
    Vector2 scale;
    Vector3 expectedMove;  // for a finger moving by (2, 2)
  };
  const Case cases[] = {
      {"unturned, x only", 0, {1, 0}, {2, 0, 0}},
      {"turned a quarter, its x is the world's y", 90, {1, 0}, {0, 2, 0}},
      {"halved both ways", 0, {0.5f, 0.5f}, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* slider = Box("Slider", {0, 0, 0});
    slider->GetTransform()->SetEulerAngles({0, 0, c.turn});
    auto* drag = slider->AddComponent<DragObject>();
    drag->_DragScale = c.scale;
    Step();
    // This drag only gets the finger past the threshold and anchored. The start position is read
    // after it, so the check below measures nothing but the last motion, from (2, 0) to (4, 2).
    DragFinger(0, {0, 0, 0}, {2, 0, 0}, 2);
    const Vector3 p0 = slider->GetTransform()->Position();
    Touch(0, TouchPhase::Moved, {4, 2, 0});
    const Vector3 p = slider->GetTransform()->Position() - p0;
    EXPECT_NEAR(p.x, c.expectedMove.x, 0.03f);
    EXPECT_NEAR(p.y, c.expectedMove.y, 0.03f);
    Touch(0, TouchPhase::Ended, {4, 2, 0});
    // The next case puts its slider in the same place and uses the same finger, so the finger is
    // lifted and this slider removed at once, leaving one object there to hit.
    engine::DestroyImmediate(slider);
  }
}

TEST_F(DragToolTest, ASecondFingerNeitherTakesNorEndsTheDrag) {
  // The crate is 4 by 4 so that the second finger's press at (0.5, 1) lands on it as well. On a
  // smaller box the press could miss, and the test would prove nothing.
  GameObject* crate = Box("Crate", {0, 0, 0}, {4, 4});
  auto* tool = crate->AddComponent<CountingDragTool>();
  Step();
  DragFinger(0, {-1, 0, 0}, {1, 0, 0}, 2);
  ASSERT_TRUE(tool->IsStarted());
  const Vector3 before = crate->GetTransform()->Position();
  Touch(1, TouchPhase::Began, {0.5f, 1, 0});
  Touch(1, TouchPhase::Moved, {3, 3, 0});
  Touch(1, TouchPhase::Ended, {3, 3, 0});
  EXPECT_TRUE(tool->IsPressed()) << "the second finger's release does not end the first one's drag";
  EXPECT_EQ(tool->ended, 0);
  EXPECT_NEAR(crate->GetTransform()->Position().x, before.x, 1e-4f) << "the second finger moved nothing";
  // The first finger goes from x 1 to x 2, so the crate must move by exactly 1. A larger move
  // would mean that the second finger's trip to (3, 3) had leaked into the drag.
  Touch(0, TouchPhase::Moved, {2, 0, 0});
  EXPECT_NEAR(crate->GetTransform()->Position().x, before.x + 1, 0.02f) << "the first finger still drags";
}

// The range is sized by an orthographic view 20 wide and 10 high.
TEST_F(DragToolTest, ARangeObjectTravelsOnlyAsFarAsItsRangeExceedsTheView) {
  camera_->SetOrthographic(true);
  // The orthographic size is half the view's height, so 5 gives a height of 10, and the aspect of
  // 2 makes the width 20.
  camera_->SetOrthographicSize(5);
  camera_->SetAspect(2);
  struct Case {
    const char* what;
    Vector2 range;
    DragRangeSide side;
    float startX;  // after set-up
    Vector2 xRange, yRange;
  };
  // Travel on each axis is half of what the range has over the view, to either side: (24 - 20) / 2
  // = 2 gives -2 to 2, and (16 - 10) / 2 = 3 gives -3 to 3. A range narrower than the view, such
  // as 10 against 20, gives no travel instead of a negative one.
  const Case cases[] = {
      {"exactly the view: pinned", {20, 10}, DragRangeSide::Center, 0, {0, 0}, {0, 0}},
      {"4 wider, left side: jumps 2 right, 4 of travel", {24, 10}, DragRangeSide::Left, 2, {-2, 2}, {0, 0}},
      {"4 wider, right side: jumps 2 left", {24, 10}, DragRangeSide::Right, -2, {-2, 2}, {0, 0}},
      {"taller: vertical travel", {10, 16}, DragRangeSide::Center, 0, {0, 0}, {-3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* panel = GameObject::Create("Panel");
    // The panel is inactive while its fields are filled in, because activating it places it by
    // range and side. The checks below run without a Step, so the placement has to be complete
    // when SetActive(true) returns.
    panel->SetActive(false);
    auto* range = panel->AddComponent<DragRangeObject>();
    range->_MoveRange = c.range;
    range->_Side = c.side;
    range->_CenterPos = {0, 0, 0};
    panel->SetActive(true);
    EXPECT_NEAR(panel->GetTransform()->Position().x, c.startX, 1e-4f);
    EXPECT_EQ(range->XRange(), c.xRange);
    EXPECT_EQ(range->YRange(), c.yRange);
    // Enabling it again keeps it where it is: the side jump happens once.
    range->SetEnabled(false);
    range->SetEnabled(true);
    EXPECT_NEAR(panel->GetTransform()->Position().x, c.startX, 1e-4f);
    engine::DestroyImmediate(panel);
  }
}

TEST_F(DragToolTest, ARangeObjectIsClampedWhileDraggedAndResets) {
  camera_->SetOrthographic(true);
  camera_->SetOrthographicSize(5);
  camera_->SetAspect(2);
  GameObject* panel = Box("Panel", {0, 0, 0});
  // Box returns an active object, so it is switched off before the component is added. Otherwise
  // the range would be set up with its default fields.
  panel->SetActive(false);
  auto* range = panel->AddComponent<DragRangeObject>();
  range->_MoveRange = {24, 10};
  range->_Side = DragRangeSide::Left;
  panel->SetActive(true);
  Step();
  ASSERT_NEAR(panel->GetTransform()->Position().x, 2, 1e-4f);
  DragFinger(0, {2, 0, 0}, {1, 0, 0}, 2);
  // The finger goes 9 units further left, far more than the panel can travel, so the panel stops
  // at -2. The range is as high as the view, 10, so the finger's 3 units upward do nothing.
  Touch(0, TouchPhase::Moved, {-8, 3, 0});
  EXPECT_NEAR(panel->GetTransform()->Position().x, -2, 1e-3f) << "held at the left end of its travel";
  EXPECT_NEAR(panel->GetTransform()->Position().y, 0, 1e-3f) << "no vertical travel";
  Touch(0, TouchPhase::Ended, {-8, 3, 0});
  // Reset returns to the place the left side gave at set-up, x 2, and not to the middle of the
  // travel at 0.
  range->ResetPosition();
  EXPECT_NEAR(panel->GetTransform()->Position().x, 2, 1e-4f);
  EXPECT_FALSE(log_->Contains("Main camera is not orthographic camera!"));
}

TEST_F(DragToolTest, TheOtherObjectToolMovesItsTargetAndWithoutOneIgnoresDrags) {
  GameObject* handle = Box("Handle", {0, 0, 0});
  handle->SetActive(false);
  auto* tool = handle->AddComponent<DragOtherObjectTool>();
  handle->SetActive(true);
  // Switching off and on again gives the tool a second chance to log the missing target, which the
  // count below must not show.
  handle->SetActive(false);
  handle->SetActive(true);
  Step();
  size_t said = 0;
  // Each comparison adds 1 for a line that matches the whole message and 0 for any other, so the
  // sum is the number of times it was logged.
  for (const auto& line : log_->Lines()) said += line.message == "other_Transform：null";
  EXPECT_EQ(said, 1u) << "logged once, not on every enable";
  DragFinger(0, {0, 0, 0}, {3, 0, 0}, 3);
  Touch(0, TouchPhase::Moved, {4, 0, 0});
  EXPECT_NEAR(handle->GetTransform()->Position().x, 0, 1e-4f) << "nothing to move: the drag is ignored";
  Touch(0, TouchPhase::Ended, {4, 0, 0});

  GameObject* door = GameObject::Create("Door");
  door->GetTransform()->SetPosition({5, 5, 0});
  // The target is set on a tool that is already running, so the tool has to use the field's
  // present value in the next drag and not one remembered from when it was enabled.
  tool->other_Transform = door->GetTransform();
  DragFinger(0, {0, 0, 0}, {2, 0, 0}, 2);
  const Vector3 d0 = door->GetTransform()->Position();
  // The door starts at (5, 5), away from the finger, and takes over only the finger's motion of
  // (1, -1). It does not jump to the finger.
  Touch(0, TouchPhase::Moved, {3, -1, 0});
  EXPECT_NEAR(door->GetTransform()->Position().x, d0.x + 1, 0.02f);
  EXPECT_NEAR(door->GetTransform()->Position().y, d0.y - 1, 0.02f);
  EXPECT_NEAR(handle->GetTransform()->Position().x, 0, 1e-4f) << "the handle itself stays";
}

TEST_F(DragToolTest, ATappedItemHopsIntoTheBoatOnce) {
  GameObject* boat = GameObject::Create("Boat");
  boat->GetTransform()->SetPosition({-4, 0, 0});
  auto* ship = boat->AddComponent<ArrivalShip>();
  // The slot is a child of the boat, at (-4, 1) in the world, and the item must become a child of
  // this slot and not of the boat itself.
  GameObject* slot = GameObject::Create("Slot", boat->GetTransform());
  slot->GetTransform()->SetLocalPosition({0, 1, 0});
  GameObject* item = Box("Item", {3, 0, 0});
  // The art is a child of the item. The hop is read from the art's local height, which keeps it
  // apart from the item's own way to the slot.
  GameObject* art = GameObject::Create("Art", item->GetTransform());
  auto* pick = item->AddComponent<PickUpTool>();
  pick->parent = slot->GetTransform();
  pick->go1 = item;
  pick->go2 = art;
  pick->ship = ship;
  pick->y = 2;
  pick->time = 1;
  pick->scale = true;
  GameObject* ripple = GameObject::Create("Ripple");
  pick->destoryObj = ripple;
  // The Ref turns false once its object is destroyed, so it can be tested after that, when the raw
  // pointer could no longer be used.
  engine::Ref<GameObject> rippleRef(ripple);
  Step();

  engine::Input::InjectTap(ScreenOf({3, 0, 0}));
  // A few frames let the injected tap pass through the event system before the result is read.
  Step(4);
  ASSERT_TRUE(pick->PickedUp());
  EXPECT_FALSE(item->GetComponent<engine::BoxCollider2D>()->Enabled()) << "one pick-up per item";
  EXPECT_EQ(item->GetTransform()->Parent(), slot->GetTransform());
  float peak = 0;
  // Thirty frames are half a second, the first half of the one second flight. The highest value is
  // kept because the top of the hop may fall between two checks, which is also why 1.5 is enough
  // for a height of 2.
  for (int i = 0; i < 30; ++i) {
    Step();
    peak = std::max(peak, art->GetTransform()->LocalPosition().y);
  }
  EXPECT_GT(peak, 1.5f) << "it hops on the way";
  engine::Ref<GameObject> itemRef(item);
  // About 1.4 s have passed since the tap after this, more than the flight time of 1 s and well
  // short of the 5 s after which the ripple goes. The further 4 s below pass that mark too.
  StepSeconds(0.8);
  EXPECT_FALSE(itemRef) << "gone into the boat";
  EXPECT_EQ(ship->arrived, 1);
  EXPECT_TRUE(rippleRef) << "the extra object is still there";
  StepSeconds(4);
  EXPECT_FALSE(rippleRef) << "the extra object goes 5 s after the tap";
}

TEST_F(DragToolTest, AHalfWiredPickUpStaysPut) {
  GameObject* item = Box("Item", {3, 0, 0});
  auto* pick = item->AddComponent<PickUpTool>();
  // Only one of the references is set. The pick-up must refuse as a whole, with a log line, and
  // not start a flight that it cannot finish.
  pick->go1 = item;
  Step();
  engine::Input::InjectTap(ScreenOf({3, 0, 0}));
  Step(4);
  EXPECT_FALSE(pick->PickedUp());
  EXPECT_NEAR(item->GetTransform()->Position().x, 3, 1e-4f);
  EXPECT_TRUE(log_->Contains("is not picked up"));
}

}  // namespace
}  // namespace test
}  // namespace game
