// The checks of programmer misuse fire in the test build, and the fallback behind each still holds.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Engine.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

class AssertTest : public EngineTest {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp and the test body is not run, so the check comes first: no
    // engine is set up for a skipped test, and no misuse runs with nothing to catch it.
    if (!kAssertsEnabled) GTEST_SKIP() << "asserts are compiled out of this build";
    EngineTest::SetUp();
    Journal().clear();
  }
};

TEST_F(AssertTest, ADeadRefDereferencedFires) {
  GameObject* go = GameObject::Create("Gone");
  Ref<GameObject> ref(go);
  EXPECT_EQ(ref->Name(), "Gone");
  DestroyImmediate(go);
  // Throw mode leaves the expression at the failed assert, before the dead pointer is used. The
  // dereferences below add one message apiece: two on the dead ref, one on a ref that was never
  // set.
  AssertTrap trap(AssertTrap::Mode::Throw);
  EXPECT_THROW((void)ref->Name(), AssertThrown);
  EXPECT_THROW((void)(*ref).Name(), AssertThrown);
  Ref<Probe> empty;
  EXPECT_THROW((void)empty->label, AssertThrown);
  EXPECT_EQ(trap.Messages().size(), 3u);
  // Asking is not dereferencing.
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(trap.Messages().size(), 3u);
}

TEST_F(AssertTest, ChangingAComponentListTheEngineWalksFires) {
  GameObject* go = GameObject::Create("Walked");
  Probe* p = go->AddComponent<Probe>();
  // In its default mode the trap records the message and lets the code run on, so both changes can
  // be tried under one walk.
  AssertTrap trap;
  {
    // The walk lasts as long as this object, which is why it sits in a block of its own.
    GameObject::ComponentWalk walk(*go);
    go->AddComponent<Counter>();
    EXPECT_TRUE(trap.Fired("added while the engine walks"));
    DestroyImmediate(p);
    EXPECT_TRUE(trap.Fired("removed while the engine walks"));
  }
  size_t n = trap.Messages().size();
  go->AddComponent<Counter>();  // no walk, no assert
  EXPECT_EQ(trap.Messages().size(), n);
}

TEST_F(AssertTest, DestroyImmediateOfAnObjectBeingDestroyedFiresAndWaitsForTheEndOfTheFrame) {
  GameObject* parent = GameObject::Create("Parent");
  parent->AddComponent<Probe>()->label = "P";
  Probe* child = GameObject::Create("Child", parent->GetTransform())->AddComponent<Probe>();
  child->label = "C";
  Ref<GameObject> parentRef(parent);
  Journal().clear();
  AssertTrap trap;
  // Freeing the parent would free the child under the destroy that is running.
  child->onDestroy = [&](Probe*) { DestroyImmediate(parentRef.Get()); };
  DestroyImmediate(child->GetGameObject());
  EXPECT_TRUE(trap.Fired("while it is being destroyed"));
  EXPECT_TRUE(parentRef) << "deferred";
  EXPECT_TRUE(log_->Contains("DestroyImmediate of 'Parent' while it is being destroyed"));
  Step();
  EXPECT_FALSE(parentRef);
  // The parent outlives the request by one frame: it still starts and updates during Step, then
  // goes at its end.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"C:OnDisable", "C:OnDestroy", "P:Start", "P:Update", "P:LateUpdate",
                                                 "P:OnDisable", "P:OnDestroy"}));
}

TEST_F(AssertTest, DestroyImmediateOfAnotherObjectDuringADestroyIsAllowed) {
  Probe* a = GameObject::Create("A")->AddComponent<Probe>();
  Ref<GameObject> b(GameObject::Create("B"));
  AssertTrap trap;
  a->onDestroy = [&](Probe* self) {
    // B is outside the tree being destroyed, so it goes at once instead of waiting for the frame
    // to end.
    DestroyImmediate(b.Get());
    DestroyImmediate(self);  // itself again: harmless
  };
  DestroyImmediate(a->GetGameObject());
  EXPECT_FALSE(b);
  EXPECT_TRUE(trap.Messages().empty());
}

}  // namespace
}  // namespace engine::test
