/*
 * Checks the long-screen test, the offsets it triggers, and the corner button that places itself,
 * ignores early and repeated taps, and either calls its handler or asks for a level. The camera's
 * aspect stands in for the screen shape, so a main camera has to exist before a button starts or a
 * long-screen check is made. Most button tests call OnClick directly, and the last one sends a tap
 * through a UI camera and the button's collider.
 */
#include <gtest/gtest.h>

#include "core/AppUIButton.h"
#include "core/Detection.h"
#include "core/MgrTool.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "ViewsTest.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using O = Detection::Orientation;
using T = Detection::Target;

// Adds a main camera with a chosen aspect and a corner button to the views fixture. collider_ and
// art_ refer to the parts of the button made last.
class CornerTest : public ViewsTest {
 protected:
  engine::Camera* MainCamera(float aspect) {
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetAspect(aspect);
    return cam;
  }
  // The side and the other fields are set before the first step, so they are in place when the
  // button starts. Its start position is kept apart from zero in the tests that check which axes
  // are overwritten.
  AppUIButton* MakeButton(AppUIButton::Side side, Vector3 start = {0, 0, 0}) {
    auto* go = GameObject::Create("Home");
    go->GetTransform()->SetLocalPosition(start);
    collider_ = go->AddComponent<engine::CircleCollider2D>();
    art_ = GameObject::Create("back", go->GetTransform());
    auto* b = go->AddComponent<AppUIButton>();
    b->_Side = side;
    b->back = art_.Get();
    b->_NextLevel = "selectship";
    return b;
  }
  Ref<engine::CircleCollider2D> collider_;
  Ref<GameObject> art_;
};

TEST_F(CornerTest, LongScreensAreWiderThanTwoOrTallerThanTwo) {
  const struct {
    // Both limits are exclusive: 2.0 and 0.5 are not long, 2.0001 and 0.46 are.
    float aspect;
    bool isLong;
  } cases[] = {{2.0f, false}, {0.5f, false}, {2.17f, true}, {0.46f, true}, {16.0f / 9.0f, false}, {4.0f / 3.0f, false}, {2.0001f, true}};
  engine::Camera* cam = MainCamera(1);
  for (auto& c : cases) {
    SCOPED_TRACE(c.aspect);
    cam->SetAspect(c.aspect);
    EXPECT_EQ(Detection::IsLongScreen(), c.isLong);
    int calls = 0;
    Detection::IfLongScreen([&calls] { ++calls; }, O::Portrait);  // the orientation does not matter
    EXPECT_EQ(calls, c.isLong ? 1 : 0);
  }
}

// Without a main camera the callback is skipped and the reason logged.
TEST_F(CornerTest, NoMainCameraIsNotLong) {
  int calls = 0;
  Detection::IfLongScreen([&calls] { ++calls; }, O::LandScape);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log_->Contains("no main camera"));
}

TEST_F(CornerTest, OffsetsByTargetAndOrientation) {
  const Vector3 start{7, 8, 9};
  // The offsets replace coordinates and do not add to them: Home in landscape turns x from 7 into
  // 50, not 57. Home and AdClose in portrait also set y. z stays at 9 in each row, and None or an
  // unknown orientation moves nothing.
  const struct {
    T target;
    O orientation;
    Vector3 expected;
  } cases[] = {
      {T::Home, O::Portrait, {20, -20, 9}},     {T::Home, O::LandScape, {50, 8, 9}},
      {T::Ad, O::Portrait, {-90, 8, 9}},        {T::Ad, O::LandScape, {-170, 8, 9}},
      {T::AdClose, O::Portrait, {-425.3f, -100, 9}}, {T::AdClose, O::LandScape, {-432.3f, 8, 9}},
      {T::Rate, O::Portrait, {-1.44f, 8, 9}},   {T::Rate, O::LandScape, {-3.5f, 8, 9}},
      {T::None, O::LandScape, start},           {T::Home, static_cast<O>(5), start},
  };
  engine::Camera* cam = MainCamera(2.17f);
  auto* go = GameObject::Create("Corner");
  for (auto& c : cases) {
    // Joins both enum values in one number, target times ten plus orientation, to name the failing
    // row.
    SCOPED_TRACE(static_cast<int>(c.target) * 10 + static_cast<int>(c.orientation));
    go->GetTransform()->SetLocalPosition(start);
    Detection::ApplyOffset(go, c.target, c.orientation);
    EXPECT_EQ(go->GetTransform()->LocalPosition(), c.expected);
    // On a 16:9 screen the same call through the long-screen test moves nothing.
    cam->SetAspect(16.0f / 9.0f);
    go->GetTransform()->SetLocalPosition(start);
    Detection::OffsetOnLongScreen(go, c.target, c.orientation);
    EXPECT_EQ(go->GetTransform()->LocalPosition(), start);
    // Back to a long screen for the next row.
    cam->SetAspect(2.17f);
  }
}

// Each button starts at (4, 3, 0). The top right one loses that position and ends at x 0, or -50
// on a long screen. The top left one keeps it, and only its x becomes 50 on a long screen.
// Collider and artwork move 57 units inward whatever the aspect.
TEST_F(CornerTest, PlacesItselfBySideAndScreen) {
  const struct {
    const char* name;
    AppUIButton::Side side;
    float aspect;
    Vector3 button;
    engine::Vector2 collider;
    Vector3 art;
  } cases[] = {
      {"top right, long", AppUIButton::Side::TopRight, 2.17f, {-50, 0, 0}, {-57, -57}, {-57, -57, 0}},
      {"top right, 16:9", AppUIButton::Side::TopRight, 16.0f / 9.0f, {0, 0, 0}, {-57, -57}, {-57, -57, 0}},
      {"top left, long", AppUIButton::Side::TopLeft, 2.17f, {50, 3, 0}, {57, -57}, {57, -57, 0}},
      {"top left, 16:9", AppUIButton::Side::TopLeft, 16.0f / 9.0f, {4, 3, 0}, {57, -57}, {57, -57, 0}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    StartApp();
    MainCamera(c.aspect);
    AppUIButton* b = MakeButton(c.side, {4, 3, 0});
    Step();
    EXPECT_EQ(b->GetTransform()->LocalPosition(), c.button);
    EXPECT_EQ(collider_->Offset(), c.collider);
    EXPECT_EQ(art_->GetTransform()->LocalPosition(), c.art);
  }
}

TEST_F(CornerTest, InertForItsFirstSecond) {
  MainCamera(16.0f / 9.0f);
  AppUIButton* b = MakeButton(AppUIButton::Side::TopLeft);
  Step();
  StepSeconds(0.9);
  b->OnClick();
  EXPECT_TRUE(loads_.empty());
  // 0.9 s and 0.15 s make 1.05 s, just past the first second.
  StepSeconds(0.15);
  EXPECT_FALSE(b->IsBusy());
  b->OnClick();
  EXPECT_EQ(loads_, std::vector<std::string>{"selectship"});
  // The load is asked for with the UI input blocked for its delay.
  for (auto* cam : engine::UICamera::All()) EXPECT_FALSE(cam->useTouch);
}

// A tap keeps the button busy for more than 0.3 s and less than 0.6 s of game time. With the clock
// stopped that time does not run out, so the second tap is ignored even after 0.6 s.
TEST_F(CornerTest, TwoQuickTapsCountOnceAndAStoppedClockKeepsItBusy) {
  const struct {
    const char* name;
    double gap;
    bool clockStopped;
    bool bound;
    int events;
    size_t loads;
  } cases[] = {{"bound, 0.3 s apart", 0.3, false, true, 1, 0},
               {"bound, 0.6 s apart", 0.6, false, true, 2, 0},
               {"bound, 0.6 s apart, clock stopped", 0.6, true, true, 1, 0},
               {"unbound, 0.3 s apart", 0.3, false, false, 0, 1}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    StartApp();
    MainCamera(16.0f / 9.0f);
    AppUIButton* b = MakeButton(AppUIButton::Side::TopLeft);
    int events = 0;
    if (c.bound) b->_Event.AddListener([&events] { ++events; });
    Step();
    StepSeconds(1.05);
    b->OnClick();
    // The bounce runs on the artwork, not on the button object.
    EXPECT_TRUE(App::GetMgrTool()->IsBouncing(art_.Get()));
    EXPECT_TRUE(b->IsBusy());
    // Stopped only after the first tap, so the button is already busy when time stands still.
    if (c.clockStopped) engine::Time::SetTimeScale(0);
    StepSeconds(c.gap);
    b->OnClick();
    EXPECT_EQ(events, c.events);
    // A bound handler replaces the load.
    EXPECT_EQ(loads_.size(), c.loads);
  }
}

TEST_F(CornerTest, TapsThroughTheEventSystemReachTheButton) {
  // A UI camera over the button, the way a scene's UI root has it.
  auto* camGo = GameObject::Create("UI Camera");
  camGo->SetLayer(5);
  camGo->GetTransform()->SetLocalPosition({0, 0, -100});
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(360);
  cam->SetCullingMask(1 << 5);
  camGo->AddComponent<engine::UICamera>();
  // The main camera leaves out layer 5, which belongs to the UI camera.
  MainCamera(16.0f / 9.0f)->SetCullingMask(~(1 << 5));
  // An orthographic size of 360 shows 720 units of height, so one unit is one pixel on a 720-pixel
  // screen. With 1280 pixels across, (-640, 360) is the top left corner.
  AppUIButton* b = MakeButton(AppUIButton::Side::TopLeft, {-640, 360, 0});
  b->GetGameObject()->SetLayer(5);
  // The collider centre lies at (-583, 303), which is (57, 663) on the screen counted from the
  // bottom left. The tap below lands on it.
  collider_->SetRadius(50);
  int events = 0;
  b->_Event.AddListener([&events] { ++events; });
  Step();
  StepSeconds(1.05);
  // The collider sits 57 units in from the top-left corner.
  engine::Input::InjectTap({57, 720 - 57});
  Step(4);
  EXPECT_EQ(events, 1);
}

}  // namespace
}  // namespace game::test
