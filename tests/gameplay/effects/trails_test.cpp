// The fading trail's keys and states, the trail's sorting order, the breathing line and the curve
// points and markers.
#include <gtest/gtest.h>

#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/effects/BezierUtil.h"
#include "gameplay/effects/Trails.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class TrailsTest : public engine::test::EngineTest {
 protected:
  TrailRandererBigTool* MakeTrail() {
    GameObject* go = GameObject::Create("trail");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->SetTime(0.8f);
    // The three alpha keys hold different values, 1, 0.8 and 0.6, so a test can see which key has
    // faded and whether each one got its own start value back.
    trail->SetColorGradient(engine::Gradient({{engine::Color::White(), 0}, {engine::Color::White(), 1}},
                                             {{1, 0}, {0.8f, 0.5f}, {0.6f, 0.99f}}));
    auto* tool = go->AddComponent<TrailRandererBigTool>();
    // The order is set before the first Step, in which the tool hands it to the trail.
    tool->Order = 7;
    return tool;
  }
  // Reads the gradient from the renderer at each call, so it shows what the trail has now. Key 0
  // is the head and key 2 the far end, and k must stay within 0 to 2.
  static float KeyAlpha(TrailRandererBigTool* t, int k) { return t->m_trailRenderer->ColorGradient().AlphaKeys()[k].alpha; }
};

TEST(BezierUtilTest, CurvePointsLeaveOutTheStartAndEndOnTheEnd) {
  // With one point the only parameter is t = 1, so the result is the end point itself, whatever
  // the control point is.
  auto one = BezierUtil::QuadraticCurve({0, 0, 0}, {3, 4, 0}, {7, -1, 2}, 1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], (Vector3{7, -1, 2}));

  auto ten = BezierUtil::QuadraticCurve({0, 0, 0}, {5, 10, 0}, {10, 0, 0}, 10);
  ASSERT_EQ(ten.size(), 10u);
  // The first of ten points is at t = 0.1 and not at the start: x = 2 * 0.9 * 0.1 * 5 + 0.01 * 10
  // = 1, and y = 2 * 0.9 * 0.1 * 10 = 1.8.
  EXPECT_NEAR(ten[0].x, 1, 1e-5f);
  EXPECT_NEAR(ten[0].y, 1.8f, 1e-5f);
  EXPECT_NEAR(ten[4].y, 5, 1e-5f);  // t = 0.5: the top of the arch
  EXPECT_EQ(ten[9], (Vector3{10, 0, 0}));
  EXPECT_TRUE(BezierUtil::QuadraticCurve({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 0).empty());
}

TEST_F(TrailsTest, FadeRunsKeysOutAndClosesAfterItsTimeThenReopens) {
  auto* t = MakeTrail();
  Step();
  EXPECT_EQ(t->m_trailRenderer->SortingOrder(), 7);
  EXPECT_FLOAT_EQ(t->start_time, 0.8f);
  t->FadeOut();
  ASSERT_EQ(t->GetState(), TrailState::AlphaClose);
  // The key at the trail's far end is gone within one 0.02 s step; the head key fades over the second.
  StepSeconds(0.05);
  EXPECT_FLOAT_EQ(KeyAlpha(t, 2), 0);
  EXPECT_GT(KeyAlpha(t, 0), 0.8f);
  // FadeOut again changes nothing.
  const float left = t->timeLeft;
  t->FadeOut();
  EXPECT_FLOAT_EQ(t->timeLeft, left);
  // This makes 0.95 s in all, just inside the one second fade. The 0.1 s step further down crosses
  // its end.
  StepSeconds(0.9);
  EXPECT_EQ(t->GetState(), TrailState::AlphaClose);
  EXPECT_LT(KeyAlpha(t, 0), 0.2f);
  StepSeconds(0.1);
  ASSERT_EQ(t->GetState(), TrailState::Close);
  // Closed: the keys are back to their start values and the trail is gone at once.
  EXPECT_FLOAT_EQ(KeyAlpha(t, 0), 1);
  EXPECT_FLOAT_EQ(KeyAlpha(t, 1), 0.8f);
  EXPECT_FLOAT_EQ(t->m_trailRenderer->Time(), 0);
  // A closed trail ignores a fade, so only Reopen leads out of this state. It restores the trail
  // time of 0.8 that was kept in start_time.
  t->FadeOut();
  EXPECT_EQ(t->GetState(), TrailState::Close);
  t->Reopen();
  EXPECT_EQ(t->GetState(), TrailState::Open);
  EXPECT_FLOAT_EQ(t->m_trailRenderer->Time(), 0.8f);
}

TEST_F(TrailsTest, ReopenOutsideCloseLogsAndChangesNothing) {
  auto* t = MakeTrail();
  Step();
  for (TrailState s : {TrailState::None, TrailState::Open, TrailState::AlphaClose}) {
    t->SetState(s);
    // Clearing the log in each round keeps the message of an earlier state from satisfying the
    // check for this one.
    log_->Clear();
    t->Reopen();
    EXPECT_TRUE(log_->Contains("开启异常"));
    EXPECT_EQ(t->GetState(), s);
  }
}

TEST_F(TrailsTest, PlainTrailTakesItsOrder) {
  GameObject* go = GameObject::Create("trail");
  auto* trail = go->AddComponent<engine::TrailRenderer>();
  go->AddComponent<TrailRendererTool>()->Order = -3;
  Step();
  EXPECT_EQ(trail->SortingOrder(), -3);
}

TEST_F(TrailsTest, LineAlphaBreathesBetweenOneAndPointFour) {
  GameObject* go = GameObject::Create("line");
  auto* line = go->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  auto* b = go->AddComponent<LinRenderColorTest>();
  b->lineRenderer = line;
  // The limits start at the opposite ends, so the first frames replace them. The lowest value is
  // taken from the line's start and the highest from its end, which shows that both ends breathe.
  float lo = 1, hi = 0;
  for (int f = 0; f < 60 * 4; ++f) {
    Step();
    lo = std::min(lo, line->StartColor().a);
    hi = std::max(hi, line->EndColor().a);
    EXPECT_FLOAT_EQ(line->StartColor().r, 1);
  }
  EXPECT_NEAR(lo, 0.4f, 0.02f);
  EXPECT_NEAR(hi, 1, 0.02f);
}

TEST_F(TrailsTest, CurveKeepsItsMarkersOnTheCurveAsPointsMove) {
  struct Case { bool fixedTen; int count; int expect; };
  // The second case asks for 3 points and still gets 10, since that component uses its own fixed
  // number. The first follows its count.
  for (Case k : {Case{false, 15, 15}, Case{true, 3, 10}}) {
    GameObject* go = GameObject::Create("curve");
    auto* line = go->AddComponent<engine::LineRenderer>();
    auto mk = [](Vector3 p) {
      GameObject* g = GameObject::Create("pt");
      g->GetTransform()->SetPosition(p);
      return g->GetTransform();
    };
    engine::Transform* a = mk({0, 0, 0});
    engine::Transform* c = mk({5, 10, 0});
    engine::Transform* e = mk({10, 0, 0});
    // Both components are handled through the base pointer, so the set-up and checks below are the
    // same for the two.
    BezierCreate* curve = k.fixedTen ? go->AddComponent<BezierCreat>() : go->AddComponent<BezierCreate>();
    curve->startPos = a;
    curve->T = c;
    curve->endPos = e;
    curve->count = k.count;
    curve->lineRenderer = line;
    Step();
    ASSERT_EQ(static_cast<int>(curve->gos.size()), k.expect);
    EXPECT_EQ(line->PositionCount(), k.expect);
    EXPECT_EQ(go->GetTransform()->ChildCount(), k.expect);
    if (!k.fixedTen) EXPECT_EQ(curve->gos[3]->Name(), "path_3");
    // Only the end point moves. One Step later the markers and the line must both match a curve
    // computed afresh from the new end, with no markers added.
    e->SetPosition({20, 4, 0});
    Step();
    auto want = BezierUtil::QuadraticCurve({0, 0, 0}, {5, 10, 0}, {20, 4, 0}, k.expect);
    for (int i = 0; i < k.expect; ++i) {
      Vector3 p = curve->gos[i]->GetTransform()->Position();
      EXPECT_NEAR(p.x, want[i].x, 1e-4f);
      EXPECT_NEAR(p.y, want[i].y, 1e-4f);
      EXPECT_NEAR(line->GetPosition(i).x, want[i].x, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace game
