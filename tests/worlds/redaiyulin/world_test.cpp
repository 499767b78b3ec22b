// The rainforest in its own scene: the crow statue's timer, birds and death played in the world; the
// stone shell bursting on the boat; the layout every stage is solved from (its vines inside the
// cannon's reach from the mark, on screen at 4:3, its birds crossing the boat, its freed pieces
// above the boat's lane); and the boat sailing on after stage 3 ended before anything fell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/cannons/HuoDanPaoScript.h"
#include "gameplay/paths/MyPathMove.h"
#include "gameplay/ship/PenHuoShipScript.h"
#include "gameplay/steering/TriggerEnterTargetPos.h"
#include "gameplay/vines/TengWanItemScript.h"
#include "support/WorldBot.h"
#include "support/WorldRig.h"
#include "worlds/redaiyulin/ReDaiYuLinLeave1.h"
#include "worlds/redaiyulin/ReDaiYuLinLeave2.h"
#include "worlds/redaiyulin/ReDaiYuLinLeave3.h"
#include "worlds/redaiyulin/ReDaiYuLinLeave4.h"
#include "worlds/towers/FangYuShiZhuScript.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;
using PaoState = FangYuShiZhuScript::PaoState;

// Stage object name, its mark's x, the camera offset of its framing.
struct StageLayout {
  const char* name;
  float mark;
  float cameraX;  // camera x relative to the mark at the stage framing
  float depth;    // the camera's distance from the play plane there
};
const StageLayout kStages[] = {
    {"ReDaiYuLinLeave1", 30, 8, 14}, {"ReDaiYuLinLeave2", 72, 8, 14}, {"ReDaiYuLinLeave3", 114, 8, 14},
    {"ReDaiYuLinLeave4", 156, 8, 14}, {"ReDaiYuLinLeave5", 198, 8, 14}, {"ReDaiYuLinLeave6", 240, 8, 14},
    {"ReDaiYuLinLeave8", 286, 13, 30},
};

class RainforestWorld : public WorldBot {
 protected:
  void SetUp() override {
    WorldBot::SetUp();
    ASSERT_TRUE(LoadWorld("game4_redaiyulin"));
    cannon_ = engine::FindObjectOfType<HuoDanPaoScript>();
    ASSERT_TRUE(dynamic_cast<PenHuoShipScript*>(ship_) && cannon_);
  }

  void StepGame(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  // Puts the boat (handed over already) at x and sails it into the next stage's trigger.
  bool SailIntoStageFrom(float x) {
    if (!StepUntil([&] { return ship_->IsUserControl(); }, 15)) return false;
    ship_->ShipBody->SetPosition({x, ship_->ShipBody->Position().y});
    Step();
    return SailUntil([&] { return !ship_->IsUserControl(); }, 30);
  }
  template <class T> T* StageOf(const char* name) {
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Every component of type T under the stage object `name`.
  template <class T> std::vector<T*> Under(const char* name) {
    std::vector<T*> out;
    GameObject* root = GameObject::Find(name);
    if (!root) return out;
    for (T* c : engine::FindObjectsOfType<T>())
      for (engine::Transform* t = c->GetTransform(); t; t = t->Parent())
        if (t == root->GetTransform()) {
          out.push_back(c);
          break;
        }
    return out;
  }
  // Names of the animations a skeleton starts from now on.
  static std::shared_ptr<std::vector<std::string>> Record(engine::SkeletonAnimation* anim) {
    auto names = std::make_shared<std::vector<std::string>>();
    if (anim && anim->GetAnimationState())
      anim->GetAnimationState()->started.Add([names](engine::TrackEntry* e) { names->push_back(e->AnimationName()); });
    return names;
  }
  static bool Playing(engine::SkeletonAnimation* anim, const std::string& name) {
    engine::AnimationState* st = anim ? anim->GetAnimationState() : nullptr;
    auto e = st ? st->GetCurrent(0) : nullptr;
    return e && e->AnimationName() == name;
  }
  static bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  HuoDanPaoScript* cannon_ = nullptr;
};

TEST_F(RainforestWorld, AStageStatueSpitsBirdsOnItsTimerThatHitTheBoatAndFallsSilentAtDeath) {
  auto* stage = StageOf<ReDaiYuLinLeave1>("ReDaiYuLinLeave1");
  ASSERT_NE(stage, nullptr);
  FangYuShiZhuScript* statue = stage->fangYuShiZhuScript.Get();
  ASSERT_NE(statue, nullptr);
  auto statuePlays = Record(statue->skeletonAnimation_ShiZhu.Get());
  EXPECT_EQ(statue->GetPaoState(), PaoState::none) << "asleep until its stage arms";

  ASSERT_TRUE(SailIntoStageFrom(12)) << "stage 1 took the boat";
  ASSERT_TRUE(StepUntil([&] { return statue->GetPaoState() == PaoState::idel; }, 8)) << "woken with the cannon";
  const double woke = Now();
  ASSERT_TRUE(StepUntil([&] { return statue->GetPaoState() == PaoState::fire; }, 5));
  EXPECT_NEAR(Now() - woke, statue->waitTime > 0 ? 4.0 : 0, 0.1) << "the first bird after the designer's wait";
  EXPECT_TRUE(Has(*statuePlays, "attack"));
  EXPECT_GE(OneShots("crow_shout"), 1);

  ASSERT_TRUE(StepUntil([&] { return !engine::FindObjectsOfType<FeiNiaoScript>().empty(); }, 1)) << "a bird was spat";
  FeiNiaoScript* bird = engine::FindObjectsOfType<FeiNiaoScript>().front();
  EXPECT_TRUE(bird->m_tween.IsActive()) << "it flies one of the statue's paths";
  EXPECT_EQ(bird->skeletonAnimation->GetAnimationState()->GetCurrent(0)->AnimationName(), "feixing");
  ASSERT_TRUE(StepUntil([&] { return Playing(bird->skeletonAnimation.Get(), "jizhong"); }, 5)) << "the bird reached the boat";
  EXPECT_GE(OneShots("bird_hit_ship"), 1) << "the boat was hit";
  StepGame(1.3);
  EXPECT_FALSE(bird->GetGameObject()->ActiveSelf()) << "back in the pool";
  EXPECT_EQ(statue->GetPaoState(), PaoState::idel) << "waiting for the next bird";

  // The vine burns: the statue stops for good, whatever its timer had planned.
  stage->BreakTW1();
  EXPECT_EQ(statue->GetPaoState(), PaoState::death);
  const size_t plays = statuePlays->size();
  StepGame(12);
  EXPECT_EQ(statuePlays->size(), plays) << "a dead statue attacks no more";
  for (FeiNiaoScript* b : engine::FindObjectsOfType<FeiNiaoScript>()) EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
}

TEST_F(RainforestWorld, TheStageStoneBurstsWhenItFallsOnTheBoat) {
  auto* stage = StageOf<ReDaiYuLinLeave2>("ReDaiYuLinLeave2");
  ASSERT_NE(stage, nullptr);
  engine::Rigidbody2D* stone = stage->stone.Get();
  ASSERT_NE(stone, nullptr);
  auto* shell = stone->GetGameObject()->GetComponent<ShiZhuPaoDanScript>();
  ASSERT_NE(shell, nullptr);
  ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 15));
  ship_->ShipBody->SetVelocity({0, 0});
  const engine::Vector2 boat = ship_->ShipBody->Position();
  stone->SetPosition({boat.x + 0.3f, boat.y + 1.8f});
  stone->SetConstraints(engine::RigidbodyConstraints2D::None);
  stone->WakeUp();
  ASSERT_TRUE(StepUntil([&] { return Playing(shell->skeletonAnimation.Get(), "baozha"); }, 3)) << "it burst on the boat";
  EXPECT_GE(OneShots("bird_hit_ship"), 1) << "and hit it";
  StepGame(0.8);
  EXPECT_FALSE(stone->GetGameObject()->ActiveSelf()) << "gone after its burst";
}

TEST_F(RainforestWorld, EveryStageIsSolvedFromItsMarkAndFreesNothingIntoTheBoatsLane) {
  engine::Camera* cam = engine::Camera::Main();
  ASSERT_NE(cam, nullptr);
  const float cannonX = cannon_->GetTransform()->Position().x - ship_->GetTransform()->Position().x;
  for (const StageLayout& s : kStages) {
    SCOPED_TRACE(s.name);
    auto trigger = Under<TriggerEnterTargetPos>(s.name);
    ASSERT_EQ(trigger.size(), 1u);
    EXPECT_NEAR(trigger[0]->targetPos->GetTransform()->Position().x, s.mark, 0.01);
    // The view at the stage framing, 4:3: half a height of depth * tan 30, a width of 4/3 of that.
    const float halfH = s.depth * 0.57735f, halfW = halfH * 4 / 3;
    const float camX = s.mark + s.cameraX, camY = 8.2f;
    // What the finger reaches through the cannon's depth-14 plane.
    const float reachW = 14 * 0.57735f * 4 / 3 * s.depth / 14, reachH = 14 * 0.57735f * s.depth / 14;
    const auto vines = Under<TengWanItemScript>(s.name);
    ASSERT_FALSE(vines.empty());
    for (TengWanItemScript* v : vines) {
      const Vector3 p = v->GetTransform()->Position();
      SCOPED_TRACE(v->GetGameObject()->Name());
      EXPECT_GE(p.x, s.mark + cannonX + 5) << "inside the cannon's reach from the mark";
      EXPECT_LE(p.x, s.mark + cannonX + 20);
      EXPECT_GE(p.y, 6);
      EXPECT_LE(p.y, 19);
      EXPECT_LT(std::abs(p.x - camX), std::min(halfW, 10.0f + (s.depth > 14 ? 0 : 1)));
      EXPECT_LT(std::abs(p.y - camY), halfH - 0.3f) << "on screen at 4:3";
      EXPECT_LT(std::abs(p.x - camX) * 14 / s.depth, reachW * 14 / s.depth);
      EXPECT_LT(std::abs(p.y - camY) * 14 / s.depth, reachH * 14 / s.depth);
    }
    // The birds cross the boat at the mark.
    for (FangYuShiZhuScript* statue : Under<FangYuShiZhuScript>(s.name)) {
      for (const auto& [start, path] : {std::pair{statue->startPos1, statue->myPathMove1}, {statue->startPos2, statue->myPathMove2},
                                        {statue->startPos3, statue->myPathMove3}}) {
        ASSERT_TRUE(start && path);
        bool crosses = false;
        for (const auto& wp : path->paths) {
          const Vector3 w = start->GetTransform()->TransformPoint(wp->LocalPosition());
          crosses |= std::abs(w.x - (s.mark + 1)) < 1.2f && w.y > 6.5f && w.y < 7.3f;
        }
        EXPECT_TRUE(crosses) << statue->Name() << "'s bird path passes the boat";
      }
    }
    // Every solid collider of the stage lies above the boat's lane (top near y 9.3) or under its keel:
    // whatever stays up when the stage ends cannot stop the boat.
    for (engine::Collider2D* c : Under<engine::Collider2D>(s.name)) {
      if (c->IsTrigger() || !c->Enabled()) continue;
      const engine::Rect b = c->Bounds();
      EXPECT_TRUE(b.yMin() > 9.6f || b.yMax() < 5.5f) << c->GetGameObject()->Name() << " reaches into the lane";
    }
  }
}

TEST_F(RainforestWorld, TheBoatSailsOnAfterStageThreeEndedBeforeAnythingFell) {
  auto* stage = StageOf<ReDaiYuLinLeave3>("ReDaiYuLinLeave3");
  ASSERT_NE(stage, nullptr);
  ASSERT_TRUE(SailIntoStageFrom(100)) << "stage 3 took the boat";
  ASSERT_TRUE(StepUntil([&] { return stage->ToolArmed(); }, 8));
  stage->BreakTW3();  // the fruit vine first: the stage ends with its trapdoor still shut
  ASSERT_TRUE(StepUntil([&] { return stage->Ended(); }, 1));
  EXPECT_EQ(stage->BarekNumber, 1);
  EXPECT_EQ(stage->fangYuShiZhuScript1->GetPaoState(), PaoState::death);
  EXPECT_EQ(stage->fangYuShiZhuScript2->GetPaoState(), PaoState::death);
  auto* next = StageOf<ReDaiYuLinLeave4>("ReDaiYuLinLeave4");
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 3)) << "handed back";
  ASSERT_TRUE(SailUntil([&] { return next->Started(); }, 40)) << "the boat sailed under the stage into the next";
  for (FeiNiaoScript* b : engine::FindObjectsOfType<FeiNiaoScript>()) EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game::test
