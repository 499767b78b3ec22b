// Pooled shells: a burst on a tagged body, once per flight however many bodies it touches; the
// catcher below the water takes a missed shell back; a shell back from the pool flies and bursts again.
#include <gtest/gtest.h>

#include "CannonFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/anim/SkeletonAnimation.h"
#include "gameplay/cannons/BoomAnim.h"
#include "gameplay/cannons/PaoDanScript.h"

namespace game::test {
namespace {

class ShellTest : public CannonTest {
 protected:
  // A body hanging in the air (no gravity) with a box collider.
  engine::GameObject* Block(const char* name, const char* tag, engine::Vector3 at, bool trigger = false) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    go->GetTransform()->SetPosition(at);
    if (!trigger) go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetIsTrigger(trigger);
    return go;
  }
  PaoDanScript* Fire(engine::Vector3 from, engine::Vector3 to, float speed) {
    engine::GameObject* go = SceneObjectPool::Instance().Spawn("paodan");
    EXPECT_NE(go, nullptr);
    if (!go) return nullptr;
    go->GetTransform()->SetPosition(from);
    auto* shell = go->GetComponent<PaoDanScript>();
    EXPECT_NE(shell, nullptr);
    if (shell) shell->Launch(to, speed);
    return shell;
  }
  // Steps until the shell is back in the pool (or `seconds` pass).
  bool StepUntilReturned(PaoDanScript* shell, double seconds) {
    for (int i = 0; i < seconds * 60 && shell->GetGameObject()->ActiveSelf(); ++i) Step();
    return !shell->GetGameObject()->ActiveSelf();
  }
};

TEST_F(ShellTest, AShellThatTouchesTwoTaggedBodiesInOneStepBurstsOnceAndGoesBackOnce) {
  Block("StatueA", "DiaoXiang", {6, 10, 0});
  Block("StatueB", "DiaoXiang", {6, 10.4f, 0});
  PaoDanScript* shell = Fire({0, 10, 0}, {6, 10, 0}, 6);
  ASSERT_NE(shell, nullptr);
  ASSERT_TRUE(StepUntilReturned(shell, 3)) << "it burst and went back";
  EXPECT_TRUE(shell->deal);
  EXPECT_EQ(ActiveCopies<BoomAnim>(), 1) << "one burst";
  EXPECT_EQ(Sounds("pk_cannon_hit0"), 1);
  EXPECT_EQ(SceneObjectPool::Instance().IdleCount("paodan"), 1u) << "returned once";
  ASSERT_NE(engine::GameObject::Find("paodanpool"), nullptr);
  EXPECT_EQ(shell->GetTransform()->Parent(), engine::GameObject::Find("paodanpool")->GetTransform());
  // The burst stands where the shell hit, upright, and goes back by itself.
  BoomAnim* boom = engine::FindObjectOfType<BoomAnim>();
  ASSERT_NE(boom, nullptr);
  EXPECT_NEAR(boom->GetTransform()->Position().x, 5.3f, 0.6f);
  EXPECT_EQ(boom->GetTransform()->EulerAngles().z, 0);
  ASSERT_TRUE(boom->boomAnim);
  EXPECT_EQ(boom->boomAnim->GetGameObject()->GetTransform()->Parent(), boom->GetTransform()) << "the copy's own skeleton";
  auto entry = boom->boomAnim->GetAnimationState()->GetCurrent(0);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->AnimationName(), "explode2");
  EXPECT_FALSE(entry->Loop());
  StepGame(1.6);
  EXPECT_EQ(ActiveCopies<BoomAnim>(), 0);
  EXPECT_EQ(SceneObjectPool::Instance().IdleCount("boom"), 1u);
}

TEST_F(ShellTest, UntaggedBodiesAreNotHitAndAMissedShellIsCaughtBelowTheWater) {
  Block("Crate", "Untagged", {4, 10, 0});
  Block("Catcher", BallisticShell::kCatcherTag, {12, -3, 0}, /*trigger=*/true)->GetComponent<engine::BoxCollider2D>()->SetSize({60, 2});
  PaoDanScript* shell = Fire({0, 10, 0}, {8, 10, 0}, 4);
  ASSERT_NE(shell, nullptr);
  ASSERT_TRUE(StepUntilReturned(shell, 10)) << "it fell into the catcher";
  EXPECT_FALSE(shell->deal) << "no burst on the way";
  EXPECT_EQ(ActiveCopies<BoomAnim>(), 0);
  EXPECT_EQ(SceneObjectPool::Instance().IdleCount("paodan"), 1u);
}

TEST_F(ShellTest, AShellBackFromThePoolIsReArmedForItsNextFlight) {
  Block("Statue", "DiaoXiang", {6, 10, 0});
  PaoDanScript* shell = Fire({0, 10, 0}, {6, 10, 0}, 6);
  ASSERT_TRUE(StepUntilReturned(shell, 3));
  // Whatever state it came back in, the next launch switches its collider on and clears the flag.
  shell->circleCollider2D->SetEnabled(false);
  PaoDanScript* again = Fire({0, 14, 0}, {6, 10, 0}, 6);
  ASSERT_EQ(again, shell) << "the pool hands back the same shell";
  EXPECT_FALSE(again->deal);
  EXPECT_TRUE(again->circleCollider2D->Enabled());
  EXPECT_EQ(again->elapsed, 0);
  EXPECT_EQ(again->fallVelocity.y, 0);
  EXPECT_EQ(again->LaunchCount(), 2u);
  ASSERT_TRUE(StepUntilReturned(again, 3)) << "the second flight bursts too";
  EXPECT_EQ(SceneObjectPool::Instance().IdleCount("paodan"), 1u);
  EXPECT_EQ(SceneObjectPool::Instance().IdleCount("boom"), 0u) << "two bursts out, none back yet";
  EXPECT_EQ(ActiveCopies<BoomAnim>(), 2);
}

TEST_F(ShellTest, ALaunchWithNoArcOnlyFallsAndSaysSo) {
  PaoDanScript* shell = Fire({3, 10, 0}, {3, 10, 0}, 5);
  ASSERT_NE(shell, nullptr);
  EXPECT_TRUE(log_->Contains("no arc"));
  EXPECT_EQ(shell->launchVelocity, engine::Vector3{});
  Step(10);
  const engine::Vector3 p = shell->GetTransform()->Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_LT(p.y, 10);
  EXPECT_NEAR(p.x, 3, 1e-5f);
}

// The templates the gameplay library spawns from the pool hold only components of gameplay or below:
// each spawns whole in this program, which links nothing above gameplay.
TEST_F(ShellTest, EveryTemplateGameplaySpawnsComesWholeWithoutTheLibrariesAbove) {
  for (const char* name : {"paodan", "huodan", "boom", "boom_huodan", "diancidan", "paopao", "lizi", "lizidiaoluo"}) {
    SCOPED_TRACE(name);
    log_->Clear();
    engine::GameObject* go = SceneObjectPool::Instance().Spawn(name);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->Name(), name);
    EXPECT_EQ(log_->Count(engine::LogType::Error), 0u);
  }
  Step(2);
}

}  // namespace
}  // namespace game::test
