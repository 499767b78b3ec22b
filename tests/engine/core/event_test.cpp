/*
 * Checks who is called, and in what order, when an event is invoked while handlers are repeated,
 * removed, added or dead. Plain tests cover Event with ordinary objects and lambdas, which record
 * their calls in a list. The fixture tests need a running engine, because their handlers belong to
 * components that get destroyed between two invocations.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

struct Listener {
  std::vector<std::string>* out;
  std::string name;
  void On(int v) { out->push_back(name + std::to_string(v)); }
  void Other(int v) { out->push_back(name + "o" + std::to_string(v)); }
};

TEST(EventTest, DuplicatesRemovalAndAbsentHandlers) {
  std::vector<std::string> out;
  Listener a{&out, "a"}, b{&out, "b"};
  Event<int> e;
  e.Add(&a, &Listener::On);
  e.Add(&b, &Listener::On);
  e.Add(&a, &Listener::On);  // duplicate allowed
  e.Invoke(1);
  EXPECT_EQ(out, (std::vector<std::string>{"a1", "b1", "a1"}));
  out.clear();
  // The list is a, b, a. Taking out the last entry leaves a, b; taking the first would give b2
  // before a2.
  e.Remove(&a, &Listener::On);  // takes out the last equal entry
  e.Remove(&a, &Listener::Other);  // absent: nothing
  e.Remove(&b, &Listener::Other);
  e.Invoke(2);
  EXPECT_EQ(out, (std::vector<std::string>{"a2", "b2"}));
  EXPECT_TRUE(e.HasSubscribers());
  e.Remove(&a, &Listener::On);
  e.Remove(&b, &Listener::On);
  EXPECT_FALSE(e.HasSubscribers());
}

TEST(EventTest, DispatchRunsOverASnapshot) {
  std::vector<std::string> out;
  Event<> e;
  // Declared ahead and captured by reference, since the first handler needs a token that exists
  // only after the second is added.
  Event<>::Token second = 0;
  e.Add([&] {
    out.push_back("first");
    e.Remove(second);               // removed during dispatch: still runs this time
    e.Add([&] { out.push_back("late"); });  // added during dispatch: runs next time
  });
  second = e.Add([&] { out.push_back("second"); });
  e.Invoke();
  EXPECT_EQ(out, (std::vector<std::string>{"first", "second"}));
  out.clear();
  e.Invoke();
  EXPECT_EQ(out.back(), "late");
  EXPECT_EQ(std::count(out.begin(), out.end(), "second"), 0);
}

class EventOwnerTest : public EngineTest {};

TEST_F(EventOwnerTest, HandlersOfDeadOwnersAreSkipped) {
  Event<int> e;
  Probe* p = GameObject::Create("P")->AddComponent<Probe>();
  e.Add(p, &Probe::Add);
  e.Invoke(2);
  EXPECT_EQ(p->count, 2);
  DestroyImmediate(p->GetGameObject());
  e.Invoke(3);  // must not touch the dead component
  // The entry of the dead owner no longer counts, although nobody called Remove.
  EXPECT_FALSE(e.HasSubscribers());
  EXPECT_EQ(e.Count(), 0u);
}

TEST_F(EventOwnerTest, SceneEventSkipsDeadTargetsAndCallsListeners) {
  Probe* a = GameObject::Create("A")->AddComponent<Probe>();
  Probe* b = GameObject::Create("B")->AddComponent<Probe>();
  SceneEvent ev;
  ASSERT_TRUE(ev.AddPersistentCall(a, "Add", 5));
  ASSERT_TRUE(ev.AddPersistentCall(b, "Add", 1));
  // The method name is looked up when the call is added, so an unknown one is refused here and not
  // at Invoke.
  EXPECT_FALSE(ev.AddPersistentCall(b, "Missing"));
  int heard = 0;
  ev.AddListener([&] { ++heard; });
  ev.Invoke();
  EXPECT_EQ(a->count, 5);
  EXPECT_EQ(b->count, 1);
  DestroyImmediate(a->GetGameObject());
  ev.Invoke();
  // A's call is skipped without stopping the rest: B goes from 1 to 2 and the listener is heard
  // again.
  EXPECT_EQ(b->count, 2);
  EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace engine::test
