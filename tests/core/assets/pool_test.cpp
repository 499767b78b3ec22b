/*
 * Exercises the object pool through its cycle: Spawn copies a template or reuses an idle object,
 * Despawn deactivates the object and queues it under a holder named after it. The fixture writes
 * the templates into the test's resources, and the tests then check order of reuse, double
 * returns, destroyed entries and missing templates. Two components are tested along with it:
 * PoolReback, which returns its object after a wait, and DestoryHelp, which destroys what touches
 * it. The pool is a singleton that can outlive a scene, so two tests change scenes while it still
 * lists old objects.
 */
#include <gtest/gtest.h>

#include "AssetsTest.h"
#include "core/DestoryHelp.h"
#include "core/PoolReback.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

// Supplies two templates: "shell", a plain object with a child, and "flash", which sends itself
// back to the pool after 3 seconds.
class PoolTest : public test::AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    WriteFile("Resources/shell.json", R"({"object": {"name": "Shell", "children": [{"name": "Smoke"}]}})");
    WriteFile("Resources/flash.json",
              R"({"object": {"name": "Flash", "components": [{"type": "PoolReback", "Auto": true, "time": 3}]}})");
  }
  SceneObjectPool& Pool() { return SceneObjectPool::Instance(); }
  // Root objects of the active scene with this name.
  int Named(const std::string& name) {
    // Adding the comparison counts 0 or 1 per root. A count is needed because a lookup by name
    // would not reveal a second holder.
    int n = 0;
    for (auto* g : E().Scenes().ActiveScene()->Roots()) n += g->Name() == name;
    return n;
  }
};

TEST_F(PoolTest, ReturnedObjectsAreHandedOutOldestFirst) {
  Ref<GameObject> a = Pool().Spawn("shell");
  Ref<GameObject> b = Pool().Spawn("shell");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.Get(), b.Get());
  EXPECT_EQ(a->Name(), "shell");
  EXPECT_EQ(b->Name(), "shell");
  EXPECT_TRUE(a->ActiveInHierarchy());
  // This position is a marker: it is still there after the round trip below, so whoever spawns an
  // object must place it and cannot expect a template position.
  a->GetTransform()->SetPosition({4, 5, 0});
  Pool().Despawn(a.Get());
  Pool().Despawn(b.Get());
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(Pool().IdleCount("shell"), 2u);

  GameObject* again = Pool().Spawn("shell");
  EXPECT_EQ(again, a.Get()) << "the one returned first";
  EXPECT_TRUE(again->ActiveInHierarchy());
  EXPECT_EQ(again->GetTransform()->Parent()->Name(), "shellpool") << "still under its holder";
  EXPECT_EQ(again->GetTransform()->Position(), (engine::Vector3{4, 5, 0}));
  EXPECT_EQ(Pool().Spawn("shell"), b.Get());
  EXPECT_NE(Pool().Spawn("shell"), nullptr) << "an empty list makes a new copy";
}

TEST_F(PoolTest, TheFirstReturnMakesTheHolderAndLaterOnesReuseIt) {
  // Together with the count of 1 after three returns, this shows that the holder is created by the
  // pool and then shared.
  EXPECT_EQ(Named("shellpool"), 0);
  std::vector<GameObject*> shells;
  for (int i = 0; i < 3; ++i) shells.push_back(Pool().Spawn("shell"));
  Pool().Despawn(shells[0]);
  GameObject* holder = GameObject::Find("shellpool");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->GetTransform()->Parent(), nullptr) << "at the scene root";
  Pool().Despawn(shells[1]);
  Pool().Despawn(shells[2]);
  EXPECT_EQ(Named("shellpool"), 1);
  EXPECT_EQ(holder->GetTransform()->ChildCount(), 3);
}

TEST_F(PoolTest, ReturningTwiceQueuesOnce) {
  GameObject* a = Pool().Spawn("shell");
  Pool().Despawn(a);
  // A second entry for the same object would let two later spawns return it, and both callers
  // would then move and return one object.
  Pool().Despawn(a);
  EXPECT_EQ(Pool().IdleCount("shell"), 1u);
  GameObject* first = Pool().Spawn("shell");
  GameObject* second = Pool().Spawn("shell");
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a) << "never the same object to two callers";
}

TEST_F(PoolTest, ADestroyedIdleObjectIsSkipped) {
  GameObject* a = Pool().Spawn("shell");
  GameObject* b = Pool().Spawn("shell");
  Pool().Despawn(a);
  Pool().Despawn(b);
  engine::Destroy(a);  // pending until the end of the frame: already not to be handed out
  EXPECT_EQ(Pool().Spawn("shell"), b);
  // The step lets the pending destruction finish. By now b has been handed out as well, so the
  // third spawn has nothing idle left and must build a copy.
  Step();
  GameObject* c = Pool().Spawn("shell");
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, b);
}

TEST_F(PoolTest, AMissingTemplateGivesNoObjectAndALogLineEachTime) {
  for (int i = 0; i < 2; ++i) {
    // Clearing on each pass makes the second check prove a second log line; otherwise the first
    // one would satisfy it.
    log_->Clear();
    EXPECT_EQ(Pool().Spawn("no_such_template"), nullptr);
    EXPECT_TRUE(log_->Contains("there is no template \"no_such_template\""));
  }
}

TEST_F(PoolTest, AnObjectThePoolDidNotMakeBecomesIdleUnderItsName) {
  // The object's name serves as the key: "crate" gives the holder "cratepool" and the idle list
  // that Spawn("crate") takes from.
  GameObject* crate = GameObject::Create("crate");
  Pool().Despawn(crate);
  EXPECT_NE(GameObject::Find("cratepool"), nullptr);
  EXPECT_EQ(Pool().Spawn("crate"), crate);
  Pool().Despawn(nullptr);  // logged, nothing else
}

TEST_F(PoolTest, PoolRebackReturnsAfterItsTimeOnEverySpawnAndNotOnAStoppedClock) {
  Ref<GameObject> flash = Pool().Spawn("flash");
  ASSERT_TRUE(flash);
  // 2.95 s is just short of the template's 3 s, and the next 0.1 s brings the total to 3.05 s, so
  // the return is pinned between the two.
  StepSeconds(2.95);
  EXPECT_TRUE(flash->ActiveSelf());
  StepSeconds(0.1);
  EXPECT_FALSE(flash->ActiveSelf());
  EXPECT_EQ(Pool().IdleCount("flash"), 1u);

  // Handed out again: the wait starts over, and stands still while the game clock does.
  ASSERT_EQ(Pool().Spawn("flash"), flash.Get());
  StepSeconds(1);
  engine::Time::SetTimeScale(0);
  StepSeconds(5);
  EXPECT_TRUE(flash->ActiveSelf());
  engine::Time::SetTimeScale(1);
  // The wait has seen 1 s before the stop and none of the 5 stopped seconds. Another 1.95 s makes
  // 2.95 s, still active, and 0.1 s more passes 3 s.
  StepSeconds(1.95);
  EXPECT_TRUE(flash->ActiveSelf());
  StepSeconds(0.1);
  EXPECT_FALSE(flash->ActiveSelf());

  // Returned early by other code: its wait ends with it and it is not returned twice.
  ASSERT_EQ(Pool().Spawn("flash"), flash.Get());
  StepSeconds(1);
  Pool().Despawn(flash.Get());
  GameObject* other = Pool().Spawn("flash");
  EXPECT_EQ(other, flash.Get());
  // The first wait would have run out 2 s after this second spawn. At 2.5 s that moment has passed
  // while the new 3 s wait is still running, so an old timer left alive would show here.
  StepSeconds(2.5);
  EXPECT_TRUE(flash->ActiveSelf()) << "only the new wait counts";
  EXPECT_EQ(Pool().IdleCount("flash"), 0u);
}

TEST_F(PoolTest, AfterClearInstanceTheTemplateIsLoadedAgainAndNoOldObjectReturns) {
  GameObject* a = Pool().Spawn("shell");
  Pool().Despawn(a);
  EXPECT_EQ(Pool().Spawn("late"), nullptr);
  // A template that appears later stays missing for this pool: it was cached as missing.
  WriteFile("Resources/late.json", R"({"object": {"name": "Late"}})");
  EXPECT_EQ(Pool().Spawn("late"), nullptr);

  // The scene goes first, then the pool. The fresh instance has neither idle entries nor
  // remembered templates, so both names below are looked up anew.
  ChangeScene("next");
  SceneObjectPool::ClearInstance();
  EXPECT_EQ(Pool().IdleCount("shell"), 0u);
  GameObject* b = Pool().Spawn("shell");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetScene(), E().Scenes().ActiveScene());
  EXPECT_NE(Pool().Spawn("late"), nullptr) << "the new pool loads again";
}

TEST_F(PoolTest, APoolThatOutlivesItsSceneHandsOutNoDeadObject) {
  GameObject* a = Pool().Spawn("shell");
  Pool().Despawn(a);
  ChangeScene("next");
  // The idle list still holds an entry for the object that went with the old scene. Spawn has to
  // discard it and make a copy, which is why the idle count ends at 0.
  GameObject* b = Pool().Spawn("shell");
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->ActiveInHierarchy());
  EXPECT_EQ(Pool().IdleCount("shell"), 0u);
}

TEST_F(PoolTest, DestoryHelpRemovesAPooledProjectileForGood) {
  WriteFile("Resources/ball.json", R"({"object": {"name": "Ball", "components": [
      {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.25}]}})");
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<engine::BoxCollider2D>()->SetSize({10, 1});
  ground->AddComponent<DestoryHelp>();
  Ref<GameObject> ball = Pool().Spawn("ball");
  ASSERT_TRUE(ball);
  // The ground box reaches up to y 0.5 and the ball's lower edge starts at 2 - 0.25 = 1.75, so it
  // falls 1.25 units before contact, well within the 2 s.
  ball->GetTransform()->SetPosition({0, 2, 0});
  StepSeconds(2);
  // A Ref tests false once its object is destroyed, which a raw pointer could not tell.
  EXPECT_FALSE(ball) << "destroyed on contact";
  EXPECT_TRUE(ground->ActiveInHierarchy());
  EXPECT_EQ(Pool().IdleCount("ball"), 0u);
  Ref<GameObject> next = Pool().Spawn("ball");
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->ActiveInHierarchy());
}

}  // namespace
}  // namespace game
