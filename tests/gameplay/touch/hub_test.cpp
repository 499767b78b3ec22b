/*
 * Checks how finger events pass through FingerInputManager to its subscribers: call order,
 * duplicates, removal during a dispatch, destroyed subscribers and injected touches. Each
 * HubListener writes its calls as label, direction and finger, such as "a:down0", into the one log
 * the fixture owns, so comparing the log checks both who was called and in what order. The earlier
 * tests call OnFingerDown and OnFingerUp on the hub directly. The last two inject touches into
 * Input and step the engine, so the events have to come through FingerGestures first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/FingerGestures.h"
#include "engine/input/Input.h"
#include "gameplay/touch/FingerInputManager.h"
#include "support/EngineTest.h"

namespace game {

// A subscriber that writes down what reaches it. It can leave the hub (and take another subscriber
// with it) from inside its own handler.
class HubListener : public engine::Behaviour {
  ENGINE_COMPONENT(HubListener, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<HubListener>&) {}
  void Down(const engine::FingerEvent& e) {
    // Logged before the removal below, so the call in which a listener leaves is itself recorded.
    log->push_back(label + ":down" + std::to_string(e.Finger()));
    positions.push_back(e.Position());
    if (leaveOnCall && hub) {
      // Removes only the finger-down pair. The finger-up subscription stays, which the test of
      // leaving during a dispatch relies on.
      hub->M_FingerDownEven.Remove(this, &HubListener::Down);
      if (alsoRemove) hub->M_FingerDownEven.Remove(alsoRemove, &HubListener::Down);
    }
  }
  void Up(const engine::FingerEvent& e) { log->push_back(label + ":up" + std::to_string(e.Finger())); }

  std::string label;
  // Not owned, and used without a null check by both handlers, so it must be set before the
  // listener is subscribed. Listener() does this.
  std::vector<std::string>* log = nullptr;
  std::vector<engine::Vector2> positions;
  FingerInputManager* hub = nullptr;
  bool leaveOnCall = false;
  HubListener* alsoRemove = nullptr;
};
ENGINE_REGISTER_COMPONENT(HubListener)

namespace {

using engine::FingerEvent;
using engine::GameObject;

class HubTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The gesture library's root, as the App would make it.
    GameObject::Create("FingerGestures")->AddComponent<engine::FingerGestures>();
    hub_ = GameObject::Create("Hub")->AddComponent<FingerInputManager>();
  }
  // Creates a listener wired to the shared log and the hub but not yet subscribed, so a test
  // chooses the order and number of subscriptions.
  HubListener* Listener(const std::string& label) {
    auto* l = GameObject::Create(label)->AddComponent<HubListener>();
    l->label = label;
    l->log = &log_;
    l->hub = hub_;
    return l;
  }
  void Subscribe(HubListener* l) {
    hub_->M_FingerDownEven.Add(l, &HubListener::Down);
    hub_->M_FingerUpEven.Add(l, &HubListener::Up);
  }
  void Unsubscribe(HubListener* l) {
    hub_->M_FingerDownEven.Remove(l, &HubListener::Down);
    hub_->M_FingerUpEven.Remove(l, &HubListener::Up);
  }

  FingerInputManager* hub_ = nullptr;
  std::vector<std::string> log_;
};

using Calls = std::vector<std::string>;

TEST_F(HubTest, AFingerWithNoSubscriberIsDropped) {
  hub_->OnFingerDown(FingerEvent{0, {10, 10}});
  hub_->OnFingerUp(FingerEvent{0, {10, 10}});
  EXPECT_EQ(hub_->M_FingerDownEven.Count(), 0u);
  EXPECT_TRUE(log_.empty());
}

// How many times one finger down reaches a subscriber after subscribing and unsubscribing.
struct SubscriptionCase {
  const char* name;
  int adds;
  int removes;
  int expectedCalls;
};

// The expected count is adds minus removes, never below zero: 2 adds and 1 removal leave 1 call, 1
// add and 3 removals leave 0.
TEST_F(HubTest, DuplicatesAndRemovalsCountPairByPair) {
  const SubscriptionCase cases[] = {
      {"once", 1, 0, 1},
      {"twice is called twice", 2, 0, 2},
      {"twice needs two removals: one left", 2, 1, 1},
      {"twice removed twice", 2, 2, 0},
      {"never subscribed, removed: nothing", 0, 1, 0},
      {"removed more often than added", 1, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    HubListener* l = Listener("a");
    for (int i = 0; i < c.adds; ++i) Subscribe(l);
    for (int i = 0; i < c.removes; ++i) Unsubscribe(l);
    hub_->OnFingerDown(FingerEvent{3, {1, 2}});
    EXPECT_EQ(log_.size(), static_cast<size_t>(c.expectedCalls));
    // Removes as many times as the row added, whatever it has removed already; a surplus removal
    // does nothing. Without this, a listener left over from one row would write into the next
    // row's log.
    for (int i = 0; i < c.adds; ++i) Unsubscribe(l);  // clean for the next case
  }
}

TEST_F(HubTest, RemovingAnAbsentHandlerLeavesTheOthersInOrder) {
  HubListener* a = Listener("a");
  HubListener* b = Listener("b");
  HubListener* stranger = Listener("stranger");
  Subscribe(a);
  Subscribe(b);
  // Added again after b so that the order shows which pair a removal takes: dropping the first a
  // would leave b, a, while dropping the last leaves a, b.
  Subscribe(a);
  Unsubscribe(stranger);
  hub_->OnFingerDown(FingerEvent{0, {5, 5}});
  EXPECT_EQ(log_, (Calls{"a:down0", "b:down0", "a:down0"}));
  // The last equal pair goes: a, b remain in that order.
  log_.clear();
  hub_->M_FingerDownEven.Remove(a, &HubListener::Down);
  hub_->OnFingerDown(FingerEvent{0, {5, 5}});
  EXPECT_EQ(log_, (Calls{"a:down0", "b:down0"}));
}

TEST_F(HubTest, AHandlerLeavingDuringADispatchCountsFromTheNextOne) {
  HubListener* a = Listener("a");
  HubListener* b = Listener("b");
  HubListener* c = Listener("c");
  Subscribe(a);
  Subscribe(b);
  Subscribe(c);
  // a leaves and takes b with it, while being called.
  a->leaveOnCall = true;
  // b stands behind a in the list and has not been called yet when it is removed. Its entry in the
  // first log shows that a removal does not shorten a dispatch already under way.
  a->alsoRemove = b;
  hub_->OnFingerDown(FingerEvent{0, {0, 0}});
  EXPECT_EQ(log_, (Calls{"a:down0", "b:down0", "c:down0"})) << "the current list runs to its end";
  log_.clear();
  hub_->OnFingerDown(FingerEvent{0, {0, 0}});
  EXPECT_EQ(log_, (Calls{"c:down0"}));
  // Finger up kept its own list.
  log_.clear();
  hub_->OnFingerUp(FingerEvent{0, {0, 0}});
  EXPECT_EQ(log_, (Calls{"a:up0", "b:up0", "c:up0"}));
}

TEST_F(HubTest, ADestroyedSubscriberIsSkippedAndDropped) {
  HubListener* a = Listener("a");
  HubListener* b = Listener("b");
  Subscribe(a);
  Subscribe(b);
  engine::DestroyImmediate(a->GetGameObject());
  hub_->OnFingerDown(FingerEvent{0, {0, 0}});
  EXPECT_EQ(log_, (Calls{"b:down0"}));
  // The count has gone from 2 to 1 with no call to Remove: the dispatch itself dropped the dead
  // entry.
  EXPECT_EQ(hub_->M_FingerDownEven.Count(), 1u);
}

TEST_F(HubTest, InjectedTouchesReachTheHubOneDispatchPerFinger) {
  HubListener* a = Listener("a");
  Subscribe(a);
  Step();  // the hub's detectors and the gesture root are awake
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, {100, 200});
  engine::Input::InjectTouch(1, engine::TouchPhase::Began, {900, 300});
  Step();
  EXPECT_EQ(log_, (Calls{"a:down0", "a:down1"}));
  ASSERT_EQ(a->positions.size(), 2u);
  EXPECT_EQ(a->positions[0], (engine::Vector2{100, 200}));
  EXPECT_EQ(a->positions[1], (engine::Vector2{900, 300}));
  log_.clear();
  // Only finger 1 is lifted. Finger 0 stays down and must add nothing to the log.
  engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {900, 300});
  Step();
  EXPECT_EQ(log_, (Calls{"a:up1"}));
}

TEST_F(HubTest, NoFingerReachesTheHubWhileTheGestureLibraryIsOff) {
  HubListener* a = Listener("a");
  Subscribe(a);
  Step();
  engine::FingerGestures::Instance()->SetEnabled(false);
  engine::Input::InjectTap({10, 10});
  // Several frames give the tap time to come through, so an empty log does not just mean the check
  // came too early.
  Step(4);
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace game
