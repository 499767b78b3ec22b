// Ropes built in code: the line through the segments, its width and order, the hidden segment
// pictures, the rope that removes itself, and the segment helper's body switches.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/rope/Rope.h"
#include "gameplay/rope/RopeDrivers.h"
#include "gameplay/rope/SegmentHelp.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;

// Fixture for ropes assembled from plain objects. The tests reach the segments as children of the
// rope's transform, so the child order set in MakeRope is the order in which the line is expected
// to join them.
class RopeTest : public engine::test::EngineTest {
 protected:
  // A rope of `n` segments hanging down from (0, 10), each with a picture, built inactive so the
  // settings are in place when it wakes.
  Rope* MakeRope(int n, bool useLine, float width) {
    GameObject* go = GameObject::Create("Rope");
    go->SetActive(false);
    auto* rope = go->AddComponent<Rope>();
    rope->UseLineRenderer = useLine;
    rope->Width = width;
    rope->RenderOrder = 7;
    for (int i = 0; i < n; ++i) {
      GameObject* seg = GameObject::Create("Segment" + std::to_string(i), go->GetTransform());
      // Segments sit half a unit apart in world space: with n = 4 their heights are 10, 9.5, 9 and
      // 8.5. Distinct places let a test tell which segment a point of the line belongs to.
      seg->GetTransform()->SetPosition({0, 10 - 0.5f * i, 0});
      seg->AddComponent<engine::SpriteRenderer>();
      auto* body = seg->AddComponent<engine::Rigidbody2D>();
      // Kinematic bodies are not pulled by gravity, so the segments stay exactly where a test puts
      // them and line points can be compared for equality.
      body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
    go->SetActive(true);
    // One frame has to pass after waking before the tests read the line and its points.
    Step();
    return rope;
  }
};

TEST_F(RopeTest, TheLineRunsThroughTheSegmentsWithItsWidthAndHidesTheirPictures) {
  struct Case { bool useLine; float width; bool drawn; float drawnWidth; } cases[] = {
      {true, 0.2f, true, 0.2f},
      {true, 0, true, 0.5f},    // no width set: a line 0.5 wide
      {true, -1, true, 0.5f},
      {false, 0.2f, false, 0},  // no line at all
  };
  for (const Case& c : cases) {
    Rope* rope = MakeRope(4, c.useLine, c.width);
    // Looked up on the object, because a missing component is one of the expected results: the
    // last case must leave the rope with no LineRenderer.
    engine::LineRenderer* line = rope->GetGameObject()->GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line != nullptr, c.drawn) << "useLine " << c.useLine;
    if (c.drawn) {
      EXPECT_FLOAT_EQ(line->StartWidth(), c.drawnWidth);
      EXPECT_FLOAT_EQ(line->EndWidth(), c.drawnWidth);
      EXPECT_EQ(line->SortingOrder(), 7);
      ASSERT_EQ(line->PositionCount(), 4);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(line->GetPosition(i), rope->GetTransform()->GetChild(i)->Position());
    }
    // The pictures are switched by their enabled flag, so they can still be found here in both
    // modes: off with a line, on without one.
    for (auto* sprite : rope->GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
      EXPECT_EQ(sprite->Enabled(), !c.useLine) << "only the line shows";
    // Each case builds its own rope, so the old one is removed at once and does not live on beside
    // the next.
    engine::DestroyImmediate(rope->GetGameObject());
  }
}

TEST_F(RopeTest, TheLineFollowsMovingSegmentsDropsLostOnesAndTheRopeGoesWithItsLastSegment) {
  Rope* rope = MakeRope(3, true, 0.3f);
  engine::Transform* t = rope->GetTransform();
  t->GetChild(2)->SetPosition({4, 2, 0});
  // The points are refreshed as frames run, so a moved segment shows up in the line after this
  // step.
  Step();
  engine::LineRenderer* line = rope->Line();
  EXPECT_EQ(line->GetPosition(2), (engine::Vector3{4, 2, 0}));
  // A segment taken out of the middle: the line joins the ones left.
  engine::DestroyImmediate(t->GetChild(1)->GetGameObject());
  Step();
  ASSERT_EQ(line->PositionCount(), 2);
  // With the middle segment gone, the one moved to (4, 2) slides from index 2 to index 1, both
  // among the children and in the line.
  EXPECT_EQ(line->GetPosition(1), (engine::Vector3{4, 2, 0}));
  // The rope is about to destroy itself, so it is watched through a Ref, which turns false when
  // its object is gone. The raw rope, t and line pointers must not be used after that.
  engine::Ref<GameObject> ropeObject(rope->GetGameObject());
  // Index 1 goes before index 0: the remaining child keeps index 0, so both lookups stay valid.
  engine::DestroyImmediate(t->GetChild(1)->GetGameObject());
  engine::DestroyImmediate(t->GetChild(0)->GetGameObject());
  Step(2);
  EXPECT_FALSE(ropeObject) << "no segment left: the rope removed itself";

  Rope* unlined = MakeRope(1, false, 0);
  engine::Ref<GameObject> unlinedObject(unlined->GetGameObject());
  // Losing the last segment is the same trigger as above; the only setting that matters here is
  // that no line is used.
  engine::DestroyImmediate(unlined->GetTransform()->GetChild(0)->GetGameObject());
  Step(2);
  EXPECT_TRUE(unlinedObject) << "a rope without a line never removes itself";
}

TEST_F(RopeTest, ASegmentKeepsItsStartPlaceDetachesItsFirstChildAndSwitchesItsBodyAtRest) {
  GameObject* holder = GameObject::Create("Holder");
  GameObject* seg = GameObject::Create("Segment", holder->GetTransform());
  // Kept inactive until its place, child and body are set, because waking is when the helper
  // records the start position and detaches the child. The checks after activation run without a
  // step in between.
  seg->SetActive(false);
  seg->GetTransform()->SetLocalPosition({1, 2, 0});
  GameObject* knot = GameObject::Create("Knot", seg->GetTransform());
  auto* body = seg->AddComponent<engine::Rigidbody2D>();
  // Without gravity, the steps below add no speed of their own.
  body->SetGravityScale(0);
  auto* help = seg->AddComponent<SegmentHelp>();
  help->m_rigidbody2D = body;
  seg->SetActive(true);
  EXPECT_EQ(help->StartLocalPosition, (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(help->startObj.Get(), knot);
  EXPECT_EQ(knot->GetTransform()->Parent(), holder->GetTransform()) << "moved beside the segment";

  // Pairs a starting body type with the member function to call. The last row asks for the type
  // the body already has: the call must still bring it to rest.
  struct Case { engine::RigidbodyType2D from; void (SegmentHelp::*call)(); engine::RigidbodyType2D to; } cases[] = {
      {engine::RigidbodyType2D::Kinematic, &SegmentHelp::SetDynamic, engine::RigidbodyType2D::Dynamic},
      {engine::RigidbodyType2D::Dynamic, &SegmentHelp::SetKinematic, engine::RigidbodyType2D::Kinematic},
      {engine::RigidbodyType2D::Dynamic, &SegmentHelp::SetDynamic, engine::RigidbodyType2D::Dynamic},
  };
  for (const Case& c : cases) {
    body->SetBodyType(c.from);
    body->SetVelocity({3, -2});
    body->SetAngularVelocity(90);
    // The body really moves for two frames first, so the zero speeds below come from the call and
    // not from a body that never started.
    Step(2);
    (help->*c.call)();
    EXPECT_EQ(body->BodyType(), c.to);
    EXPECT_EQ(body->Velocity(), (engine::Vector2{0, 0})) << "at rest";
    EXPECT_EQ(body->AngularVelocity(), 0);
  }

  // A segment without a body says so once and changes nothing.
  GameObject* bare = GameObject::Create("Bare");
  auto* bareHelp = bare->AddComponent<SegmentHelp>();
  bareHelp->SetKinematic();
  bareHelp->SetDynamic();
  EXPECT_EQ(log_->Count(engine::LogType::Warning), 1u);
}

TEST_F(RopeTest, TheSelfMovingRopeSwingsItsFirstSegmentLeftAndRight) {
  Rope* rope = MakeRope(2, true, 0.2f);
  auto* swing = rope->GetGameObject()->AddComponent<RopeSlefMovementControl>();
  Step();
  engine::Rigidbody2D* first = rope->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Rigidbody2D>();
  EXPECT_TRUE(first->IsKinematic());
  StepSeconds(1);
  // The speed follows 2 * sin(t), where t is the swing's own clock. The curve changes by at most 2
  // per unit of t, so a tolerance of 0.05 allows the body to lag the clock by about 0.025.
  EXPECT_NEAR(first->Velocity().x, 2 * std::sin(swing->t), 0.05f);
  EXPECT_GT(first->Velocity().x, 1) << "swinging right after a second";
  // If t runs in seconds, it is about 3.5 here, beyond pi, where the sine is negative: 2 *
  // sin(3.5) is about -0.7.
  StepSeconds(2.5);
  EXPECT_LT(first->Velocity().x, 0) << "and left later";
}

}  // namespace
}  // namespace game
