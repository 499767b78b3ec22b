/*
 * Injects touches, steps the engine and checks which finger down and up events come out, in what
 * order and at what point of the frame. The fixture's `FingerGestures` component is the root that
 * raises the events, and its listeners append to `reports`, which the tests compare whole. The
 * detectors on a separate object pass the root's events on to listeners of their own. An injected
 * touch shows up in the next step, so a test injects first, then steps, then compares.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/FingerDownDetector.h"
#include "engine/input/FingerGestures.h"
#include "engine/input/FingerUpDetector.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

struct Report {
  // 'd' for a finger going down, 'u' for one coming up.
  char kind;
  int finger;
  Vector2 position;
  bool operator==(const Report&) const = default;
};

// Records how many reports existed when its Update ran.
class UpdateReader : public Behaviour {
  ENGINE_COMPONENT(UpdateReader, Behaviour)
 public:
  std::function<size_t()> count;
  // Overwritten in each `Update`, so it holds the count of the latest frame, or 0 while `count` is
  // not set.
  size_t seenInUpdate = 0;
  void Update() override { seenInUpdate = count ? count() : 0; }
};
ENGINE_REGISTER_COMPONENT(UpdateReader)

class GesturesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* go = GameObject::Create("FingerGestures");
    gestures = go->AddComponent<FingerGestures>();
    gestures->OnFingerDown.Add([this](const FingerEvent& e) { reports.push_back({'d', e.finger, e.Position()}); });
    gestures->OnFingerUp.Add([this](const FingerEvent& e) { reports.push_back({'u', e.finger, e.Position()}); });
  }
  FingerGestures* gestures = nullptr;
  std::vector<Report> reports;
};

// The expected list pins three rules: a move gives no report, a cancelled touch counts as an up,
// and reports of one frame come in finger order. Finger 1 is lifted first in the last frame, yet
// finger 0 is reported first.
TEST_F(GesturesTest, TwoFingersGiveTwoReportsWithTheirIndices) {
  Input::InjectTouch(0, TouchPhase::Began, {10, 20});
  Input::InjectTouch(1, TouchPhase::Began, {30, 40});
  Step();
  Input::InjectTouch(1, TouchPhase::Moved, {35, 40});
  Step();
  Input::InjectTouch(1, TouchPhase::Ended, {36, 41});
  Input::InjectTouch(0, TouchPhase::Canceled, {10, 20});
  Step();
  EXPECT_EQ(reports, (std::vector<Report>{{'d', 0, {10, 20}}, {'d', 1, {30, 40}}, {'u', 0, {10, 20}}, {'u', 1, {36, 41}}}));
}

TEST_F(GesturesTest, SwitchedOffReportsNothingAndReportsAgainWhenOn) {
  gestures->SetEnabled(false);
  Input::InjectTap({5, 5});
  // A tap lasts three frames, so four let it finish while the component is off. Otherwise its up
  // could still be reported after switching on again.
  Step(4);
  EXPECT_TRUE(reports.empty());
  gestures->SetEnabled(true);
  Input::InjectTap({6, 6});
  Step(4);
  EXPECT_EQ(reports, (std::vector<Report>{{'d', 0, {6, 6}}, {'u', 0, {6, 6}}}));
}

TEST_F(GesturesTest, FingersAreReportedBeforeAnyUpdateOfTheFrame) {
  auto* reader = GameObject::Create("Reader")->AddComponent<UpdateReader>();
  reader->count = [this] { return reports.size(); };
  Step();
  Input::InjectTouch(0, TouchPhase::Began, {1, 1});
  Step();
  // The count is 1 only if the down was reported earlier in the same frame than the reader's
  // `Update`; a later report would leave it at 0.
  EXPECT_EQ(reader->seenInUpdate, 1u);
}

TEST_F(GesturesTest, DetectorsReRaiseOnlyWhileEnabledAndTheRootIsOn) {
  GameObject* hub = GameObject::Create("Hub");
  auto* down = hub->AddComponent<FingerDownDetector>();
  auto* up = hub->AddComponent<FingerUpDetector>();
  std::vector<Report> hubReports;
  down->OnFingerDown.Add([&](const FingerEvent& e) { hubReports.push_back({'d', e.finger, e.position}); });
  up->OnFingerUp.Add([&](const FingerEvent& e) { hubReports.push_back({'u', e.finger, e.position}); });
  Input::InjectTap({7, 8});
  Step(4);
  EXPECT_EQ(hubReports, (std::vector<Report>{{'d', 0, {7, 8}}, {'u', 0, {7, 8}}}));
  hubReports.clear();
  // With just this detector off, the down is still passed on, so the two detectors on one object
  // work independently.
  up->SetEnabled(false);
  Input::InjectTap({7, 8});
  Step(4);
  EXPECT_EQ(hubReports, (std::vector<Report>{{'d', 0, {7, 8}}}));
  hubReports.clear();
  // `down` is still enabled here, so the silence comes from the root and not from the detector.
  gestures->SetEnabled(false);
  Input::InjectTap({7, 8});
  Step(4);
  EXPECT_TRUE(hubReports.empty());
}

TEST_F(GesturesTest, RootSurvivesSceneChangesAndASecondRootIsRemoved) {
  EXPECT_EQ(FingerGestures::Instance(), gestures);
  // The new scene holds nothing but "Thing", so the root can be found afterwards only if it
  // outlived the change.
  E().Scenes().RegisterDocument("empty", R"({"objects": [{"name": "Thing"}]})", "test");
  E().Scenes().LoadScene("empty");
  Step();
  ASSERT_EQ(FingerGestures::Instance(), gestures);
  EXPECT_TRUE(gestures->GetGameObject()->ActiveInHierarchy());
  // Held through a `Ref`, which tests false once the object is destroyed; a raw pointer could not
  // show that.
  Ref<GameObject> second = GameObject::Create("Second");
  second->AddComponent<FingerGestures>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(FingerGestures::Instance(), gestures);
  EXPECT_TRUE(log_->Contains("an instance exists already"));
}

TEST_F(GesturesTest, TemplateHoldsTheRootComponent) {
  GameObject* tpl = E().Resources().LoadTemplate("Prefabs/FingerGestures");
  ASSERT_NE(tpl, nullptr);
  EXPECT_NE(tpl->GetComponent<FingerGestures>(), nullptr);
}

}  // namespace
}  // namespace engine::test
