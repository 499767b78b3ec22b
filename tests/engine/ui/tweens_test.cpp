/*
 * Checks tweens by stepping a virtual clock of 1/60 s a frame, so a duration of 0.1 s is six
 * frames and each expected value is a plain fraction of the way. Tweens start either through
 * Begin, which takes the object's current value as the start, or as a component whose fields the
 * test fills in before the first step. The results are read back from the transform or the widget
 * that the tween drives.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISprite.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

class TweensTest : public EngineTest {
 protected:
  GameObject* Obj() { return GameObject::Create("T"); }
  // The tolerance absorbs the rounding of frame times added up as floats.
  static void ExpectVec(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
  }
};

TEST_F(TweensTest, RealTimeTweenRunsOnAStoppedClockAndGameTimeTweenWaits) {
  GameObject* a = Obj();
  GameObject* b = Obj();
  Time::SetTimeScale(0);
  TweenScale* real = TweenScale::Begin(a, 0.1f, {2, 2, 2});
  TweenScale* game = TweenScale::Begin(b, 0.1f, {2, 2, 2});
  // Begin leaves the tween on real time, so this has to be set before the first Step or the tween
  // would already move with the clock stopped.
  game->ignoreTimeScale = false;
  int finished = 0;
  real->onFinished.AddListener([&] { ++finished; });
  Step(3);  // 3 of 6 frames of 1/60 s
  ExpectVec(a->GetTransform()->LocalScale(), {1.5f, 1.5f, 1.5f});
  ExpectVec(b->GetTransform()->LocalScale(), {1, 1, 1});
  Step(3);
  ExpectVec(a->GetTransform()->LocalScale(), {2, 2, 2});
  EXPECT_FALSE(real->Enabled());
  EXPECT_EQ(finished, 1);
  // A finished tween has switched itself off, so further frames must not call the listener again.
  Step(3);
  EXPECT_EQ(finished, 1);
  Time::SetTimeScale(1);
  Step(6);
  ExpectVec(b->GetTransform()->LocalScale(), {2, 2, 2});
}

TEST_F(TweensTest, BeginReusesTheComponentAndStartsFromTheCurrentValue) {
  GameObject* a = Obj();
  TweenScale* t1 = TweenScale::Begin(a, 0.1f, {2, 2, 2});
  Step(3);
  TweenScale* t2 = TweenScale::Begin(a, 0.05f, {1, 1, 1});
  EXPECT_EQ(t1, t2);
  // Three of six frames took the scale from 1 to 1.5, and the second Begin picks up there instead
  // of jumping back to 1.
  ExpectVec(t2->from, {1.5f, 1.5f, 1.5f});
  Step(3);
  ExpectVec(a->GetTransform()->LocalScale(), {1, 1, 1});
  EXPECT_EQ(a->GetComponents<TweenScale>().size(), 1u);
  // Zero duration: there at once.
  TweenPosition::Begin(a, 0, {3, 4, 0});
  // No Step comes between Begin and this check, so Begin itself must write the end value.
  ExpectVec(a->GetTransform()->LocalPosition(), {3, 4, 0});
}

TEST_F(TweensTest, DelayCountsBeforeTheTweenMoves) {
  GameObject* a = Obj();
  TweenPosition* t = TweenPosition::Begin(a, 0.1f, {6, 0, 0});
  t->delay = 0.05f;
  // The delay counts from the tween's first frame, so it moves from the fourth frame on.
  Step(3);
  EXPECT_NEAR(a->GetTransform()->LocalPosition().x, 0, 1e-4);
  Step(1);
  EXPECT_NEAR(a->GetTransform()->LocalPosition().x, 1, 1e-4);
  // Three frames of delay and six of movement make nine; four have passed, so five are left.
  Step(5);
  EXPECT_NEAR(a->GetTransform()->LocalPosition().x, 6, 1e-4);
}

TEST_F(TweensTest, PlayReverseAndResetToBeginning) {
  GameObject* a = Obj();
  auto* t = a->AddComponent<TweenPosition>();
  t->from = {0, 0, 0};
  t->to = {0, 10, 0};
  t->duration = 0.1f;
  Step(6);
  EXPECT_NEAR(a->GetTransform()->LocalPosition().y, 10, 1e-4);
  // The forward run is over by now, so PlayReverse has to switch the tween on again as well as
  // turn it round.
  t->PlayReverse();
  Step(3);
  EXPECT_NEAR(a->GetTransform()->LocalPosition().y, 5, 1e-4);
  Step(3);
  EXPECT_NEAR(a->GetTransform()->LocalPosition().y, 0, 1e-4);
  EXPECT_FALSE(t->Enabled());
  t->PlayForward();
  Step(2);
  t->ResetToBeginning();
  // The reset writes the start value at once, without waiting for a frame.
  EXPECT_NEAR(a->GetTransform()->LocalPosition().y, 0, 1e-4);
}

TEST_F(TweensTest, LoopAndPingPongKeepGoing) {
  GameObject* a = Obj();
  GameObject* b = Obj();
  auto* loop = a->AddComponent<TweenPosition>();
  loop->to = {6, 0, 0};
  loop->duration = 0.1f;
  loop->style = UITweenStyle::Loop;
  auto* pp = b->AddComponent<TweenPosition>();
  pp->to = {6, 0, 0};
  pp->duration = 0.1f;
  pp->style = UITweenStyle::PingPong;
  Step(8);  // 8/6 of the duration
  // Eight frames are 1.333 durations. The loop wraps to 0.333 and gives 2, while the ping-pong is
  // on its way back at 0.667 and gives 4.
  EXPECT_NEAR(a->GetTransform()->LocalPosition().x, 2, 1e-3);
  EXPECT_NEAR(b->GetTransform()->LocalPosition().x, 4, 1e-3);
  Step(6);
  // Fourteen frames are 2.333 durations: the loop is again at 0.333, and the ping-pong is on its
  // second way out, also at 0.333, so both give 2.
  EXPECT_NEAR(a->GetTransform()->LocalPosition().x, 2, 1e-3);
  EXPECT_NEAR(b->GetTransform()->LocalPosition().x, 2, 1e-3);
  EXPECT_TRUE(loop->Enabled());
  EXPECT_TRUE(pp->Enabled());
}

TEST_F(TweensTest, EasingMethodsAndTheCurveShapeTheValue) {
  struct Case { UITweenMethod m; float at; float want; };
  // The target is 1 from a start of 0, so the position is the eased factor itself. EaseIn at 0.5
  // is 1 - sin(45 degrees) = 0.2929, EaseInOut at 0.25 is (1 - cos(45 degrees)) / 2 = 0.1464, and
  // BounceIn mirrors BounceOut: 1 - 0.765625 = 0.234375.
  const Case cases[] = {
      {UITweenMethod::Linear, 0.25f, 0.25f},      {UITweenMethod::EaseIn, 0.5f, 0.292893f},
      {UITweenMethod::EaseOut, 0.5f, 0.707107f},  {UITweenMethod::EaseInOut, 0.25f, 0.146447f},
      {UITweenMethod::EaseInOut, 0.5f, 0.5f},     {UITweenMethod::BounceOut, 0.5f, 0.765625f},
      {UITweenMethod::BounceIn, 0.5f, 0.234375f}, {UITweenMethod::BounceOut, 1.0f, 1.0f},
  };
  GameObject* a = Obj();
  auto* t = a->AddComponent<TweenPosition>();
  t->to = {1, 0, 0};
  t->SetEnabled(false);
  for (auto& c : cases) {
    t->method = c.m;
    t->Sample(c.at, false);
    EXPECT_NEAR(a->GetTransform()->LocalPosition().x, c.want, 1e-4) << static_cast<int>(c.m) << " at " << c.at;
  }
  // A curve that rises and comes back makes a bounce of one tween.
  t->method = UITweenMethod::Linear;
  t->animationCurve = AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  t->Sample(0.5f, false);
  EXPECT_NEAR(a->GetTransform()->LocalPosition().x, 1, 1e-4);
  // The curve has the last word on the value, so this tween ends at its start and not at its
  // target.
  t->Sample(1, true);
  EXPECT_NEAR(a->GetTransform()->LocalPosition().x, 0, 1e-4);
}

TEST_F(TweensTest, AlphaAndColorReachTheWidget) {
  GameObject* a = Obj();
  GameObject* b = Obj();
  auto* wa = a->AddComponent<UISprite>();
  auto* wb = b->AddComponent<UISprite>();
  TweenAlpha::Begin(a, 0.1f, 0);
  TweenColor* c = TweenColor::Begin(b, 0.1f, Color{1, 0, 0, 1});
  Step(3);
  EXPECT_NEAR(wa->Alpha(), 0.5f, 1e-4);
  EXPECT_NEAR(wb->GetColor().g, 0.5f, 1e-4);
  Step(3);
  EXPECT_NEAR(wa->Alpha(), 0, 1e-4);
  // An exact comparison: the last frame must land on the target itself, not on a sum of rounded
  // steps.
  EXPECT_EQ(wb->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_FALSE(c->Enabled());
}

TEST_F(TweensTest, TweenOnAnObjectWithoutTargetsIsLoggedOnce) {
  GameObject* a = Obj();
  TweenAlpha::Begin(a, 0.1f, 0);
  Step(6);
  // The tween runs for six frames without finding a widget, yet it may warn once and not on each
  // frame.
  EXPECT_EQ(log_->Count(LogType::Warning), 1u);
}

}  // namespace
}  // namespace engine::test
