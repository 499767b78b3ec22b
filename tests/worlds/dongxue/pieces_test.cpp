// The sea-cave set pieces: a treasure's flight and hop, a block that falls once, the underwater
// passage's sounds, breath and drive, and the splash trigger's reactions by tag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DongXueFixture.h"
#include "core/SceneObjectPool.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/water/WaterSurface.h"
#include "worlds/dongxue/HaiShangDongXueDiaoLuo.h"
#include "worlds/dongxue/HaiShangDongXueLeaveWater.h"
#include "worlds/dongxue/ShuiXiaPengZhuang_DongXue.h"

namespace game {

// A water surface that records its ripples.
class DongXueRipples : public WaterSurface {
  ENGINE_COMPONENT(DongXueRipples, WaterSurface)
 public:
  // Nothing is reflected: the fields below are plain test state that the tests read directly from
  // the object.
  static void Reflect(engine::TypeBuilder<DongXueRipples>&) {}
  // The override keeps the arguments of the latest call and counts the calls. It doesn't call the
  // base, so a ripple leaves no trace except in these fields.
  void Ripple(engine::Vector3 at, float w, float strength, bool fx) override {
    ++ripples;
    last = at;
    width = w;
    hight = strength;
    effects = fx;
  }
  int ripples = 0;
  engine::Vector3 last;
  float width = 0, hight = 0;
  // Starts true, so a test that expects false passes only after a ripple with its effects switched
  // off was recorded.
  bool effects = true;
};
ENGINE_REGISTER_COMPONENT(DongXueRipples)

namespace test {
namespace {

using engine::GameObject;
using CarState = Ship::CarState;

TEST_F(DongXueTest, ATreasureLetsGoOfItsRopeHopsAndFliesIntoTheBoatOnce) {
  // With a 2 s flight the checks below fall at about 1 s (top of the hop, y = 1.5), 1.9 s (still
  // flying) and 2.1 s (arrived).
  HaiShangDongXueShouJi* t = Treasure("ShouJi", {10, 14, 0}, 2);
  // The treasure destroys itself on arrival. The Ref then tests false, while the raw pointer t
  // must not be used any more.
  engine::Ref<HaiShangDongXueShouJi> alive(t);
  // go2 is a child of the treasure, so its local y shows the hop alone, without the movement of
  // the flight.
  engine::Transform* hop = t->go2->GetTransform();
  Step();
  t->Collect();
  t->Collect();  // a repeated stage end
  EXPECT_TRUE(log_->Contains("Collect again"));
  EXPECT_FALSE(t->lineRenderer_BaoXian->Enabled()) << "the rope is let go";
  EXPECT_FALSE(t->tweenPosition->Enabled()) << "it stops swinging";
  EXPECT_EQ(t->GetTransform()->Parent(), slot_->GetTransform()) << "it belongs to the boat's slot now";
  // The swing had one step to move the treasure before Collect, hence the tolerance of 0.3 around
  // x = 10.
  EXPECT_NEAR(t->GetTransform()->Position().x, 10, 0.3f) << "keeping its place to start with";
  StepGame(1);
  EXPECT_NEAR(hop->LocalPosition().y, 1.5f, 0.1f) << "the hop's top at half the flight";
  StepGame(0.9);
  EXPECT_TRUE(alive) << "still on its way";
  EXPECT_EQ(OneShots("item_collect"), 0);
  StepGame(0.2);
  EXPECT_FALSE(alive) << "gone on arrival";
  EXPECT_EQ(OneShots("item_collect"), 1) << "one collect effect";
}

TEST_F(DongXueTest, ATreasureTooSlowForItsStageIsCappedAndOneWithoutItsSlotIsCollectedWhereItHangs) {
  HaiShangDongXueShouJi* slow = Treasure("Slow", {10, 14, 0}, 9);
  engine::Ref<HaiShangDongXueShouJi> a(slow);
  slow->Collect();
  EXPECT_TRUE(log_->Contains("outlasts its stage"));
  // The asked flight of 9 s would still be under way here, so a treasure that is gone proves the
  // cap was used instead.
  StepGame(HaiShangDongXueShouJi::kMaxFlight + 0.1);
  EXPECT_FALSE(a) << "arrived within the cap";

  HaiShangDongXueShouJi* lost = Treasure("Lost", {12, 14, 0}, 1);
  // Cleared after Treasure() has wired it, so the slot is the one thing this treasure lacks. With
  // nowhere to fly it must be gone after a single step, although its flight is set to 1 s.
  lost->parent = {};
  engine::Ref<HaiShangDongXueShouJi> b(lost);
  lost->Collect();
  Step();
  EXPECT_FALSE(b);
  EXPECT_TRUE(log_->Contains("parent is not set"));
}

TEST_F(DongXueTest, ABlockFallsOnceWithOneBodyOfMassThirtyWhateverColliderItHas) {
  struct Case {
    const char* name;
    bool polygon, edge;
  };
  // The four rows cover both colliders, one of each kind and none, because Drop must cope with a
  // collider field that was left unset.
  for (const Case& c : {Case{"both", true, true}, Case{"polygon only", true, false}, Case{"edge only", false, true},
                        Case{"neither", false, false}}) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::Create("DiaoLuo");
    go->GetTransform()->SetPosition({10, 14, 0});
    auto* block = go->AddComponent<HaiShangDongXueDiaoLuo>();
    engine::PolygonCollider2D* poly = nullptr;
    engine::EdgeCollider2D* edge = nullptr;
    if (c.polygon) {
      poly = go->AddComponent<engine::PolygonCollider2D>();
      // The polygon starts disabled and the edge enabled. Drop swaps the two, and the checks below
      // read that swap.
      poly->SetEnabled(false);
      block->m_polygonCollider2D = poly;
    }
    if (c.edge) block->m_edgeCollider2D = edge = go->AddComponent<engine::EdgeCollider2D>();
    Step();
    EXPECT_EQ(go->GetComponent<engine::Rigidbody2D>(), nullptr) << "it hangs with no body";
    block->Drop();
    block->Drop();  // two stages' ends, or one end twice
    // Counting the components catches a second Drop that adds a body of its own: the size would be
    // 2.
    EXPECT_EQ(go->GetComponents<engine::Rigidbody2D>().size(), 1u);
    auto* body = go->GetComponent<engine::Rigidbody2D>();
    EXPECT_FLOAT_EQ(body->Mass(), 30);
    if (poly) EXPECT_TRUE(poly->Enabled());
    if (edge) EXPECT_FALSE(edge->Enabled());
    StepGame(0.5);
    // The block started at y = 14, so it has to fall more than 1 unit within the half second.
    EXPECT_LT(go->GetTransform()->Position().y, 13) << "it falls";
    engine::Destroy(go);
    Step();
  }
}

// Adds the passage to the rig. MakePassage is a separate call rather than part of SetUp, because
// the loop test builds a new passage for each dive time.
class PassageTest : public DongXueTest {
 protected:
  // A passage over its own recording water, with the boat the player's.
  void MakePassage() {
    water_ = GameObject::Create("Water")->AddComponent<DongXueRipples>();
    GameObject* go = GameObject::Create("LeaveWater");
    passage_ = go->AddComponent<HaiShangDongXueLeaveWater>();
    passage_->waterSurface = water_;
    // These two values come back in the ripple at the surface, where the loop test compares them
    // with what the water recorded.
    passage_->width = 1.5f;
    passage_->hight = -4;
    passage_->captainScript = captain_;
    passage_->ship = engine::Ref<Ship>(ship_);
    GameObject* spray = GameObject::Create("ChuiShui", go->GetTransform());
    passage_->ChuiShui = spray->AddComponent<engine::ParticleSystem>();
    // The spray starts inactive, so a later ActiveSelf shows that the passage itself switched it
    // on.
    spray->SetActive(false);
    // Control with the player and a coasting boat are the opposite of what OnStartMove sets, so
    // both changes can be seen.
    ship_->SetUserControl(true);
    ship_->SetCarState(CarState::Inertia);
  }
  DongXueRipples* water_ = nullptr;
  HaiShangDongXueLeaveWater* passage_ = nullptr;
};

TEST_F(PassageTest, TheLoopPlaysHalfASecondIntoTheDiveAndStopsAtTheSurfaceHoweverSoonItComes) {
  // Seconds between the dive and the surfacing: before, at and well after the loop's start.
  for (double under : {0.1, 0.3, 0.5, 0.6, 2.0}) {
    SCOPED_TRACE("surfacing " + std::to_string(under) + " s after the dive");
    MakePassage();
    passage_->OnStartMove();
    EXPECT_FALSE(ship_->IsUserControl());
    EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight) << "it drives on by itself";
    passage_->StartLeave();
    EXPECT_TRUE(Playing("water_entry"));
    EXPECT_TRUE(HoldingBreath()) << "the captain holds his breath at the dive";
    StepGame(under);
    // The margin of 0.02 s keeps the check away from the very frame in which the loop starts.
    // Shorter dives claim nothing here; the last check of the pass covers them.
    if (under > HaiShangDongXueLeaveWater::kLoopAfter + 0.02) EXPECT_TRUE(Playing("underwater_loop"));
    passage_->EndLeave();
    EXPECT_TRUE(Playing("water_leave_out"));
    EXPECT_TRUE(ship_->IsUserControl()) << "control is back at the surface";
    EXPECT_EQ(water_->ripples, 1);
    EXPECT_FLOAT_EQ(water_->width, 1.5f);
    EXPECT_FLOAT_EQ(water_->hight, -4);
    EXPECT_FALSE(water_->effects);
    // The times since EndLeave add up to 0.05 s (breath held), 0.15 s (breathing, no spray yet)
    // and 0.25 s (spray on), so they lie on both sides of the steps at 0.1 s and 0.2 s.
    StepGame(0.05);
    EXPECT_TRUE(HoldingBreath()) << "still holding for a tenth of a second";
    StepGame(0.1);
    EXPECT_FALSE(HoldingBreath());
    EXPECT_FALSE(passage_->ChuiShui->GetGameObject()->ActiveSelf());
    StepGame(0.1);
    EXPECT_TRUE(passage_->ChuiShui->GetGameObject()->ActiveSelf()) << "the spray 0.2 s after the surfacing";
    // Waits long enough for a loop that was still pending at the surfacing to betray itself. After
    // a dive of 0.1 s it would be due about 0.4 s later.
    StepGame(3);
    EXPECT_FALSE(Playing("underwater_loop")) << "no loop outlives the passage";
    // The next pass builds its own passage and water and overwrites both pointers, so the old
    // objects have to go first.
    engine::Destroy(passage_->GetGameObject());
    engine::Destroy(water_->GetGameObject());
    Step();
  }
}

TEST_F(PassageTest, TheBoatKeepsDrivingUnderTheRoofUntilItSurfacesAndCoastsFromThere) {
  MakePassage();
  passage_->OnStartMove();
  passage_->StartLeave();
  const float x0 = ship_->GetTransform()->Position().x;
  StepGame(3);
  EXPECT_EQ(ship_->GetCarState(), CarState::MoveRight) << "still driven, not left to coast";
  EXPECT_FALSE(ship_->IsUserControl());
  // More than 3 units in 3 s means that the boat averaged over 1 unit per second, which rules out
  // one that merely drifts to a halt.
  EXPECT_GT(ship_->GetTransform()->Position().x, x0 + 3) << "it kept moving under water";
  passage_->EndLeave();
  EXPECT_EQ(ship_->GetCarState(), CarState::Inertia);
  EXPECT_TRUE(ship_->IsUserControl());
  // A late trigger call after the surfacing takes nothing away again.
  passage_->StartLeave();
  // At the start of a passage this call takes the control away. Once EndLeave has run it must be
  // ignored, or the player would lose the boat with no surfacing left to return it.
  passage_->OnStartMove();
  EXPECT_TRUE(ship_->IsUserControl());
}

TEST_F(DongXueTest, TheSplashTriggerSplashesStonesAndStruckPiecesEachWithItsSoundAndNothingElse) {
  auto* water = GameObject::Create("Water")->AddComponent<DongXueRipples>();
  GameObject* go = GameObject::Create("ShuiXiaPengZhuang_DongXue");
  go->GetTransform()->SetPosition({10, 5.8f, 0});
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  // Centred at (10, 5.8), the trigger spans x from -5 to 25 and y from 5.3 to 6.3.
  box->SetSize({30, 1});
  box->SetIsTrigger(true);
  auto* splash = go->AddComponent<ShuiXiaPengZhuang_DongXue>();
  splash->waterSurface = water;
  splash->hight = -3;
  splash->width = 1;
  struct Case {
    const char* tag;
    const char* sound;  // a prefix; nullptr: no splash at all
  };
  // "hitobj2" begins with "hitobj", so its row shows that the tag has to match as a whole.
  const std::vector<Case> cases = {{"ShiTou", "stone_fall_water"}, {"hitobj", "laser_cannon_fall_water"},
                                   {"hitobj2", nullptr}, {"Untagged", nullptr}, {"Ship", nullptr}};
  float x = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    // Both counts run on over the cases, so each case compares against its own starting values.
    const int before = water->ripples;
    const int splashes = Spawned("lizidiaoluo");
    GameObject* probe = GameObject::Create(std::string("Probe ") + c.tag);
    probe->SetTag(c.tag);
    probe->GetTransform()->SetPosition({x, 8, 0});
    // The probes fall at x = 5, 9, 13, 17 and 21, all within the trigger's width.
    x += 4;
    auto* body = probe->AddComponent<engine::Rigidbody2D>();
    probe->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    // The probe's lower edge starts at 7.7 and has 1.4 units to go to the trigger's top at 6.3. At
    // 6 units per second that takes about 0.23 s, well within the 0.6 s stepped below.
    body->SetVelocity({0, -6});
    StepGame(0.6);
    if (c.sound) {
      EXPECT_EQ(water->ripples, before + 1) << "one ripple";
      EXPECT_FALSE(water->effects);
      EXPECT_EQ(Spawned("lizidiaoluo"), splashes + 1) << "a pooled splash";
      // Copied into a string so that == compares the text; on two char pointers it would compare
      // addresses.
      const std::string s = c.sound;
      if (s == "stone_fall_water") EXPECT_TRUE(Playing("stone_fall_water"));
      else EXPECT_TRUE(Playing("laser_cannon_fall_water1") || Playing("laser_cannon_fall_water2"));
      EXPECT_FALSE(Playing("laser_cannon_fall_water3")) << "only 1 or 2";
    } else {
      EXPECT_EQ(water->ripples, before) << "no splash";
    }
    engine::Destroy(probe);
    Step();
  }
}

}  // namespace
}  // namespace test
}  // namespace game
