// Vines built in code: segments hinged under a branch, each bound to the vine's break with its number.
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/vines/TengWanHelp.h"
#include "gameplay/vines/TengWanItemScript.h"
#include "gameplay/vines/TengWanScript.h"
#include "gameplay/vines/TengWanScript2.h"
#include "gameplay/vines/TengWan_LaChang.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;

// The tests hang a row of hinged physics segments under a fixed branch and check how it is drawn,
// broken and cleaned up. A hit on a segment fires that segment's event, which calls the vine's
// BreakTengWan with the bound number. The break shortens the vine's Chains and moves the lower
// segments under a new child named NewLine plus that number. A special vine puts a TengWanScript2
// on that child, and the hits then go to this piece by index. The last test covers the tool that
// lengthens a vine without any stepping.
class VineTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    // Logging has to be on because a test below looks for the "no segment 9" message.
    engine::Log::SetEnabled(true);
  }
  // A vine of `n` segments hanging from a fixed branch at (0, 20), 0.5 apart; it builds its line when
  // it wakes.
  TengWanScript* Vine(int n, bool special = false) {
    GameObject* branch = GameObject::Create("Branch");
    branch->GetTransform()->SetPosition({0, 20, 0});
    auto* branchBody = branch->AddComponent<engine::Rigidbody2D>();
    branchBody->SetBodyType(engine::RigidbodyType2D::Static);
    GameObject* vineGo = GameObject::Create("Vine");
    // The object stays inactive until its flag and its full list of segments are in place, since
    // waking is what builds the line. Activated before the loop, the vine would wake with empty
    // Chains.
    vineGo->SetActive(false);
    auto* vine = vineGo->AddComponent<TengWanScript>();
    vine->teShu = special;
    // The body that the next segment hinges to: first the branch, then the segment just made. Each
    // hinge therefore belongs to the lower of the two bodies it joins, so cutting below segment k
    // means disabling the hinge of segment k + 1.
    engine::Rigidbody2D* above = branchBody;
    for (int i = 1; i <= n; ++i) {
      GameObject* seg = GameObject::Create("Segment" + std::to_string(i));
      seg->SetTag("TengWan");
      seg->GetTransform()->SetPosition({0, 20 - 0.5f * i, 0});
      auto* body = seg->AddComponent<engine::Rigidbody2D>();
      // Hanging segments have no gravity, so a gravity scale of 1 later shows that a break has
      // dropped them; see Falling().
      body->SetGravityScale(0);
      seg->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
      auto* hinge = seg->AddComponent<engine::HingeJoint2D>();
      hinge->SetConnectedBody(above);
      // Half the 0.5 spacing, which puts the pivot midway between a segment and the one above it.
      hinge->SetAnchor({0, 0.25f});
      auto* item = seg->AddComponent<TengWanItemScript>();
      // The bound number counts from 1 while Chains counts from 0: Segment3 sends 3 and sits at
      // Chains[2]. The method is given by its name as text, so the returned flag is checked in
      // case the binding fails.
      EXPECT_TRUE(item->m_event.AddPersistentCall(vine, "BreakTengWan", engine::ArgValue(i)));
      vine->Chains.emplace_back(seg->GetTransform());
      above = body;
    }
    vineGo->SetActive(true);
    Step();
    return vine;
  }
  // Both signs come from the break, as segments are made with gravity scale 0 and an enabled
  // collider. It suits ordinary drops only: the segments of a special vine's piece keep gravity 0
  // when the piece comes off.
  static bool Falling(GameObject* seg) {
    return seg->GetComponent<engine::Rigidbody2D>()->GravityScale() == 1 && !seg->GetComponent<engine::Collider2D>()->Enabled();
  }
};

TEST_F(VineTest, AVineIsDrawnAsOneLineThroughItsSegmentsUnderItsHolder) {
  TengWanScript* vine = Vine(6);
  ASSERT_TRUE(vine->topTw);
  GameObject* holder = vine->topTw->GetGameObject();
  EXPECT_EQ(holder->Name(), "DefautTop");
  EXPECT_EQ(holder->GetTransform()->Parent(), vine->GetTransform());
  EXPECT_EQ(holder->GetTransform()->ChildCount(), 6);
  engine::LineRenderer* line = vine->topTw->LineRend.Get();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->PositionCount(), 6);
  EXPECT_EQ(line->StartWidth(), 0.5f);
  // The points follow the segments every frame: a push sets the lowest one swinging.
  GameObject* bottom = GameObject::Find("Segment6");
  bottom->GetComponent<engine::Rigidbody2D>()->AddForce({3, 0}, engine::ForceMode2D::Impulse);
  Step(10);
  const engine::Vector3 p = bottom->GetTransform()->Position();
  // Proves that the segment has really moved. Without it the two comparisons below would also pass
  // for a line that was drawn once and never updated.
  EXPECT_GT(p.x, 0.05f);
  EXPECT_NEAR(line->GetPosition(5).x, p.x, 1e-4f);
  EXPECT_NEAR(line->GetPosition(5).y, p.y, 1e-4f);
}

// A break at k keeps segments 1 to k and drops 6 - k. With k = 3, Segment1 to Segment3 hang on and
// Segment4 to Segment6 go under NewLine3; with k = 6 the new holder is made but stays empty.
TEST_F(VineTest, BreakingAtTopMiddleAndBottomKeepsTheSegmentsAboveAndDropsTheRest) {
  struct Case {
    int breakAt;
    size_t hanging;
    int fallen;
  };
  for (const Case c : {Case{1, 1, 5}, Case{3, 3, 3}, Case{6, 6, 0}}) {
    SCOPED_TRACE(c.breakAt);
    TengWanScript* vine = Vine(6);
    int events = 0;
    vine->m_event.AddListener([&] { ++events; });
    // The segment's own event carries its number to the vine.
    GameObject::Find("Segment" + std::to_string(c.breakAt))->GetComponent<TengWanItemScript>()->Hit();
    EXPECT_EQ(vine->Chains.size(), c.hanging);
    GameObject* fallen = vine->GetTransform()->Find("NewLine" + std::to_string(c.breakAt)) ?
                             vine->GetTransform()->Find("NewLine" + std::to_string(c.breakAt))->GetGameObject() : nullptr;
    ASSERT_NE(fallen, nullptr) << "made even when nothing falls";
    EXPECT_EQ(fallen->GetTransform()->ChildCount(), c.fallen);
    for (int i = c.breakAt + 1; i <= 6; ++i) {
      GameObject* seg = GameObject::Find("Segment" + std::to_string(i));
      EXPECT_TRUE(Falling(seg)) << i << ": falls without collision";
      // Only the first fallen segment loses its hinge, the one that tied it to the hanging part.
      // The others stay hinged to each other and fall as one chain: after a break at 3, Segment4
      // is cut loose while 5 and 6 keep their joints.
      EXPECT_EQ(seg->GetComponent<engine::HingeJoint2D>()->Enabled(), i != c.breakAt + 1) << i;
    }
    EXPECT_EQ(fallen->GetComponent<TengWanHelp>()->LineRend->PositionCount(), c.fallen);
    EXPECT_EQ(vine->topTw->LineRend->PositionCount(), static_cast<int>(c.hanging)) << "the hanging line is redrawn";
    // The segment that was hit is the lowest one left hanging. It stays on the vine, stops
    // rotating and gets a sideways push.
    GameObject* kicked = GameObject::Find("Segment" + std::to_string(c.breakAt));
    EXPECT_TRUE(kicked->GetComponent<engine::Rigidbody2D>()->FreezeRotation());
    EXPECT_GT(kicked->GetComponent<engine::Rigidbody2D>()->Velocity().x, 0) << "kicked";
    // The vine's event fires on the first break only.
    vine->BreakTengWan(1);
    EXPECT_EQ(events, 1);
    // Every round uses the same object names and GameObject::Find looks them up by name, so
    // leftovers would be found in place of the new vine's parts. Destroying the vine takes its
    // child holders and their segments along; the loop after it removes any segment still found.
    for (GameObject* go : {vine->GetGameObject(), GameObject::Find("Branch")}) engine::DestroyImmediate(go);
    for (int i = 1; i <= 6; ++i)
      if (GameObject* s = GameObject::Find("Segment" + std::to_string(i))) engine::DestroyImmediate(s);
    Step();
  }
}

TEST_F(VineTest, BreakNumbersOutsideTheVineDoNothing) {
  TengWanScript* vine = Vine(4);
  vine->BreakTengWan(0);
  vine->BreakTengWan(-2);
  EXPECT_EQ(vine->Chains.size(), 4u);
  // The one child is the DefautTop holder made when the vine woke.
  EXPECT_EQ(vine->GetTransform()->ChildCount(), 1) << "no new line holder";
  // A number past the end changes nothing either, but it is also reported in the log. For 0 and -2
  // only the unchanged state is checked.
  vine->BreakTengWan(9);
  EXPECT_EQ(vine->Chains.size(), 4u);
  EXPECT_TRUE(log_->Contains("no segment 9"));
}

TEST_F(VineTest, ASegmentHitTwiceInOneStepBreaksOnce) {
  TengWanScript* vine = Vine(6);
  auto* item = GameObject::Find("Segment2")->GetComponent<TengWanItemScript>();
  EXPECT_TRUE(item->Hit());
  EXPECT_FALSE(item->Hit()) << "the second shell of the same step";
  // DefautTop and NewLine2.
  EXPECT_EQ(vine->GetTransform()->ChildCount(), 2) << "one fallen line, not two";
  Step(2);
  // Segment2 is the lowest segment still hanging after its own break, so it remains bound to the
  // vine and can be hit again.
  EXPECT_TRUE(item->Hit()) << "a later step counts again";
}

TEST_F(VineTest, ASpecialVineDetachesAPieceWhoseEightLowestCannotBeHitAndWhoseOthersBreakIt) {
  TengWanScript* vine = Vine(20, /*special=*/true);
  GameObject::Find("Segment5")->GetComponent<TengWanItemScript>()->Hit();
  EXPECT_EQ(vine->Chains.size(), 5u);
  engine::Transform* pieceT = vine->GetTransform()->Find("NewLine5");
  ASSERT_NE(pieceT, nullptr);
  auto* piece = pieceT->GetGameObject()->GetComponent<TengWanScript2>();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->RenderOrder, 100);
  // An assertion that ends the test, because the code below indexes positions up to 10.
  ASSERT_EQ(piece->Chains.size(), 15u);
  EXPECT_EQ(piece->Chains[0]->GetGameObject()->Name(), "Segment20") << "the former bottom comes first";
  for (size_t i = 0; i < piece->Chains.size(); ++i) {
    GameObject* seg = piece->Chains[i]->GetGameObject();
    auto* item = seg->GetComponent<TengWanItemScript>();
    // The piece is numbered from its free end upwards: Chains[i] is Segment(20 - i). Positions 0
    // to 7 are Segment20 to Segment13 and lose their colliders; positions 8 to 14 are Segment12 to
    // Segment6 and can still be hit.
    EXPECT_EQ(seg->GetComponent<engine::Collider2D>()->Enabled(), i >= 8) << i;
    EXPECT_EQ(item->teShu, i >= 8) << i;
    EXPECT_FALSE(item->m_event.HasAny()) << "no longer bound to the vine";
    if (i >= 8) {
      EXPECT_EQ(item->index, static_cast<int>(i));
      EXPECT_EQ(item->tengWanScript2.Get(), piece);
    }
    EXPECT_EQ(seg->GetComponent<engine::Rigidbody2D>()->GravityScale(), 0) << "gravity is left alone";
  }
  // Segment6 is the top of the piece, and its hinge was the link to Segment5 on the vine.
  EXPECT_FALSE(GameObject::Find("Segment6")->GetComponent<engine::HingeJoint2D>()->Enabled());
  ASSERT_TRUE(piece->topTw);
  EXPECT_EQ(piece->topTw->LineRend->PositionCount(), 15);

  // A hit on the piece's position 10 breaks the piece there: position 9 is kicked, 10 and up drop.
  engine::Transform* hit = piece->Chains[10].Get();
  // Position 10 is Segment10. Its transform was fetched beforehand because the hit cuts the list
  // down to positions 0 to 9.
  hit->GetGameObject()->GetComponent<TengWanItemScript>()->Hit();
  EXPECT_EQ(piece->Chains.size(), 10u);
  engine::Transform* dropped = pieceT->Find("NewLine10");
  ASSERT_NE(dropped, nullptr);
  // Positions 10 to 14, which are Segment10 to Segment6. Their holder hangs under the piece, not
  // under the vine itself.
  EXPECT_EQ(dropped->ChildCount(), 5);
  EXPECT_TRUE(Falling(hit->GetGameObject()));
  // Position 9 is Segment11, whose hinge held it to Segment10 above. The numbers run upwards here,
  // so the hinge to cut is on the kept side, the reverse of an ordinary vine.
  EXPECT_FALSE(piece->Chains[9]->GetGameObject()->GetComponent<engine::HingeJoint2D>()->Enabled());
  EXPECT_EQ(piece->topTw->LineRend->PositionCount(), 10);
  piece->BreakTengWan(0);
  EXPECT_EQ(piece->Chains.size(), 10u);
}

TEST_F(VineTest, AFallingPartBelowMinusThirtyIsRemovedWithItsLine) {
  TengWanScript* vine = Vine(6);
  vine->BreakTengWan(2);
  engine::Transform* fallen = vine->GetTransform()->Find("NewLine2");
  ASSERT_NE(fallen, nullptr);
  // Ref turns false once its object is destroyed, which a raw pointer could not show. Both are
  // taken while the objects still exist.
  engine::Ref<GameObject> fallenRef(fallen->GetGameObject());
  engine::Ref<GameObject> seg6(GameObject::Find("Segment6"));
  Step(2);
  EXPECT_TRUE(fallenRef) << "still above";
  // Moving the holder carries its child segments along, so Segment6 goes from about 17 to about
  // -33.
  fallen->SetPosition({0, -50, 0});  // the whole falling part (17 to 18 high) moved 50 down
  Step(2);
  EXPECT_FALSE(fallenRef) << "the holder went";
  EXPECT_FALSE(seg6) << "with its segments";
  EXPECT_TRUE(vine->topTw) << "the hanging part stays";
}

TEST_F(VineTest, TheLengtheningToolClonesTheLastSegmentHingedToTheOneBefore) {
  GameObject* tool = GameObject::Create("VineTool");
  GameObject* holder = GameObject::Create("DefautTop", tool->GetTransform());
  auto* help = holder->AddComponent<TengWanHelp>();
  help->LineRend = holder->AddComponent<engine::LineRenderer>();
  GameObject* last = nullptr;
  for (int i = 1; i <= 6; ++i) {
    last = GameObject::Create("Segment_" + std::to_string(i), holder->GetTransform());
    last->GetTransform()->SetPosition({0, 10 - 0.5f * i, 0});
    last->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    // The order of the two hinges matters: the checks below read index 0 as the joint to the
    // segment above and index 1 as the joint to the one below.
    last->AddComponent<engine::HingeJoint2D>();  // to the one above
    last->AddComponent<engine::HingeJoint2D>();  // to the one below, none yet
  }
  auto* lengthen = tool->AddComponent<TengWan_LaChang>();
  lengthen->LastSegment = last;
  lengthen->CreatCount = 3;
  lengthen->ExtendVine();
  // The test never set this field; ExtendVine filled it in itself.
  EXPECT_EQ(lengthen->tengWanHelp.Get(), help);
  ASSERT_EQ(holder->GetTransform()->ChildCount(), 9);
  GameObject* previous = last;
  for (int n = 7; n <= 9; ++n) {
    // Clones are appended after the six existing children, so Segment_7 is child 6.
    GameObject* clone = holder->GetTransform()->GetChild(n - 1)->GetGameObject();
    EXPECT_EQ(clone->Name(), "Segment_" + std::to_string(n));
    EXPECT_EQ(clone->GetComponents<engine::HingeJoint2D>()[0]->ConnectedBody(), previous->GetComponent<engine::Rigidbody2D>());
    EXPECT_FALSE(previous->GetComponents<engine::HingeJoint2D>()[1]->Enabled()) << "the one before has no joint below any more";
    previous = clone;
  }
  // The tool has moved its end marker on to the newest clone, Segment_9.
  EXPECT_EQ(lengthen->LastSegment.Get(), previous);
  // No step has run in this test, so ExtendVine itself brought the line up to 9 points.
  EXPECT_EQ(help->LineRend->PositionCount(), 9);
}

}  // namespace
}  // namespace game
