/*
 * Runs tweens on a virtual engine clock and compares transforms, colours and callback counts with
 * values worked out by hand. The tests share one pattern: make the objects, start a tween through
 * the Tweens calls with chained settings, advance a fixed number of frames, then check. Since a
 * frame is 1/60 s, frame counts stand for exact times, and 30 frames are half of a one-second
 * tween. Callbacks write to locals of the test body by reference, so those locals have to outlive
 * the tween's last callback.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

class TweenTest : public EngineTest {
 protected:
  // A new object on each call, so a case in a loop starts from a fresh transform and not where the
  // one before it ended.
  Transform* Obj(const char* name = "obj") { return GameObject::Create(name)->GetTransform(); }
};

// A tween made in a frame moves from the next one; 60 frames of 1/60 s end a one-second tween.
TEST_F(TweenTest, MoveFollowsTheDefaultEaseAndEndsExactly) {
  Transform* t = Obj();
  bool done = false;
  int updates = 0;
  Tweens::Move(t, {10, 0, 0}, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { done = true; });
  // A quarter of the second. No ease is set, so the default is under test: OutQuad at 0.25 gives 1
  // - 0.75 * 0.75 = 0.4375, an x of about 4.375.
  Step(15);
  EXPECT_NEAR(t->Position().x, 10 * Easing::Evaluate(Ease::OutQuad, 0.25f), 1e-3f);
  // This stops at frame 59, one short of the end, so a tween that completes a frame early fails
  // here and one that is a frame late fails after the next step.
  Step(44);
  EXPECT_FALSE(done);
  Step(1);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(t->Position().x, 10);
  EXPECT_EQ(updates, 60);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, EaseDelayAndAxes) {
  Transform* t = Obj();
  t->SetLocalPosition({1, 2, 3});
  Tweens::LocalMoveY(t, 12, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Step(20);
  EXPECT_FLOAT_EQ(t->LocalPosition().y, 2) << "still in the delay";
  t->SetLocalPosition({5, 4, 3});  // the start is read when the delay ends
  // Frame 60 is 30 frames of delay and 30 of movement. Half way from the new start is 4 + (12 - 4)
  // / 2 = 8; a start read when the tween was made would give 7.
  Step(40);
  EXPECT_NEAR(t->LocalPosition().y, 8, 1e-3f);
  EXPECT_FLOAT_EQ(t->LocalPosition().x, 5) << "other axes are left alone";
  Step(30);
  EXPECT_FLOAT_EQ(t->LocalPosition().y, 12);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  // Half way is 5 in both directions, so it is the value after the first pass and the end value
  // that tell Restart from Yoyo.
  struct Case { LoopType type; int loops; float atHalfOfSecondPass; float end; };
  const Case cases[] = {
      {LoopType::Restart, 2, 5, 10},
      {LoopType::Yoyo, 2, 5, 0},
      {LoopType::Yoyo, 3, 5, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loops " << c.loops << " yoyo " << (c.type == LoopType::Yoyo));
    Transform* t = Obj();
    bool done = false;
    Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { done = true; });
    Step(60);
    // On the frame that ends a pass, Restart has already jumped back to 0, while Yoyo stands at
    // its turning point, 10.
    EXPECT_NEAR(t->Position().x, c.type == LoopType::Yoyo ? 10 : 0, 1e-3f) << "end of the first pass";
    Step(30);
    EXPECT_NEAR(t->Position().x, c.atHalfOfSecondPass, 1e-3f);
    // The other half of the second pass, plus 60 frames for each further one: 30 frames for two
    // loops, 90 for three.
    Step(30 + 60 * (c.loops - 2));
    EXPECT_TRUE(done);
    EXPECT_NEAR(t->Position().x, c.end, 1e-4f);
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  Transform* t = Obj();
  bool done = false;
  // A loop count of -1 has no last pass, so OnComplete has no moment to run, and the plain Kill()
  // below does not run it either.
  auto h = Tweens::ScaleX(t, 2, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
  Step(600);
  EXPECT_TRUE(h.IsActive());
  EXPECT_NEAR(t->LocalScale().x, 1, 1e-3f);  // ten seconds = twenty passes: back at the start
  h.Kill();
  EXPECT_FALSE(done);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, RealtimeTweensRunOnAStoppedClock) {
  Transform* game = Obj("game");
  Transform* real = Obj("real");
  Tweens::MoveX(game, 10, 1).SetEase(Ease::Linear);
  Tweens::MoveX(real, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
  // Set before the first step, so the game tween has not moved at all when the clock stops.
  Time::SetTimeScale(0);
  Step(30);
  EXPECT_FLOAT_EQ(game->Position().x, 0);
  EXPECT_NEAR(real->Position().x, 5, 1e-3f);
  Time::SetTimeScale(1);
  // The stopped half second does not count against the game tween: it is now at 30 of its 60
  // frames, while the realtime one has had all 60.
  Step(30);
  EXPECT_NEAR(game->Position().x, 5, 1e-3f);
  EXPECT_FLOAT_EQ(real->Position().x, 10);
}

TEST_F(TweenTest, KillCompletesOnlyWhenAsked) {
  Transform* a = Obj("a");
  Transform* b = Obj("b");
  int doneA = 0, doneB = 0;
  auto ha = Tweens::MoveX(a, 10, 1).OnComplete([&] { ++doneA; });
  auto hb = Tweens::MoveX(b, 10, 1).OnComplete([&] { ++doneB; });
  Step(10);
  // Kill(true) puts the target at its end value and calls OnComplete inside the call, with no
  // frame stepped in between.
  ha.Kill(true);
  EXPECT_FLOAT_EQ(a->Position().x, 10);
  EXPECT_EQ(doneA, 1);
  // Taken just before the kill: a tween killed without completing leaves its target where it was.
  float bx = b->Position().x;
  hb.Kill();
  Step(5);
  EXPECT_FLOAT_EQ(b->Position().x, bx);
  EXPECT_EQ(doneB, 0);
  ha.Kill(true);  // twice is harmless
  EXPECT_EQ(doneA, 1);
}

TEST_F(TweenTest, KillAllDoesNotCompleteAndKillByTargetIsSelective) {
  Transform* a = Obj("a");
  Transform* b = Obj("b");
  int completes = 0;
  Tweens::MoveX(a, 10, 1).OnComplete([&] { ++completes; });
  Tweens::ScaleX(a, 3, 1).OnComplete([&] { ++completes; });
  Tweens::MoveX(b, 10, 1).OnComplete([&] { ++completes; });
  Step(5);
  // Returns how many tweens it ended: the move and the scale of a. That leaves the one on b for
  // KillAll to count.
  EXPECT_EQ(Tweens::Kill(a), 2);
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(Tweens::IsTweening(b));
  EXPECT_EQ(Tweens::KillAll(), 1);
  // Longer than the whole second, so a tween that survived would have reached its end and
  // completed.
  Step(70);
  EXPECT_EQ(completes, 0);
  EXPECT_LT(b->Position().x, 10);
}

TEST_F(TweenTest, TweenOnADestroyedTargetEndsQuietly) {
  Transform* t = Obj();
  GameObject* owner = GameObject::Create("owner");
  int updates = 0, completes = 0;
  float value = 0;
  Tweens::MoveX(t, 10, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
  // This tween only knows two functions, so the owner is passed in as the object whose destruction
  // ends it.
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1, owner).OnComplete([&] { ++completes; });
  Step(10);
  Destroy(t->GetGameObject());
  Destroy(owner);
  Step();  // destroyed at the end of this frame
  // Read after the frame of the destruction, since the tween may still have been updated during
  // that frame.
  int seen = updates;
  Step(70);
  EXPECT_EQ(updates, seen);
  EXPECT_EQ(completes, 0);
  EXPECT_LT(value, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ZeroDurationCompletesInTheFrameItWasMade) {
  Transform* t = Obj();
  bool done = false;
  Tweens::Rotate(t, {0, 0, -75}, 0).OnComplete([&] { done = true; });
  E().Step();  // made before the tween phase of this frame: done in it
  EXPECT_TRUE(done);
  // Angles read back without a sign here: -75 + 360 = 285.
  EXPECT_NEAR(t->EulerAngles().z, 285, 1e-3f);
}

TEST_F(TweenTest, RotateTakesTheShortWayRound) {
  Transform* t = Obj();
  t->SetEulerAngles({0, 0, 350});
  Tweens::Rotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Step(30);
  // From 350 to 10 the short way is +20, so half way is 360. Rounding may show that as just above
  // 0 or just below 360, and both are accepted.
  float z = t->EulerAngles().z;
  EXPECT_TRUE(z < 1e-3f || z > 359.999f) << z;  // through 0, not back through 180
  Step(30);
  EXPECT_NEAR(t->EulerAngles().z, 10, 1e-3f);
}

TEST_F(TweenTest, SpriteAndMaterialColourAndAlpha) {
  auto* sr = GameObject::Create("s")->AddComponent<SpriteRenderer>();
  auto mat = std::make_shared<Material>();
  Tweens::ColorTo(sr, {0.7f, 0.7f, 0.7f, 1}, 1).SetEase(Ease::Linear);
  Tweens::FadeTo(mat, 0, 1).SetEase(Ease::Linear);
  Tweens::FloatTo(mat, "_Destroyer_Value_1", 1, 2).SetEase(Ease::Linear);
  Step(30);
  // From 1 down to 0.7, half way is 0.85. The float tween lasts two seconds, so the same 30 frames
  // bring it only to 0.25.
  EXPECT_NEAR(sr->GetColor().r, 0.85f, 1e-3f);
  EXPECT_NEAR(mat->GetColor().a, 0.5f, 1e-3f);
  EXPECT_NEAR(mat->GetFloat("_Destroyer_Value_1"), 0.25f, 1e-3f);
  Step(30);
  EXPECT_FLOAT_EQ(sr->GetColor().g, 0.7f);
  EXPECT_FLOAT_EQ(mat->GetColor().a, 0);
  // A material that goes away ends its tweens quietly.
  mat.reset();
  Step(70);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PathRunsThroughTheWayPointsAtEvenSpeed) {
  Transform* t = Obj();
  // The list leaves out the start, which is the object's own position. The path is thus 20 units
  // long in 2 s, and frame 90 is at (10, 5), heading straight up.
  Tweens::Path(t, {{10, 0, 0}, {10, 10, 0}}, 2, PathType::Linear, PathMode::Sidescroller2D)
      .SetEase(Ease::Linear)
      .SetLookAhead(0.01f);
  Step(60);  // half the length: the corner
  EXPECT_NEAR(t->Position().x, 10, 1e-2f);
  EXPECT_NEAR(t->Position().y, 0, 1e-2f);
  Step(30);
  EXPECT_NEAR(t->Position().y, 5, 1e-2f);
  EXPECT_NEAR(t->EulerAngles().z, 90, 0.5f) << "faces along the path";
  Step(30);
  EXPECT_NEAR(t->Position().y, 10, 1e-4f);
  // A smooth path still passes through its way-points.
  Vector3 mid = PathPoint({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}}, PathType::CatmullRom, 0.5f);
  EXPECT_NEAR(mid.x, 5, 0.05f);
  EXPECT_NEAR(mid.y, 5, 0.05f);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  Transform* t = Obj();
  int chained = 0;
  // Of the two tweens started in here, the first is ended by KillAll before it moves, and the one
  // started after that call survives. Each takes 6 frames, so 20 cover the chain, and chained ends
  // at 1.
  Tweens::MoveX(t, 1, 0.1f).OnComplete([&] {
    Tweens::MoveX(t, 2, 0.1f).OnComplete([&] { ++chained; });
    Tweens::KillAll();  // kills the new one before it runs
    Tweens::MoveX(t, 3, 0.1f).OnComplete([&] { ++chained; });
  });
  Step(20);
  EXPECT_EQ(chained, 1);
  EXPECT_FLOAT_EQ(t->Position().x, 3);
}

}  // namespace
}  // namespace engine::test
