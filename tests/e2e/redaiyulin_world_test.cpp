// The rainforest world played headless by the world bot from injected touches alone: it sails with
// taps right of the boat, burns each stage's vines in the table's order by dragging a finger to a
// vine segment (the highest it can reach past what is in the way, read from the scene and converted
// through the fireball cannon's depth of 14) and lifting it there, taps the chest, and waits for the
// world to ask for ship-select, all within five minutes of game time, with a checked screenshot per
// stage (its vines on screen and within the finger's reach). BOAT_E2E_SCREEN=1024x768 plays it at 4:3.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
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
using test::BotMove;
using test::BotStage;
using Entry = BotStage::Entry;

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

class ReDaiYuLinWorldPlay : public test::WorldBot {
 protected:
  void SetUp() override {
    WorldBot::SetUp();
    ASSERT_TRUE(LoadWorld("game4_redaiyulin"));
    cannon_ = engine::FindObjectOfType<HuoDanPaoScript>();
    ASSERT_TRUE(dynamic_cast<PenHuoShipScript*>(ship_) && cannon_);
  }

  TengWanScript* Vine(const char* stage, const char* vine) {
    engine::GameObject* root = engine::GameObject::Find(stage);
    engine::Transform* t = root ? root->GetTransform()->Find(vine) : nullptr;
    EXPECT_NE(t, nullptr) << stage << "/" << vine;
    return t ? t->GetGameObject()->GetComponent<TengWanScript>() : nullptr;
  }
  // Where to aim at the vine now: its highest segment whose arc from the muzzle reaches it before
  // anything a fireball would burst on (what is left of vines burnt before, the retagged pieces). The
  // highest, so that what is left of it hangs above the shots at the vines behind it. After a miss
  // (the highest one reachable can lie at the edge of the cannon's reach, where the rocking boat
  // decides) the next try aims at the next reachable one below it.
  engine::GameObject* AimSegment(TengWanScript* vine) {
    std::vector<engine::Transform*> segments;
    for (const auto& seg : vine->Chains)
      if (engine::Transform* t = seg.Get()) segments.push_back(t);
    std::sort(segments.begin(), segments.end(),
              [](engine::Transform* a, engine::Transform* b) { return a->Position().y > b->Position().y; });
    engine::Transform* aim = nullptr;
    int lower = Try();
    for (engine::Transform* s : segments)
      if (FirstHit(s->Position()) == s) {
        aim = s;
        if (lower-- == 0) break;
      }
    if (aim) return aim->GetGameObject();
    return segments.empty() ? nullptr : segments.front()->GetGameObject();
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

  HuoDanPaoScript* cannon_ = nullptr;
};

// At 60 frames a second and at 40, as on a slow device.
class ReDaiYuLinWorldPlayAt : public ReDaiYuLinWorldPlay, public ::testing::WithParamInterface<int> {
 protected:
  ReDaiYuLinWorldPlayAt() { frameRate_ = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(FrameRates, ReDaiYuLinWorldPlayAt, ::testing::Values(60, 40));

TEST_P(ReDaiYuLinWorldPlayAt, TheBotPlaysTheRainforestFromTheEntryToShipSelectWithTouchesAlone) {
  auto* finale = engine::FindObjectOfType<ReDaiYuLinLeave9>();
  auto* win = engine::FindObjectOfType<WinSceneScript>();
  ASSERT_TRUE(finale && win);
  test::BotWorld w{.name = "redaiyulin", .tool = "Ship/HuoDanPao", .aimDepth = 14,
                   .toolReady = [this] { return cannon_->GetGunState() == GunState::Idel; }};
  for (const StagePlan& plan : kPlan) {
    engine::GameObject* go = engine::GameObject::Find(plan.stage);
    ASSERT_NE(go, nullptr) << plan.stage;
    Stage* stage = go->GetComponent<Stage>();
    ASSERT_NE(stage, nullptr) << plan.stage;
    BotStage st{.name = plan.stage, .entry = Entry::Until, .arrived = [stage] { return stage->Started(); }, .arriveWithin = 60,
                .goal = [stage] { return stage->Ended(); }, .goalWithin = 4};
    if (stage->FingerClick) st.check = [stage] { EXPECT_TRUE(stage->FingerClick->ActiveSelf()) << "the first stage shows its hint"; };
    for (const char* v : plan.vines) {
      TengWanScript* vine = Vine(plan.stage, v);
      ASSERT_NE(vine, nullptr);
      // Burnt: its event, raised on the first break only, has gone to the stage.
      const std::string name = std::string(plan.stage) + "/" + v;
      const test::BotTarget segment{.path = name, .object = [this, vine] { return AimSegment(vine); }};
      st.targets.push_back(segment);
      st.moves.push_back({.kind = BotMove::Kind::Shoot, .target = segment, .goal = [vine] { return !vine->m_event.HasAny(); },
                          .tries = 4});
    }
    w.stages.push_back(std::move(st));
  }
  // The finale sails to the chest, lets it drop; a tap bounces it; it opens and the win shows.
  w.stages.push_back({.name = "9_chest", .entry = Entry::Stay, .ready = [finale] { return finale->GetChestState() != S::None; },
                      .readyWithin = 30, .pause = 0.3, .settle = false, .targets = {{"ReDaiYuLinLeave9/Drop/MovePos/BaoXiang"}},
                      .moves = {{.kind = BotMove::Kind::Tap, .target = {"ReDaiYuLinLeave9/Drop/MovePos/BaoXiang", {0, 1.0f, 0}},
                                 .goal = [win] { return win->Shown(); }, .wait = 6, .tries = 1}}});
  w.stages.push_back({.name = "10_win", .entry = Entry::Stay, .ready = [win] { return win->Shown(); }, .pause = 0.9, .settle = false});
  Play(w);
}

}  // namespace
}  // namespace game
