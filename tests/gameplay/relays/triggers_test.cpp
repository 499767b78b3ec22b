// Scene-wired trigger components: tagged triggers and collisions, the delayed ChuFa trigger,
// visibility events and proxies, and the constant torque.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RelayFixture.h"
#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/anim/Animator.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "gameplay/triggers/AddTorque.h"
#include "gameplay/triggers/AutoAnimatorEnable.h"
#include "gameplay/triggers/OnColliderTweenShark.h"
#include "gameplay/triggers/ColliderEnterDoSomeThing.h"
#include "gameplay/triggers/PublickOnTriggerEven.h"
#include "gameplay/triggers/TriggerDoSomeThing.h"
#include "gameplay/triggers/VisibleDoSomeThing.h"
#include "gameplay/triggers/VisibleRange.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

class TriggerTest : public RelayFixture {};

// Checks tag filter, collider kind and no_enabled together, through the number of events raised
// and the state the area's own collider is left in.
TEST_F(TriggerTest, TriggerDoSomeThingFiresForItsTagAndByDefaultOnlyOnce) {
  struct Case {
    const char* what;
    ColliderTagFilter filter;
    const char* bodyTag;
    bool noEnabled;
    ColliderKind kind;
    int events;
    bool colliderOnAfter;
  };
  const Case cases[] = {
      {"another tag is ignored", ColliderTagFilter::Ship, "Water", false, ColliderKind::Box, 0, true},
      {"its tag fires once and switches the box off", ColliderTagFilter::Ship, "Ship", false, ColliderKind::Box, 1, false},
      {"no_enabled fires on every entry", ColliderTagFilter::Ship, "Ship", true, ColliderKind::Box, 2, true},
      {"the polygon kind switches the polygon off", ColliderTagFilter::Water, "Water", false, ColliderKind::Polygon, 1, false},
      {"AnNiu by its name", ColliderTagFilter::AnNiu, "AnNiu", false, ColliderKind::Box, 1, false},
  };
  // Each case gets its own place 10 units further along, because areas and bodies of earlier cases
  // are left in the scene and must not touch later ones.
  float x = 0;
  for (const auto& c : cases) {
    GameObject* area = GameObject::Create(c.what);
    area->GetTransform()->SetPosition({x, 0, 0});
    // Held as the base type so that the checks below work for both kinds. Each area has just the
    // one collider, the one its `colliderType` names.
    engine::Collider2D* own = nullptr;
    if (c.kind == ColliderKind::Polygon) own = area->AddComponent<engine::PolygonCollider2D>();
    else own = area->AddComponent<engine::BoxCollider2D>();
    own->SetIsTrigger(true);
    auto* trigger = area->AddComponent<TriggerDoSomeThing>();
    trigger->m_Tag = c.filter;
    trigger->no_enabled = c.noEnabled;
    trigger->colliderType = c.kind;
    int events = 0;
    trigger->m_event.AddListener([&events] { ++events; });
    // Two bodies, one after the other, fall through it.
    MakeBody("First", {x, 1.5f}, c.bodyTag);
    // Starts 3.5 units above the first body, so it arrives later, when the first entry has already
    // switched the collider off. With no_enabled set the collider stays on and this body raises
    // the second event.
    MakeBody("Second", {x, 5}, c.bodyTag);
    StepSeconds(2);
    EXPECT_EQ(events, c.events) << c.what;
    EXPECT_EQ(own->Enabled(), c.colliderOnAfter) << c.what;
    x += 10;
  }
}

TEST_F(TriggerTest, ColliderEnterDoSomeThingFiresOnceForTheBodysTag) {
  struct Case {
    const char* what;
    const char* bodyTag;
    int events;
    bool floorOnAfter;
  };
  const Case cases[] = {{"a bouncing boat fires once", "Ship", 1, false}, {"a bouncing stone never", "ShiTou", 0, true}};
  // High bounciness sends the stone back to the floor more than once, so its expected count of 0
  // covers repeated contacts and not just a single landing.
  auto bouncy = std::make_shared<engine::PhysicsMaterial2D>();
  bouncy->bounciness = 0.9f;
  float x = 0;
  for (const auto& c : cases) {
    GameObject* floor = MakeArea(std::string("Floor ") + c.bodyTag, {x, -2}, {4, 1}, true);
    auto* hit = floor->AddComponent<ColliderEnterDoSomeThing>();
    hit->m_Tag = ColliderTagFilter::Ship;
    int events = 0;
    hit->m_event.AddListener([&events] { ++events; });
    // The tag sits on the body's object; the collider is on an untagged child.
    GameObject* boat = GameObject::Create("Boat");
    boat->SetTag(c.bodyTag);
    boat->GetTransform()->SetPosition({x, 1, 0});
    boat->AddComponent<engine::Rigidbody2D>();
    // The hull has no Rigidbody2D of its own, so its collider belongs to the boat's body. If the
    // tag were read from the collider's object instead of the body's, the boat case would count 0
    // events.
    GameObject* hull = GameObject::Create("Hull", boat->GetTransform());
    auto* hullBox = hull->AddComponent<engine::BoxCollider2D>();
    hullBox->SetSize({0.5f, 0.5f});
    hullBox->SetSharedMaterial(bouncy);
    StepSeconds(4);
    EXPECT_EQ(events, c.events) << c.what;
    EXPECT_EQ(floor->GetComponent<engine::BoxCollider2D>()->Enabled(), c.floorOnAfter) << c.what;
    x += 10;
  }
}

TEST_F(TriggerTest, PublickOnTriggerEvenFiresPerChuFaEntryAfterADelayAndDeactivates) {
  // The gate covers -2 to 2 on both axes, so all three bodies start inside it, and without gravity
  // they stay there.
  GameObject* area = MakeArea("Gate", {0, 0}, {4, 4});
  auto* gate = area->AddComponent<PublickOnTriggerEven>();
  int events = 0;
  gate->m_event.AddListener([&events] { ++events; });
  // Two ChuFa bodies inside at once, and one that does not count.
  MakeBody("A", {-1, 0}, "ChuFa")->SetGravityScale(0);
  MakeBody("B", {1, 0}, "ChuFa")->SetGravityScale(0);
  MakeBody("C", {0, 1}, "Ship")->SetGravityScale(0);
  // Two frames are enough to register the contacts but not to use up the delay, so the gate must
  // still be active and silent.
  Step(2);
  EXPECT_EQ(events, 0) << "nothing before the delay";
  EXPECT_TRUE(area->ActiveSelf());
  StepSeconds(0.2);
  // One event per ChuFa body: both pending calls have to run even though the gate ends up
  // inactive. The Ship body adds nothing.
  EXPECT_EQ(events, 2);
  EXPECT_FALSE(area->ActiveSelf());
}

TEST_F(TriggerTest, VisibleDoSomeThingFiresOnEveryReturnInLoopAndOnceInOnce) {
  struct Case { VisibleMode mode; int events; bool alive; };
  // The marker comes into view twice. Loop and YoYo both fire each time; Once fires the first time
  // and its object is then destroyed, which leaves nothing to fire on the second pass.
  const Case cases[] = {{VisibleMode::Loop, 2, true}, {VisibleMode::YoYo, 2, true}, {VisibleMode::Once, 1, false}};
  MakeMainCamera();
  for (const auto& c : cases) {
    GameObject* go = GameObject::Create("Marker");
    go->GetTransform()->SetPosition(kOutOfView);
    AddSprite(go);
    auto* v = go->AddComponent<VisibleDoSomeThing>();
    v->tyep = c.mode;
    int events = 0;
    v->stageEvent_Visible.AddListener([&events] { ++events; });
    // Becomes empty when the object is destroyed. In Once mode that happens partway through the
    // passes, so the steps below ask this reference each time and no longer use `go`.
    engine::Ref<GameObject> alive(go);
    for (int pass = 0; pass < 2; ++pass) {
      if (GameObject* g = alive.Get()) g->GetTransform()->SetPosition(kInView);
      Step(2);
      if (GameObject* g = alive.Get()) g->GetTransform()->SetPosition(kOutOfView);
      Step(2);
    }
    EXPECT_EQ(events, c.events) << static_cast<int>(c.mode);
    EXPECT_EQ(static_cast<bool>(alive), c.alive) << static_cast<int>(c.mode);
    // Removes a surviving marker immediately, so the next mode starts with its own marker only.
    if (GameObject* g = alive.Get()) engine::DestroyImmediate(g);
  }
}

TEST_F(TriggerTest, VisibleRangeSwitchesItsTargetWithItsRendererAndSharesOneRoot) {
  MakeMainCamera();
  GameObject* tower = GameObject::Create("Tower");
  tower->GetTransform()->SetPosition({100, 0, 0});
  // No target is set on this proxy, so it takes its parent, the tower. It also has to leave the
  // tower for the shared root: as a child it would be switched off along with its target, and its
  // renderer could not come back into view to switch the tower on again.
  GameObject* proxy = GameObject::Create("Range", tower->GetTransform());
  AddSprite(proxy);
  proxy->AddComponent<VisibleRange>();
  // A second proxy with a target set by the designer.
  GameObject* door = GameObject::Create("Door");
  GameObject* proxy2 = GameObject::Create("Range2");
  proxy2->GetTransform()->SetPosition({0, 0, 0});
  AddSprite(proxy2);
  // The target is set after the component is added but before the first frame, and an explicit
  // target is used instead of a parent.
  proxy2->AddComponent<VisibleRange>()->_Target = door;

  Step();
  EXPECT_FALSE(tower->ActiveSelf()) << "out of view at start: switched off at once";
  EXPECT_EQ(proxy->Name(), "( -  - )   Range");
  ASSERT_NE(proxy->GetTransform()->Parent(), nullptr);
  EXPECT_EQ(proxy->GetTransform()->Parent()->GetGameObject()->Name(), "Visible Root");
  EXPECT_EQ(proxy2->GetTransform()->Parent(), proxy->GetTransform()->Parent());
  // The move to the root must keep the world position, since the place of the proxy decides when
  // its target is switched on.
  EXPECT_NEAR(proxy->GetTransform()->Position().x, 100, 1e-4f) << "the proxy keeps its place";

  Step();
  EXPECT_TRUE(door->ActiveSelf());
  EXPECT_EQ(proxy2->Name(), "( 0 0 )   Range2");

  // Only the proxy moves; the tower stays at x = 100. The tower comes on because the proxy's
  // renderer is in view, whatever its own position.
  proxy->GetTransform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_TRUE(tower->ActiveSelf());
  EXPECT_EQ(proxy->Name(), "( 0 0 )   Range");
  proxy->GetTransform()->SetPosition({100, 0, 0});
  Step();
  EXPECT_FALSE(tower->ActiveSelf());
  // The visibility mark is replaced at each change, not put in front of the previous one, so the
  // name returns to exactly its earlier form.
  EXPECT_EQ(proxy->Name(), "( -  - )   Range");
}

TEST_F(TriggerTest, VisibleRootIsMadeAgainInTheNextScene) {
  MakeMainCamera();
  GameObject* proxy = GameObject::Create("Range");
  AddSprite(proxy);
  proxy->AddComponent<VisibleRange>();
  Step();
  engine::Ref<engine::Transform> first = VisibleRange::VisibleRoot;
  ASSERT_TRUE(first);
  // Destroying the root, with the proxy beneath it, plays the part of a scene being unloaded.
  engine::DestroyImmediate(first->GetGameObject());
  // VisibleRoot is static and outlasts the object, but it reads as empty once the object is gone.
  // That is what lets the next VisibleRange make a new root instead of using the dead one.
  EXPECT_FALSE(VisibleRange::VisibleRoot);
  GameObject* next = GameObject::Create("Range B");
  AddSprite(next);
  next->AddComponent<VisibleRange>();
  Step();
  ASSERT_TRUE(VisibleRange::VisibleRoot);
  EXPECT_EQ(next->GetTransform()->Parent(), VisibleRange::VisibleRoot.Get());
}

TEST_F(TriggerTest, AddTorqueTurnsItsBodyEveryFrameAndZeroLeavesItAlone) {
  struct Case { float force; bool turns; };
  const Case cases[] = {{0, false}, {2, true}, {-2, true}};
  float x = 0;
  for (const auto& c : cases) {
    engine::Rigidbody2D* wheel = MakeBody("Wheel", {x, 0}, "Untagged");
    // Without gravity the wheel stays in place, so the torque is the one thing here that can turn
    // it.
    wheel->SetGravityScale(0);
    // The component sits on an object of its own, which shows that it drives the body it is given
    // and not one on its own object.
    auto* spin = GameObject::Create("Spinner")->AddComponent<AddTorque>();
    spin->rigidbody2 = wheel;
    spin->force = c.force;
    StepSeconds(0.5);
    // The product is positive only if the wheel turns the way the force points: with force -2 the
    // angular velocity must be negative too. With force 0 the product would be 0, so that case is
    // compared with 0 directly.
    if (c.turns) EXPECT_GT(wheel->AngularVelocity() * c.force, 0) << c.force;
    else EXPECT_FLOAT_EQ(wheel->AngularVelocity(), 0);
    x += 5;
  }
}

TEST_F(TriggerTest, OnColliderTweenSharkBouncesAndRoarsForThePlayerOnly) {
  struct Case { const char* tag; bool reacts; };
  const Case cases[] = {{"Ship", false}, {"Player", true}};
  float x = 0;
  for (const auto& c : cases) {
    GameObject* dino = MakeArea(std::string("Dino ") + c.tag, {x, 0});
    dino->AddComponent<OnColliderTweenShark>();
    MakeBody("Visitor", {x, 1.5f}, c.tag);
    bool bounced = false;
    // Looks after every frame and stops at the first sign of a bounce, as a bounce could be over
    // by the end of one long wait. For the Ship tag all 40 frames must pass without one.
    for (int i = 0; i < 40 && !bounced; ++i) {
      Step();
      bounced = App::GetMgrTool()->IsBouncing(dino);
    }
    EXPECT_EQ(bounced, c.reacts) << c.tag;
    x += 10;
  }
  EXPECT_NE(App::GetMgrAudio()->GetSource("dino_meet"), nullptr);
}

TEST_F(TriggerTest, AutoAnimatorEnableRunsTheAnimatorOnlyInView) {
  MakeMainCamera();
  GameObject* bird = GameObject::Create("Bird");
  bird->GetTransform()->SetPosition(kOutOfView);
  AddSprite(bird);
  auto* animator = bird->AddComponent<engine::Animator>();
  bird->AddComponent<AutoAnimatorEnable>();
  // The bird has never been in view at this point, so the animator must be off from the start and
  // not only after a first disappearance.
  Step(2);
  EXPECT_FALSE(animator->Enabled());
  bird->GetTransform()->SetPosition(kInView);
  Step();
  EXPECT_TRUE(animator->Enabled());
  bird->GetTransform()->SetPosition(kOutOfView);
  Step();
  EXPECT_FALSE(animator->Enabled());
}

}  // namespace
}  // namespace game::test
