// The coconut-sea scene's wiring that the stages rely on: the drills stand still until their gate
// moves, each gate's blocking body goes out of the boat's way (a sunk drill gate below the keel, a
// risen sluice gate above the boat, its body riding the gate's bone), every scrubbed part has its
// animation, the last stage's knobs end a short slide from where they start wherever the stage
// stands, and every float that presses a button is an "AnNiu" body above a catch bound to its stage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/gears/MenChiLunZhuanDong.h"
#include "gameplay/triggers/TriggerDoSomeThing.h"
#include "support/EngineTest.h"
#include "worlds/yezihai/ShuiChuanBoneFollow.h"
#include "worlds/yezihai/ShuiChuanLeaves.h"
#include "worlds/yezihai/ShuiChuanScrubber.h"

namespace game {
namespace {

using engine::GameObject;

// The boat's keel and its highest part (mast and captain) when it floats at 7.19.
constexpr float kKeel = 6.0f;
constexpr float kBoatTop = 10.0f;

class YeZiHaiSceneTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(E().Scenes().LoadSceneNow("game3_yezihai"));
    Step();
  }
  static engine::Rect Box(GameObject* go) { return go->GetComponent<engine::Collider2D>()->Bounds(); }
};

TEST_F(YeZiHaiSceneTest, DrillsStandStillUntilTheirGateMovesAndTheSunkGateClearsTheKeel) {
  struct DrillGate {
    const char* stage;
    std::vector<engine::SkeletonAnimation*> drills;
    GameObject* door;
    float y;
  };
  auto* l1 = engine::FindObjectOfType<ShuiChuanLeave1>();
  auto* l4 = engine::FindObjectOfType<ShuiChuanLeave4>();
  auto* l6 = engine::FindObjectOfType<ShuiChuanLeave6>();
  ASSERT_TRUE(l1 && l4 && l6);
  const std::vector<DrillGate> gates = {
      {"1", {l1->skeletonAnimation_DianZuan.Get()}, l1->Door.Get(), 0},
      {"4", {l4->skeletonAnimation_DianZuan1.Get(), l4->skeletonAnimation_DianZuan2.Get()}, l4->Door.Get(), ShuiChuanLeave4::kDoorY},
      {"6", {l6->skeletonAnimation_DianZuan.Get()}, l6->Door.Get(), 0},
  };
  for (const DrillGate& g : gates) {
    SCOPED_TRACE(std::string("stage ") + g.stage);
    for (auto* d : g.drills) {
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->TimeScale(), 0) << "a drill spinning before its gate opens";
      EXPECT_GT(d->AnimationDuration(d->AnimationName()), 0) << "the drill has its loop";
    }
    ASSERT_NE(g.door, nullptr);
    const engine::Rect shut = Box(g.door);
    EXPECT_LT(shut.y, kKeel) << "the shut gate reaches into the water";
    EXPECT_GT(shut.y + shut.height, kBoatTop) << "and stands over the boat";
    // Where the stage's tween leaves it: the gate's top under the keel.
    engine::Vector3 p = g.door->GetTransform()->Position();
    g.door->GetTransform()->SetPosition({p.x, g.y, p.z});
    Step();
    EXPECT_LT(Box(g.door).y + Box(g.door).height, kKeel);
  }
}

TEST_F(YeZiHaiSceneTest, EverySluiceGateRisesClearOfTheBoatWithItsBlockingBody) {
  const auto followers = engine::FindObjectsOfType<ShuiChuanBoneFollow>();
  ASSERT_EQ(followers.size(), 5u) << "stages 2, 3, 5, 6 and 7";
  for (auto* f : followers) {
    SCOPED_TRACE(f->GetTransform()->Parent()->GetGameObject()->Name());
    ASSERT_TRUE(f->skeletonAnimation);
    GameObject* block = f->GetGameObject();
    EXPECT_LT(Box(block).y, kKeel) << "the shut gate reaches into the water";
    EXPECT_GT(Box(block).y + Box(block).height, kBoatTop);
    f->skeletonAnimation->SetAnimation(0, "shangsheng", false);
  }
  StepSeconds(ShuiChuanStage::kGearDoorSeconds);
  for (auto* f : followers) EXPECT_GT(Box(f->GetGameObject()).y, kBoatTop) << "the risen gate lets the boat under";
}

TEST_F(YeZiHaiSceneTest, EveryScrubbedPartHasItsAnimationAndAWheelThatTurns) {
  const auto parts = engine::FindObjectsOfType<ShuiChuanScrubber>();
  ASSERT_EQ(parts.size(), 4u);
  for (auto* s : parts) {
    SCOPED_TRACE(s->GetGameObject()->Name());
    EXPECT_TRUE(s->Ready()) << "its animation is in the skeleton";
    EXPECT_GT(s->timeAll, 0);
    ASSERT_TRUE(s->rigidbody2);
    EXPECT_EQ(s->rigidbody2->BodyType(), engine::RigidbodyType2D::Dynamic);
  }
}

TEST_F(YeZiHaiSceneTest, TheLastStagesKnobsEndAShortSlideFromWhereTheyStart) {
  auto* l6 = engine::FindObjectOfType<ShuiChuanLeave6>();
  ASSERT_TRUE(l6 && l6->obj_AnNiu1 && l6->obj_AnNiu2);
  const std::vector<std::pair<GameObject*, float>> knobs = {{l6->obj_AnNiu1.Get(), ShuiChuanLeave6::kButton1X},
                                                            {l6->obj_AnNiu2.Get(), ShuiChuanLeave6::kButton2X}};
  for (const auto& [knob, x] : knobs) {
    engine::Transform* t = knob->GetTransform();
    const engine::Vector3 start = t->Position();
    t->SetLocalPosition({x, t->LocalPosition().y, t->LocalPosition().z});
    const float slide = t->Position().x - start.x;
    EXPECT_GT(std::fabs(slide), 0.3f) << knob->Name() << " moves";
    EXPECT_LT(std::fabs(slide), 1.5f) << knob->Name() << " stays on its board";
  }
}

TEST_F(YeZiHaiSceneTest, EveryButtonCatchListensForAFloatThatRestsAboveIt) {
  // method name -> the floats of that catch
  int catches = 0;
  for (auto* t : engine::FindObjectsOfType<TriggerDoSomeThing>()) {
    bool opens = false;
    for (const auto& c : t->m_event.PersistentCalls()) opens |= c.method.rfind("OpenAnNiu", 0) == 0;
    if (!opens) continue;
    ++catches;
    SCOPED_TRACE(t->GetTransform()->Parent()->GetGameObject()->Name() + "/" + t->GetGameObject()->Name());
    EXPECT_EQ(t->m_Tag, ColliderTagFilter::AnNiu) << "drops must not press the button";
    const engine::Rect c = Box(t->GetGameObject());
    bool floatAbove = false;
    for (engine::Transform* k : t->GetTransform()->Parent()->Children()) {
      GameObject* go = k->GetGameObject();
      if (!go->ActiveSelf() || !go->CompareTag("AnNiu")) continue;
      const engine::Vector3 p = k->Position();
      floatAbove |= p.y > c.y + c.height && p.x < c.x + c.width && p.x > c.x - 1.5f;
    }
    EXPECT_TRUE(floatAbove) << "a float rests above the catch, a little left of it or over it";
  }
  EXPECT_EQ(catches, 8) << "one per stage, two at the last";
}

}  // namespace
}  // namespace game
