// The hostile towers and cannons: each waits on its timer, attacks (jamming the player's gun and
// stunning the boat for the two towers), returns to waiting, and stops for good on death, also when
// it is destroyed with a timer still pending.
#include <gtest/gtest.h>

#include <set>

#include "core/App.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/emgun/DianCiPaoScript.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "gameplay/paths/MyPathMove.h"
#include "gameplay/ship/DianCiPaoShipScript.h"
#include "gameplay/ship/JiGuangShipScript.h"
#include "gameplay/ship/JiXieChuanScript.h"
#include "gameplay/ship/PenHuoShipScript.h"
#include "support/EngineTest.h"
#include "worlds/towers/FangYuShiZhuScript.h"
#include "worlds/towers/FangYuTaScript.h"
#include "worlds/towers/MoFaTaScript.h"
#include "worlds/towers/TiePaoScript.h"

namespace game::test {
namespace {

// Drives the tower scripts without a scene: the builders put each script on a bare object and fill
// in the fields that link tower, boat and gun. A test steps a frame, sets a tower to idel to start
// its timer, then advances game time frame by frame and watches the tower's state, the gun's state
// and the boat's stun flag. Delays are measured from the frame in which the previous event was
// seen, so the order of the waits within a test matters. Several tests cut an attack short by
// death, switching off or destruction, then run past the moments its later steps were due.
class TowerTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    engine::Log::SetEnabled(true);
    SceneObjectPool::ClearInstance();
  }
  // Steps whole frames until the span has passed. The microsecond taken off keeps rounding in the
  // summed frame times from costing an extra frame when the clock lands a hair short of the end.
  void StepGame(double seconds) {
    const double end = E().Time().time + seconds - 1e-6;
    while (E().Time().time < end) Step();
  }
  template <class T>
  T* Make(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
  // A seabed tower wired to its boat and gun, and a cave tower (the eye) to its boat and laser.
  struct Seabed {
    // The tests unpack this struct by position, so the member order is part of its use.
    DianCiPaoShipScript* boat;
    DianCiPaoScript* gun;
    FangYuTaScript* tower;
  };
  // Only wires the three objects. The tower stays in none until a test sets it to idel, so
  // waitTime can still be set here.
  Seabed SeabedTower(float waitTime) {
    Seabed t{Make<DianCiPaoShipScript>("Boat"), Make<DianCiPaoScript>("Gun"), Make<FangYuTaScript>("Tower")};
    t.tower->dianCiPaoShipScript = t.boat;
    t.tower->dianCiPaoScript = t.gun;
    t.tower->waitTime = waitTime;
    return t;
  }
  struct Cave {
    JiGuangShipScript* boat;
    JiGuangPaoScript* laser;
    MoFaTaScript* eye;
  };
  Cave CaveTower(float waitTime) {
    Cave t{Make<JiGuangShipScript>("LaserBoat"), Make<JiGuangPaoScript>("Laser"), Make<MoFaTaScript>("Eye")};
    t.eye->jiGuangShipScript = t.boat;
    t.eye->jiGuangPaoScript = t.laser;
    t.eye->waitTime = waitTime;
    return t;
  }
  // Seconds until `done` holds, stepping frame by frame, up to `limit`.
  template <class F>
  double Until(F done, double limit) {
    // The result is exact to one frame, and 0 when the condition already holds. A timeout returns
    // about `limit` instead of failing, so a caller comparing the result needs a limit well away
    // from the expected time, and one ignoring it must check the state afterwards.
    const double start = E().Time().time;
    while (!done() && E().Time().time - start < limit) Step();
    return E().Time().time - start;
  }
};

TEST_F(TowerTest, TheRandomWaitsAreInclusiveRanges) {
  // With 400 draws the chance of missing one of four values is about 4 * 0.75^400, practically
  // nil, so comparing whole sets proves both ends are reachable and nothing lies outside.
  std::set<int> a, b, c;
  for (int i = 0; i < 400; ++i) {
    a.insert(RandomInclusive(6, 9));
    b.insert(RandomInclusive(13, 15));
    c.insert(RandomInclusive(1, 3));
  }
  EXPECT_EQ(a, (std::set<int>{6, 7, 8, 9}));
  EXPECT_EQ(b, (std::set<int>{13, 14, 15}));
  EXPECT_EQ(c, (std::set<int>{1, 2, 3}));
}

TEST_F(TowerTest, TheSeabedTowerJamsTheGunStunsTheBoatAndReleasesBothOnItsTimer) {
  auto [boat, gun, tower] = SeabedTower(2);
  gun->SetState(DianCiPaoScript::State::Idle);
  Step();
  tower->SetPaoState(PaoState::idel);
  tower->SetPaoState(PaoState::idel);  // twice: one attack only
  // Going idel has already drawn the wait for the next round, while the timer now running keeps
  // the 2 s it was given. The new value is saved here and checked in the last line.
  EXPECT_GE(tower->waitTime, 13);
  EXPECT_LE(tower->waitTime, 15);
  const float nextWait = tower->waitTime;
  EXPECT_NEAR(Until([&] { return tower->GetPaoState() == PaoState::fire; }, 5), 2, 0.05);
  EXPECT_EQ(gun->GetState(), DianCiPaoScript::State::CanNotFire) << "jammed at the attack";
  EXPECT_NEAR(Until([&] { return boat->BeiJi_Bool; }, 3), 1.75, 0.05) << "the stun lands 0.25 + 1.5 s in";
  // 4 s of attack, then half a second to the release.
  EXPECT_NEAR(Until([&] { return gun->GetState() == DianCiPaoScript::State::Idle; }, 5), 4.5 - 1.75, 0.05);
  EXPECT_FALSE(boat->BeiJi_Bool);
  EXPECT_EQ(tower->GetPaoState(), PaoState::idel);
  // This wait is counted from the release of the gun, not from the end of the 4 s attack. The
  // limit of 20 lies above the longest wait of 15.
  EXPECT_NEAR(Until([&] { return tower->GetPaoState() == PaoState::fire; }, 20), nextWait, 0.05) << "the next wait";
}

TEST_F(TowerTest, KillingTheSeabedTowerMidAttackReleasesWithoutTheScheduledHitAndTiltKillsIt) {
  auto [boat, gun, tower] = SeabedTower(1);
  Step();
  tower->SetPaoState(PaoState::idel);
  Until([&] { return tower->GetPaoState() == PaoState::fire; }, 3);
  // Half a second in, the gun is jammed but the stun, due at 1.75 s, is still pending when the
  // tower dies.
  StepGame(0.5);
  tower->GetTransform()->SetEulerAngles({0, 0, 4});  // knocked over by more than 3 degrees
  Step();
  EXPECT_EQ(tower->GetPaoState(), PaoState::death);
  // Death does not free the gun at once; the release has its own delay.
  EXPECT_EQ(gun->GetState(), DianCiPaoScript::State::CanNotFire);
  StepGame(0.55);
  EXPECT_EQ(gun->GetState(), DianCiPaoScript::State::Idle) << "released 0.5 s after death";
  // Brings the clock to about 4.05 s after the attack began, past the stun at 1.75 s and the
  // attack's end at 4 s, so neither step may touch a dead tower.
  StepGame(3);
  EXPECT_FALSE(boat->BeiJi_Bool) << "the scheduled stun tests for fire";
  EXPECT_EQ(tower->GetPaoState(), PaoState::death);

  // This one was never set to idel, so even 10 degrees, far over the limit of 3, must leave it in
  // none.
  auto* idle = Make<FangYuTaScript>("Standing");
  idle->GetTransform()->SetEulerAngles({0, 0, 10});
  Step(2);
  EXPECT_EQ(idle->GetPaoState(), PaoState::none) << "a tower that is off does not die of a tilt";
}

TEST_F(TowerTest, TheCaveTowerBlocksTheLaserAndReleasesAfterItsAttackOrItsDeath) {
  auto [boat, gun, tower] = CaveTower(1);
  Step();
  gun->SetState(JiGuangPaoScript::State::Idle);
  tower->SetPaoState(PaoState::idel);
  EXPECT_NEAR(Until([&] { return tower->GetPaoState() == PaoState::fire; }, 3), 1, 0.05);
  EXPECT_EQ(gun->GetState(), JiGuangPaoScript::State::CanNotFire);
  EXPECT_NEAR(Until([&] { return boat->BeiJi_Bool; }, 2), 0.7, 0.05);
  // About 1.2 s into the attack, counting the 0.7 s to the stun.
  StepGame(0.5);
  EXPECT_GT(tower->GlowAlpha(), 0.3f) << "the eye glows";
  // The eye turns idel first and frees the laser 0.1 s later, so the release is timed from the
  // change of state.
  Until([&] { return tower->GetPaoState() == PaoState::idel; }, 4);
  EXPECT_NEAR(Until([&] { return gun->GetState() == JiGuangPaoScript::State::Idle; }, 1), 0.1, 0.03);
  EXPECT_FALSE(boat->BeiJi_Bool);

  // A second attack ended by death: released 0.1 s later.
  Until([&] { return tower->GetPaoState() == PaoState::fire; }, 20);
  // Dies in the very frame the attack is seen. The laser must still be blocked right after the
  // call, which shows that the release comes from the delay and not from Die itself.
  tower->Die();
  EXPECT_EQ(gun->GetState(), JiGuangPaoScript::State::CanNotFire);
  StepGame(0.12);
  EXPECT_EQ(gun->GetState(), JiGuangPaoScript::State::Idle);
}

TEST_F(TowerTest, TheIronCannonShootsItsShellAfterItsAnimationAndASkippedShotDoesNotReviveIt) {
  auto* cannon = Make<TiePaoScript>("Cannon");
  cannon->waitTime = 1;
  Step();
  cannon->SetPaoState(PaoState::idel);
  Until([&] { return cannon->GetPaoState() == PaoState::fire; }, 2);
  EXPECT_GE(cannon->waitTime, 6);
  EXPECT_LE(cannon->waitTime, 9);
  // Just past the 0.55 s at which the shell leaves; the following 1.3 s bring the cannon to 1.9 s,
  // by when it is idel again.
  StepGame(0.6);
  EXPECT_EQ(engine::FindObjectsOfType<TiePaoPaoDanScript>().size(), 1u) << "a shell 0.55 s after the attack";
  StepGame(1.3);
  EXPECT_EQ(cannon->GetPaoState(), PaoState::idel);

  // Up to 10 s, because the wait drawn for this round may be as long as 9.
  Until([&] { return cannon->GetPaoState() == PaoState::fire; }, 10);
  cannon->SetPaoState(PaoState::death);
  // Covers both the shot due at 0.55 s and the return to idel seen within 1.9 s above. The first
  // shell is still counted below, so a second shot would make the count 2.
  StepGame(2);
  EXPECT_EQ(engine::FindObjectsOfType<TiePaoPaoDanScript>().size(), 1u) << "the shot was skipped";
  EXPECT_EQ(cannon->GetPaoState(), PaoState::death);
}

TEST_F(TowerTest, AnOctopusShellThatReachesTheBoatHitsItOnceBurstsAndGoesBackToThePool) {
  auto* boatGo = engine::GameObject::Create("Boat");
  boatGo->SetTag("Ship");
  boatGo->AddComponent<engine::BoxCollider2D>()->SetSize({4, 1});
  boatGo->AddComponent<JiXieChuanScript>();
  engine::GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate("paodan_zhangyu");
  ASSERT_NE(tpl, nullptr);
  engine::GameObject* shellGo = SceneObjectPool::Instance().Spawn("paodan_zhangyu");
  ASSERT_NE(shellGo, nullptr);
  auto* shell = shellGo->GetComponent<TiePaoPaoDanScript>();
  ASSERT_NE(shell, nullptr) << "the template carries the shell script";
  // Three units over the boat, whose box is one unit high, so the shell has to travel before it
  // can touch.
  shellGo->GetTransform()->SetPosition({0, 3, 0});
  shell->Init();
  Until([&] { return shell->deal; }, 3);
  EXPECT_TRUE(shell->deal) << "the boat was hit";
  // The return to the pool is looked for one frame after the hit.
  Step();
  EXPECT_FALSE(shellGo->ActiveSelf()) << "back in the pool";
}

TEST_F(TowerTest, TheCrowStatueSpitsABirdAlongOneOfItsPathsAndStillQuacksAfterDeath) {
  auto* statue = Make<FangYuShiZhuScript>("Statue");
  statue->waitTime = 1;
  MyPathMove* paths[3];
  // All three paths get two points, 5 units apart at height k, and a start of their own, so the
  // statue can pick any of them.
  for (int k = 0; k < 3; ++k) {
    paths[k] = Make<MyPathMove>("Path" + std::to_string(k));
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* w = engine::GameObject::Create("W");
      w->GetTransform()->SetLocalPosition({static_cast<float>(i * 5), static_cast<float>(k), 0});
      paths[k]->paths.push_back(engine::Ref<engine::Transform>(w->GetTransform()));
    }
    // The chained conditional below yields the field itself, not a copy, so the assignment fills
    // startPos1, startPos2 or startPos3 for k = 0, 1, 2.
    engine::GameObject* start = engine::GameObject::Create("Start" + std::to_string(k));
    (k == 0 ? statue->startPos1 : k == 1 ? statue->startPos2 : statue->startPos3) = start;
  }
  statue->myPathMove1 = paths[0];
  statue->myPathMove2 = paths[1];
  statue->myPathMove3 = paths[2];
  Step();
  statue->SetPaoState(PaoState::idel);
  Until([&] { return statue->GetPaoState() == PaoState::fire; }, 2);
  StepGame(0.25);
  auto birds = engine::FindObjectsOfType<FeiNiaoScript>();
  ASSERT_EQ(birds.size(), 1u);
  EXPECT_TRUE(birds[0]->m_tween.IsActive()) << "it flies its path";
  statue->SetPaoState(PaoState::death);
  // Long enough for the attack's return to idel to come due, which must not bring the statue back
  // from death.
  StepGame(2);
  EXPECT_EQ(statue->GetPaoState(), PaoState::death) << "the return to idle tests for fire";
}

TEST_F(TowerTest, ATowerDestroyedWithItsTimerPendingDoesNothingMore) {
  auto* gun = Make<DianCiPaoScript>("Gun");
  gun->SetState(DianCiPaoScript::State::Idle);
  auto* tower = Make<FangYuTaScript>("Tower");
  tower->dianCiPaoScript = gun;
  tower->waitTime = 1;
  auto* eye = Make<MoFaTaScript>("Eye");
  eye->waitTime = 1;
  auto* cannon = Make<TiePaoScript>("Cannon");
  cannon->waitTime = 1;
  // One frame passes before the timers start, then all three towers are destroyed with their 1 s
  // waits still running.
  Step();
  tower->SetPaoState(PaoState::idel);
  eye->SetPaoState(PaoState::idel);
  cannon->SetPaoState(PaoState::idel);
  engine::Destroy(tower->GetGameObject());
  engine::Destroy(eye->GetGameObject());
  engine::Destroy(cannon->GetGameObject());
  // Outlasts the 1 s waits three times over. A surviving timer would show as a jammed gun or a
  // shell.
  StepGame(3);
  EXPECT_EQ(gun->GetState(), DianCiPaoScript::State::Idle) << "nobody jammed the gun";
  EXPECT_TRUE(engine::FindObjectsOfType<TiePaoPaoDanScript>().empty());
}

// A tower switched off mid-attack runs the attack's course
// without stunning the boat, and releases the gun it jammed; destroyed, it does nothing more.
TEST_F(TowerTest, ATowerSwitchedOffMidAttackReleasesTheGunWithoutAStunAndADestroyedOneStopsAtOnce) {
  struct Case { const char* name; bool destroy; };
  for (const Case c : {Case{"switched off", false}, Case{"destroyed", true}}) {
    SCOPED_TRACE(c.name);
    auto [boat, gun, tower] = SeabedTower(1);
    gun->SetState(DianCiPaoScript::State::Idle);
    auto [eyeBoat, laser, eye] = CaveTower(1);
    Step();
    laser->SetState(JiGuangPaoScript::State::Idle);
    tower->SetPaoState(PaoState::idel);
    eye->SetPaoState(PaoState::idel);
    // Watching one tower is enough: both have a 1 s wait started in the same frame, and the
    // asserts below confirm that both guns are jammed before anything is switched off.
    Until([&] { return tower->GetPaoState() == PaoState::fire; }, 2);
    ASSERT_EQ(gun->GetState(), DianCiPaoScript::State::CanNotFire);
    ASSERT_EQ(laser->GetState(), JiGuangPaoScript::State::CanNotFire);
    for (engine::GameObject* go : {tower->GetGameObject(), eye->GetGameObject()}) {
      if (c.destroy) engine::Destroy(go);
      else go->SetActive(false);
    }
    // Longer than the seabed tower's whole course of 4.5 s, so the stun and the release have both
    // come due.
    StepGame(5);
    EXPECT_FALSE(boat->BeiJi_Bool) << "no stun from a tower that is off";
    EXPECT_FALSE(eyeBoat->BeiJi_Bool);
    // The release is expected only from a tower that was switched off; a destroyed one runs no
    // further steps.
    if (!c.destroy) {
      EXPECT_EQ(gun->GetState(), DianCiPaoScript::State::Idle);
      EXPECT_EQ(laser->GetState(), JiGuangPaoScript::State::Idle);
    }
  }
}

// The bird and the shells are pooled: one sent back to the pool early and spawned again is not sent
// back by the step of its first flight.
TEST_F(TowerTest, APooledProjectileReusedEarlyKeepsItsNewFlight) {
  engine::GameObject* boatGo = engine::GameObject::Create("Boat");
  boatGo->SetTag("Ship");
  auto* boatBox = boatGo->AddComponent<engine::BoxCollider2D>();
  boatGo->GetTransform()->SetPosition({100, 100, 0});  // out of the bird's way: the hit is called directly
  engine::GameObject* bird = SceneObjectPool::Instance().Spawn("feiniao");
  ASSERT_NE(bird, nullptr);
  auto* script = bird->GetComponent<FeiNiaoScript>();
  ASSERT_NE(script, nullptr);
  script->OnTriggerEnter2D(boatBox);  // hit: back to the pool 1.133 s later
  StepGame(0.5);
  SceneObjectPool::Instance().Despawn(bird);
  engine::GameObject* again = SceneObjectPool::Instance().Spawn("feiniao");
  // Without the same object coming back, a leftover step of the first flight could not show on it.
  ASSERT_EQ(again, bird) << "the pool hands out the same bird";
  // Now 1.5 s after the hit, past the 1.133 s at which the first flight would have sent the bird
  // back.
  StepGame(1);
  EXPECT_TRUE(again->ActiveSelf()) << "the first flight's step was dropped with its despawn";
}

}  // namespace
}  // namespace game::test
