// The fireball cannon and its shell: the held speeds and their flight times, the burst on each tag,
// the vine it burns through (with the burn sound only on a real vine segment), once per flight.
#include <gtest/gtest.h>

#include <cmath>

#include "CannonFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/cannons/HuoDanPaoScript.h"
#include "gameplay/cannons/HuoDanScript.h"
#include "gameplay/cannons/ZhuanTiePaoScript.h"
#include "gameplay/vines/TengWanItemScript.h"
#include "gameplay/vines/TengWanScript2.h"

namespace game::test {
namespace {

using GunState = AimedCannon::GunState;

class FireballTest : public CannonTest {
 protected:
  engine::GameObject* Block(const char* name, const char* tag, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    go->GetTransform()->SetPosition(at);
    go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    return go;
  }
  HuoDanScript* Fire(engine::Vector3 from, engine::Vector3 to, float speed) {
    engine::GameObject* go = SceneObjectPool::Instance().Spawn("huodan");
    EXPECT_NE(go, nullptr);
    go->GetTransform()->SetPosition(from);
    auto* shell = go->GetComponent<HuoDanScript>();
    EXPECT_NE(shell, nullptr);
    shell->Launch(to, speed);
    return shell;
  }
  bool StepUntilReturned(BallisticShell* shell, double seconds) {
    for (int i = 0; i < seconds * 60 && shell->GetGameObject()->ActiveSelf(); ++i) Step();
    return !shell->GetGameObject()->ActiveSelf();
  }
  static int Named(const std::string& name) {
    return MgrAudio::AudioRoot()->GetTransform()->Find("Audio:" + name) ? 1 : 0;
  }
};

TEST_F(FireballTest, BothCannonsPreviewFlightTimesFollowTheirSpeedRules) {
  auto* iron = Cannon<ZhuanTiePaoScript>("Prefabs/ZhuanTiePao");
  auto* fire = Cannon<HuoDanPaoScript>("Prefabs/HuoDanPao");
  ASSERT_TRUE(iron && fire);
  struct Case {
    const char* what;
    float boatY;  // the cannon stands on the boat's origin
    float dx, y;  // aim point: right of the cannon, absolute height
    float fireSpeed, fireTime;
  };
  // With d the 2D aim distance, the iron speed is d/2 (always 2 s); the fireball's is d/2 held in [10, 15].
  const Case cases[] = {
      {"near: the fireball holds 10 and is quicker", 7, 8, 13, 10, 1.0f},                 // d = 10
      {"between 20 and 30: both take 2 s", 7, 20, 19, 11.6619f, 2},                       // d = 23.32
      {"far below the box: the fireball holds 15 and is slower", -10, 20, 19, 15, 2.3486f},  // d = 35.23
      {"just right: the fireball's box starts at 5", 7, 3, 7, 10, 0.5f},                 // fireball d = 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boat_->GetTransform()->SetPosition({0, c.boatY, 0});
    const engine::Vector3 p = iron->GetTransform()->Position();
    const engine::Vector2 screen = ScreenOf({p.x + c.dx, c.y, 0});
    iron->AimAtScreenPoint(screen);
    fire->AimAtScreenPoint(screen);
    EXPECT_NEAR(iron->flightTime, 2, 1e-4f);
    EXPECT_NEAR(fire->ShotSpeed, c.fireSpeed, 1e-3f);
    EXPECT_NEAR(fire->flightTime, c.fireTime, 1e-3f);
  }
}

TEST_F(FireballTest, TheFireballCannonArmsToIdleAndEasesItsBarrelBackWhenDisarmed) {
  auto* fire = Cannon<HuoDanPaoScript>("Prefabs/HuoDanPao");
  ASSERT_NE(fire, nullptr);
  fire->AddFingerHandlers();
  Step();
  EXPECT_EQ(fire->gunAnim->GetAnimationState()->GetCurrent(0)->AnimationName(), "idle");
  const engine::Vector3 p = fire->GetTransform()->Position();
  Down({p.x + 6, 18, 0});
  fire->AimAtScreenPoint(ScreenOf({p.x + 6, 18, 0}));
  float before = fire->GunPosZhuanDong->GetTransform()->EulerAngles().z;
  EXPECT_GT(before, 45);
  fire->RemoveFingerHandlers();
  StepGame(0.5);
  float mid = fire->GunPosZhuanDong->GetTransform()->EulerAngles().z;
  EXPECT_LT(mid, before - 2) << "easing back";
  EXPECT_GT(mid, 10);
  StepGame(8);
  EXPECT_NEAR(fire->GunPosZhuanDong->GetTransform()->EulerAngles().z, 10, 1) << "rests at 10 degrees";
  EXPECT_EQ(fire->GetGunState(), GunState::None);
}

TEST_F(FireballTest, AFireballBurstsOnEachOfItsTagsAndIgnoresOthers) {
  struct Case {
    const char* tag;
    bool bursts;
  };
  const Case cases[] = {{"DiaoXiang", true}, {"ShiTou", true}, {"ShiZhu", true}, {"TengWan", true}, {"Ship", false}, {"Water", false}};
  float y = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    y += 3;
    Block("Thing", c.tag, {6, y, 0});
    HuoDanScript* shell = Fire({0, y, 0}, {6, y, 0}, 6);
    const bool returned = StepUntilReturned(shell, 2);
    EXPECT_EQ(returned, c.bursts);
    EXPECT_EQ(shell->deal, c.bursts);
    if (!returned) {
      SceneObjectPool::Instance().Despawn(shell->GetGameObject());
      continue;
    }
    // The burst stands where the shell was and plays "explode" on its skeleton.
    int exploding = 0;
    for (auto* anim : engine::FindObjectsOfType<engine::SkeletonAnimation>())
      if (auto e = anim->GetAnimationState()->GetCurrent(0); e && e->AnimationName() == "explode" && e->TrackTime() < 0.1f) {
        ++exploding;
        EXPECT_NEAR(anim->GetTransform()->Position().y, y, 0.6f);
      }
    EXPECT_EQ(exploding, 1);
  }
  EXPECT_EQ(Named("fireball_burn"), 0) << "no burn without a vine segment";
}

TEST_F(FireballTest, AVineSegmentBurnsAndBreaksOnceAndOnlyARealSegmentPlaysTheBurnSound) {
  engine::GameObject* segment = Block("Segment", "TengWan", {6, 10, 0});
  auto* item = segment->AddComponent<TengWanItemScript>();
  int breaks = 0;
  item->m_event.AddListener([&] { ++breaks; });
  // Two fireballs arrive together: one break.
  HuoDanScript* a = Fire({0, 10, 0}, {6, 10, 0}, 6);
  HuoDanScript* b = Fire({0, 10.1f, 0}, {6, 10.1f, 0}, 6);
  ASSERT_TRUE(StepUntilReturned(a, 2));
  ASSERT_TRUE(StepUntilReturned(b, 2));
  EXPECT_EQ(breaks, 1) << "a segment hit twice in one step breaks once";
  EXPECT_EQ(Named("fireball_burn"), 1);

  // A special segment breaks its piece instead of raising its event.
  engine::GameObject* pieceGo = engine::GameObject::Create("Piece");
  auto* piece = pieceGo->AddComponent<TengWanScript2>();
  item->teShu = true;
  item->index = 0;
  item->tengWanScript2 = piece;
  HuoDanScript* c = Fire({0, 10, 0}, {6, 10, 0}, 6);
  ASSERT_TRUE(StepUntilReturned(c, 2));
  EXPECT_EQ(breaks, 1) << "the event is not raised for a special segment";

  // A "TengWan" trigger that is no segment bursts the fireball without the burn sound.
  StepGame(1.1);  // the burn sound's name is free again
  EXPECT_EQ(Named("fireball_burn"), 0);
  Block("Liana", "TengWan", {6, 14, 0});
  HuoDanScript* d = Fire({0, 14, 0}, {6, 14, 0}, 6);
  ASSERT_TRUE(StepUntilReturned(d, 2));
  EXPECT_TRUE(d->deal);
  EXPECT_EQ(Named("fireball_burn"), 0);
}

}  // namespace
}  // namespace game::test
