// Contact and visibility relays: get-or-add, handler order, the six contact lists, dead subscribers,
// and the visibility relay switched off at quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RelayFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "gameplay/relays/VisibleEvent.h"

namespace game::test {

// Records what reaches it, in one list shared by every listener so that order shows.
class RelayListener : public engine::Behaviour {
  ENGINE_COMPONENT(RelayListener, engine::Behaviour)
 public:
  // A function-local static, so the list outlives a single test; RelayTest::SetUp has to empty it
  // or entries would leak into the next one.
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
  // Entries read like "Stage trigger Door by Boat" and the tests compare them as exact text, so a
  // change of wording here must be repeated in the expectations. A null collider is written as
  // "?".
  void OnTrigger(engine::GameObject* owner, engine::Collider2D* other) {
    Calls().push_back(Name() + " trigger " + owner->Name() + " by " + (other ? other->Name() : "?"));
  }
  // Stays are counted per listener instead of logged, because they repeat while contact lasts and
  // would swamp the lists that tests compare whole. Trigger and collision stays share the one
  // counter.
  void OnTriggerStayed(engine::GameObject*, engine::Collider2D*) { ++stays; }
  void OnTriggerLeft(engine::GameObject* owner, engine::Collider2D*) { Calls().push_back(Name() + " left " + owner->Name()); }
  void OnCollide(engine::GameObject* owner, const engine::Collision2D& c) {
    Calls().push_back(Name() + " collide " + owner->Name() + " by " + (c.Collider() ? c.Collider()->Name() : "?"));
  }
  void OnCollideStayed(engine::GameObject*, const engine::Collision2D&) { ++stays; }
  void OnCollideLeft(engine::GameObject* owner, const engine::Collision2D&) { Calls().push_back(Name() + " parted " + owner->Name()); }
  void OnShown() { Calls().push_back(Name() + " shown"); }
  void OnHidden() { Calls().push_back(Name() + " hidden"); }
  int stays = 0;
};
ENGINE_REGISTER_COMPONENT(RelayListener)

namespace {

using engine::GameObject;

class RelayTest : public RelayFixture {
 protected:
  // The base fixture is set up first, then the shared list is emptied, so anything recorded by an
  // earlier test is gone before this one starts.
  void SetUp() override {
    RelayFixture::SetUp();
    RelayListener::Calls().clear();
  }
  RelayListener* MakeListener(const std::string& name) { return GameObject::Create(name)->AddComponent<RelayListener>(); }
  // Counts exact matches; each comparison adds 0 or 1.
  size_t CountCalls(const std::string& call) {
    size_t n = 0;
    for (auto& c : RelayListener::Calls()) n += c == call;
    return n;
  }
};

TEST_F(RelayTest, GetReturnsTheSameRelayAndEveryAdditionIsRaised) {
  GameObject* door = MakeArea("Door", {0, 0});
  Collider2DEvent* first = Collider2DEvent::Get(door);
  Collider2DEvent* second = Collider2DEvent::Get(door);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(door->GetComponents<Collider2DEvent>().size(), 1u);
  RelayListener* stage = MakeListener("Stage");
  // The same listener and method go in twice, once through each pointer. Additions are not merged,
  // so the single entry of the boat is expected to produce two calls.
  first->Event_TriggerEnter2D.Add(stage, &RelayListener::OnTrigger);
  second->Event_TriggerEnter2D.Add(stage, &RelayListener::OnTrigger);
  // The body's lower edge starts at y = 1.25 and the door's top is at y = 1, so it begins outside
  // and has to fall in, which gives a real enter message.
  MakeBody("Boat", {0, 1.5f}, "Ship");
  StepSeconds(1);
  EXPECT_EQ(CountCalls("Stage trigger Door by Boat"), 2u);
  EXPECT_EQ(Collider2DEvent::Get(nullptr), nullptr);
}

TEST_F(RelayTest, HandlersRunInTheOrderTheyWereAddedWithTheSameOwnerAndContact) {
  GameObject* door = MakeArea("Door", {0, 0});
  RelayListener* a = MakeListener("A");
  RelayListener* b = MakeListener("B");
  Collider2DEvent* relay = Collider2DEvent::Get(door);
  // B is added before A, the reverse of the order they were created in and of their names, so only
  // the order of addition can give the expected list.
  relay->Event_TriggerEnter2D.Add(b, &RelayListener::OnTrigger);
  relay->Event_TriggerEnter2D.Add(a, &RelayListener::OnTrigger);
  MakeBody("Boat", {0, 1.5f}, "Ship");
  StepSeconds(0.5);
  // Comparing the whole list also rules out a repeated or extra call.
  EXPECT_EQ(RelayListener::Calls(), (std::vector<std::string>{"B trigger Door by Boat", "A trigger Door by Boat"}));
}

TEST_F(RelayTest, AllSixContactMessagesAreRelayed) {
  // The zone covers y -0.5 to 0.5 and the floor's top is at -3.5. The crate is therefore clear of
  // the zone before it lands, and the trigger exit does not depend on the floor.
  GameObject* zone = MakeArea("Zone", {0, 0}, {2, 1});
  GameObject* floor = MakeArea("Floor", {0, -4}, {10, 1}, true);
  RelayListener* l = MakeListener("L");
  Collider2DEvent* zoneRelay = Collider2DEvent::Get(zone);
  zoneRelay->Event_TriggerEnter2D.Add(l, &RelayListener::OnTrigger);
  zoneRelay->Event_TriggerStay2D.Add(l, &RelayListener::OnTriggerStayed);
  zoneRelay->Event_TriggerExit2D.Add(l, &RelayListener::OnTriggerLeft);
  Collider2DEvent* floorRelay = Collider2DEvent::Get(floor);
  floorRelay->Event_ColliderEnter2D.Add(l, &RelayListener::OnCollide);
  floorRelay->Event_ColliderStay2D.Add(l, &RelayListener::OnCollideStayed);
  floorRelay->Event_ColliderExit2D.Add(l, &RelayListener::OnCollideLeft);
  // The crate falls through the zone and lands on the floor.
  MakeBody("Crate", {0, 1.5f}, "Untagged");
  StepSeconds(2);
  EXPECT_EQ(CountCalls("L trigger Zone by Crate"), 1u);
  EXPECT_EQ(CountCalls("L left Zone"), 1u);
  EXPECT_EQ(CountCalls("L collide Floor by Crate"), 1u);
  // The total mixes trigger and collision stays, so it shows that stays arrive but not how they
  // divide between zone and floor.
  EXPECT_GT(l->stays, 3);
  // Switching the collider off ends the contact, and the exit message must arrive during this very
  // call: no frame is stepped before the next check.
  floor->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(CountCalls("L parted Floor"), 1u);
}

TEST_F(RelayTest, ARelayWithoutSubscribersTakesContactsQuietly) {
  GameObject* zone = MakeArea("Zone", {0, 0});
  // Called for its side effect: it puts a relay with empty handler lists on the zone.
  Collider2DEvent::Get(zone);
  MakeBody("Crate", {0, 1.5f}, "Untagged");
  StepSeconds(1);
  EXPECT_TRUE(RelayListener::Calls().empty());
  EXPECT_EQ(log_->Count(engine::LogType::Error), 0u);
}

TEST_F(RelayTest, ADestroyedSubscriberIsSkippedAndDropped) {
  GameObject* zone = MakeArea("Zone", {0, 0}, {2, 1});
  RelayListener* gone = MakeListener("Gone");
  RelayListener* kept = MakeListener("Kept");
  Collider2DEvent* relay = Collider2DEvent::Get(zone);
  relay->Event_TriggerEnter2D.Add(gone, &RelayListener::OnTrigger);
  relay->Event_TriggerEnter2D.Add(kept, &RelayListener::OnTrigger);
  // Destroyed at once, after subscribing and before any contact, so the relay still has an entry
  // for it when the crate arrives. The entry must neither be called nor keep Kept from being
  // called.
  engine::DestroyImmediate(gone->GetGameObject());
  MakeBody("Crate", {0, 1.5f}, "Untagged");
  StepSeconds(1);
  EXPECT_EQ(RelayListener::Calls(), (std::vector<std::string>{"Kept trigger Zone by Crate"}));
  // Two were added; by now the dead entry has been removed, not merely passed over.
  EXPECT_EQ(relay->Event_TriggerEnter2D.Count(), 1u);
}

TEST_F(RelayTest, VisibleEventFollowsTheRendererAndFallsSilentAtQuit) {
  MakeMainCamera();
  GameObject* sign = GameObject::Create("Sign");
  // Starts outside the view so that the first appearance comes from the move below. The expected
  // list begins with "L shown", so starting out of sight must not raise a hidden message of its
  // own.
  sign->GetTransform()->SetPosition(kOutOfView);
  AddSprite(sign);
  RelayListener* l = MakeListener("L");
  VisibleEvent* relay = VisibleEvent::Get(sign);
  EXPECT_EQ(VisibleEvent::Get(sign), relay);
  relay->Event_BecameVisible.Add(l, &RelayListener::OnShown);
  relay->Event_BecameInvisible.Add(l, &RelayListener::OnHidden);
  Step(2);
  sign->GetTransform()->SetPosition(kInView);
  Step(2);
  sign->GetTransform()->SetPosition(kOutOfView);
  Step(2);
  EXPECT_EQ(RelayListener::Calls(), (std::vector<std::string>{"L shown", "L hidden"}));

  // After the quit notice the relay is disabled. The same trip into view and back would otherwise
  // add two more entries, so the list must stay at 2.
  E().NotifyQuit();
  EXPECT_FALSE(relay->Enabled());
  sign->GetTransform()->SetPosition(kInView);
  Step(2);
  sign->GetTransform()->SetPosition(kOutOfView);
  Step(2);
  EXPECT_EQ(RelayListener::Calls().size(), 2u);
}

}  // namespace
}  // namespace game::test
