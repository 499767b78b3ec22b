// The rainforest world played headless by a bot from injected touches alone: it sails with taps right
// of the boat, burns each stage's vines in the table's order by dragging a finger to a vine segment
// (the highest it can reach past what is in the way, read from the scene and converted through the
// fireball cannon's depth of 14) and lifting it there, taps the chest, and waits for the world to ask
// for ship-select, all within five minutes of game time. At every stage it takes a screenshot (to $BOAT_E2E_SHOTS, else the test's data folder) that
// must not be blank nor the same as the one before, with the stage's vines on screen and within the
// finger's reach. BOAT_E2E_SCREEN=1024x768 plays it at 4:3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MgrLevel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "gameplay/cannons/Ballistics.h"
#include "gameplay/cannons/HuoDanPaoScript.h"
#include "gameplay/ship/PenHuoShipScript.h"
#include "gameplay/vines/TengWanItemScript.h"
#include "gameplay/vines/TengWanScript.h"
#include "support/WorldBot.h"
#include "worlds/finale/ReDaiYuLinLeave9.h"
#include "worlds/frame/Stage.h"
#include "worlds/frame/WinSceneScript.h"

namespace game {
namespace {

using GunState = AimedCannon::GunState;
using S = TreasureChestFinale::BaoXiangState;

// A stage: its object, and the vines the bot burns in order (objects under the stage holding a
// TengWanScript); the stage must have ended after the last.
struct StagePlan {
  const char* stage;
  std::vector<const char*> vines;
};
const std::vector<StagePlan> kPlan = {
    {"ReDaiYuLinLeave1", {"l1Vine"}},
    {"ReDaiYuLinLeave2", {"l2Vine"}},
    {"ReDaiYuLinLeave3", {"l3aVine", "l3bVine", "l3cVine"}},
    {"ReDaiYuLinLeave4", {"l4aVine", "l4cVine", "l4bVine"}},  // an order the text left stuck
    {"ReDaiYuLinLeave5", {"l5aVine", "l5bVine", "l5cVine"}},
    {"ReDaiYuLinLeave6", {"l6aVine", "l6bVine"}},
    {"ReDaiYuLinLeave8", {"l8aVine", "l8bVine"}},
};

// At 60 frames a second and at 40, as on a slow device.
class ReDaiYuLinWorldPlay : public test::WorldBot, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr double kGameLimit = 300;
  static constexpr float kAimDepth = 14;

  ReDaiYuLinWorldPlay() { frameRate_ = GetParam(); }

  // BOAT_E2E_SCREEN=WxH plays at another screen size (1024x768 for 4:3).
  void Configure(engine::EngineOptions& o) override {
    WorldBot::Configure(o);
    const char* env = std::getenv("BOAT_E2E_SCREEN");
    int w = 0, h = 0;
    if (env && std::sscanf(env, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
      o.screenWidth = w;
      o.screenHeight = h;
    }
  }

  void SetUp() override {
    WorldBot::SetUp();
    ASSERT_TRUE(LoadWorld("game4_redaiyulin"));
    cannon_ = engine::FindObjectOfType<HuoDanPaoScript>();
    ASSERT_TRUE(dynamic_cast<PenHuoShipScript*>(ship_) && cannon_);
  }

  static engine::Vector2 FingerFor(engine::Vector3 world) { return FingerAt(world, kAimDepth); }

  TengWanScript* Vine(const char* stage, const char* vine) {
    engine::GameObject* root = engine::GameObject::Find(stage);
    engine::Transform* t = root ? root->GetTransform()->Find(vine) : nullptr;
    EXPECT_NE(t, nullptr) << stage << "/" << vine;
    return t ? t->GetGameObject()->GetComponent<TengWanScript>() : nullptr;
  }
  // Where to aim at the vine now: its highest segment whose arc from the muzzle reaches it before
  // anything a fireball would burst on (what is left of vines burnt before, the retagged pieces). The
  // highest, so that what is left of it hangs above the shots at the vines behind it. A shot that
  // missed (the highest one reachable can lie at the edge of the cannon's reach, where the rocking boat
  // decides) aims at the `lower`-th reachable one below it.
  engine::Vector3 AimPoint(TengWanScript* vine, int lower = 0) {
    std::vector<engine::Transform*> segments;
    for (const auto& seg : vine->Chains)
      if (engine::Transform* t = seg.Get()) segments.push_back(t);
    std::sort(segments.begin(), segments.end(),
              [](engine::Transform* a, engine::Transform* b) { return a->Position().y > b->Position().y; });
    engine::Transform* last = nullptr;
    for (engine::Transform* s : segments)
      if (FirstHit(s->Position()) == s) {
        last = s;
        if (lower-- == 0) break;
      }
    if (last) return last->Position();
    return segments.empty() ? engine::Vector3{} : segments.front()->Position();
  }
  // What the fireball aimed at `target` would meet first: a vine segment's transform, a retagged
  // piece's, or none.
  engine::Transform* FirstHit(engine::Vector3 target) {
    const engine::GameObject* muzzle = cannon_->GunPosParent.Get();
    const engine::Vector3 from = muzzle ? muzzle->GetTransform()->Position() : cannon_->GetTransform()->Position();
    const float speed = cannon_->AimSpeed(engine::Vector2::Distance(engine::Vector2(target), engine::Vector2(cannon_->GetTransform()->Position())));
    const auto plan = ballistics::PlanShot(from, {target.x, target.y, from.z}, speed, cannon_->g);
    if (!plan.valid) return nullptr;
    std::vector<engine::Transform*> segs;
    for (TengWanItemScript* seg : engine::FindObjectsOfType<TengWanItemScript>()) {
      auto* c = seg->GetGameObject()->GetComponent<engine::Collider2D>();
      if (c && c->Enabled()) segs.push_back(seg->GetTransform());
    }
    std::vector<engine::Collider2D*> pieces;
    for (engine::Collider2D* c : engine::FindObjectsOfType<engine::Collider2D>())
      if (c->Enabled() && c->GetGameObject()->CompareTag("DiaoXiang")) pieces.push_back(c);
    for (int i = 1; i <= 200; ++i) {
      const float s = plan.flightTime * static_cast<float>(i) / 200;
      const engine::Vector3 p = from + plan.velocity * s + engine::Vector3{0, 0.5f * cannon_->g * s * s, 0};
      for (engine::Transform* t : segs)
        if (engine::Vector2::Distance(engine::Vector2(t->Position()), engine::Vector2(p)) < 0.45f) return t;
      for (engine::Collider2D* c : pieces) {
        const engine::Rect b = c->Bounds();
        if (p.x > b.xMin() - 0.2f && p.x < b.xMax() + 0.2f && p.y > b.yMin() - 0.2f && p.y < b.yMax() + 0.2f) return c->GetTransform();
      }
    }
    return nullptr;
  }

  void Shoot(engine::Vector3 target) {
    Drag(ScreenOf(cannon_->GetTransform()->Position()) + engine::Vector2{120, 80}, FingerFor(target));
  }
  // Burns the vine: shoots at it (up to four times) until it has broken (its event, raised on the
  // first break only, has gone to the stage).
  bool Burn(TengWanScript* vine) {
    auto broken = [&] { return !vine->m_event.HasAny(); };
    for (int attempt = 0; attempt < 4 && !broken(); ++attempt) {
      if (!StepUntil([&] { return cannon_->GetGunState() == GunState::Idel; }, 5)) return false;
      Shoot(AimPoint(vine, attempt));
      StepUntil(broken, 3.5);
    }
    return broken();
  }

  HuoDanPaoScript* cannon_ = nullptr;
};

TEST_P(ReDaiYuLinWorldPlay, TheBotPlaysTheRainforestFromTheEntryToShipSelectWithTouchesAlone) {
  auto* finale = engine::FindObjectOfType<ReDaiYuLinLeave9>();
  auto* win = engine::FindObjectOfType<WinSceneScript>();
  ASSERT_TRUE(finale && win);

  ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 12)) << "handed over at the start marker";
  Picture("redaiyulin_0_entry", {}, kAimDepth);

  for (const StagePlan& plan : kPlan) {
    SCOPED_TRACE(plan.stage);
    engine::GameObject* go = engine::GameObject::Find(plan.stage);
    ASSERT_NE(go, nullptr);
    Stage* stage = go->GetComponent<Stage>();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(SailUntil([&] { return stage->Started(); }, 60)) << "the stage took the boat";
    ASSERT_TRUE(StepUntil([&] { return cannon_->GetGunState() == GunState::Idel; }, 8)) << "armed";
    if (stage->FingerClick) {
      EXPECT_TRUE(stage->FingerClick->ActiveSelf()) << "the first stage shows its hint";
    }
    SettleStill(std::string("redaiyulin ") + plan.stage, AimPoint(Vine(plan.stage, plan.vines[0])), 0);
    std::vector<TengWanScript*> vines;
    std::vector<engine::Vector3> targets;
    for (const char* v : plan.vines) {
      vines.push_back(Vine(plan.stage, v));
      ASSERT_NE(vines.back(), nullptr);
      targets.push_back(AimPoint(vines.back()));
    }
    Picture(std::string("redaiyulin_") + plan.stage, targets, kAimDepth);
    for (TengWanScript* v : vines) ASSERT_TRUE(Burn(v)) << v->GetGameObject()->Name() << " burnt";
    ASSERT_TRUE(StepUntil([&] { return stage->Ended(); }, 4)) << "the stage ended";
  }

  // The finale sails to the chest, lets it drop; a tap bounces it; it opens and the win shows.
  ASSERT_TRUE(StepUntil([&] { return finale->GetChestState() != S::None; }, 30)) << "the chest dropped and landed";
  engine::GameObject* chest = finale->skeletonAnimation->GetGameObject();
  StepSeconds(0.3);
  Picture("redaiyulin_9_chest", {chest->GetTransform()->Position()}, kAimDepth);
  engine::Input::InjectTap(ScreenOf(chest->GetTransform()->Position() + engine::Vector3{0, 1.0f, 0}));
  Step(4);
  ASSERT_TRUE(StepUntil([&] { return win->Shown(); }, 6)) << "the open chest starts the win";
  StepSeconds(0.9);
  Picture("redaiyulin_10_win", {}, kAimDepth);

  MgrLevel* level = App::GetMgrLevel();
  ASSERT_TRUE(StepUntil([&] { return level->isLoading; }, 5)) << "the world asks for ship-select";
  EXPECT_EQ(level->targetScene, "selectship");
  EXPECT_LT(Now() - t0_, kGameLimit) << "the world took too long to play";
  RecordProperty("game_seconds", std::to_string(Now() - t0_));
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ReDaiYuLinWorldPlay, ::testing::Values(60, 40));

}  // namespace
}  // namespace game
