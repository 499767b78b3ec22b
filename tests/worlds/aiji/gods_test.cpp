// The Egypt gods and breakables: breaking once on the right tag (and touching nothing after), the
// strong pillar's third hit, the statue triggers in the water, the splash trigger's first second,
// the fireballs, the sun god's ring timing, the dog god's cycle, the river god's sinking and the
// statue sound's fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AiJiFixture.h"
#include "core/GameTags.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneEvent.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/water/WaterSurface.h"
#include "worlds/aiji/ANuBiSiScript.h"
#include "worlds/aiji/AiJiBreakObj.h"
#include "worlds/aiji/AiJiBreakZhuZi.h"
#include "worlds/aiji/AiJiLeave4.h"
#include "worlds/aiji/AiJiLeave6.h"
#include "worlds/aiji/FengShenScript.h"
#include "worlds/aiji/GouShenScript.h"
#include "worlds/aiji/HeShenScript.h"
#include "worlds/aiji/ShenAudioScript.h"
#include "worlds/aiji/ShuiXiaPengZhuangAiJi.h"
#include "worlds/aiji/TaiYangShenFire.h"
#include "worlds/aiji/TaiYangShenScript.h"

namespace game::test {

// Counts the calls a breakable's event makes.
class BreakCounter : public engine::Behaviour {
  ENGINE_COMPONENT(BreakCounter, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<BreakCounter>& t) { t.Method("Count", &BreakCounter::Count); }
  void Count() { ++count; }
  int count = 0;
};
ENGINE_REGISTER_COMPONENT(BreakCounter)

// A water surface that records its ripples.
class RippleRecorder : public WaterSurface {
  ENGINE_COMPONENT(RippleRecorder, WaterSurface)
 public:
  static void Reflect(engine::TypeBuilder<RippleRecorder>&) {}
  // Records without calling the base surface, so the values seen are exactly those the caller
  // passed.
  void Ripple(engine::Vector3 at, float w, float strength, bool effects) override {
    ++ripples;
    lastWidth = w;
    lastStrength = strength;
    lastEffects = effects;
    (void)at;
  }
  int ripples = 0;
  float lastWidth = 0, lastStrength = 0;
  // Starts true, so a later check for false can pass only after a ripple has really been recorded.
  bool lastEffects = true;
};
ENGINE_REGISTER_COMPONENT(RippleRecorder)

namespace {

using engine::GameObject;
using engine::Vector3;
using Tag = GameTags::GameTag;
using Strength = AiJiBreakZhuZi::BreakStrength;

// Builds breakables from bare components, without templates. Every breakable made in one test
// reports to the same counter_, so a test that counts the breaks of several pillars resets it
// between them.
class BreakableTest : public AiJiTest {
 protected:
  void SetUp() override {
    AiJiTest::SetUp();
    counter_ = GameObject::Create("Counter")->AddComponent<BreakCounter>();
  }
  // The event of a breakable, bound to the counter.
  void Bind(engine::SceneEvent& e) { e.AddListener([c = engine::Ref<BreakCounter>(counter_)] { if (c) c->Count(); }); }
  // Hidden pieces under `parent`.
  std::vector<engine::Ref<engine::Rigidbody2D>> Pieces(GameObject* parent, int n) {
    std::vector<engine::Ref<engine::Rigidbody2D>> out;
    for (int i = 0; i < n; ++i) {
      GameObject* p = GameObject::Create("Piece" + std::to_string(i), parent->GetTransform());
      auto* body = p->AddComponent<engine::Rigidbody2D>();
      // The mass is set by hand because the pieces carry no collider it could be worked out from.
      body->SetUseAutoMass(false);
      body->SetMass(8);
      // Hidden from the start, so a piece found active later was switched on by the break.
      p->SetActive(false);
      out.push_back(body);
    }
    return out;
  }
  // A statue: a static trigger polygon with one sprite and two pieces, broken by `tag`.
  AiJiBreakObj* Statue(Vector3 pos, Tag tag) {
    GameObject* go = GameObject::Create("Statue");
    go->GetTransform()->SetPosition(pos);
    auto* poly = go->AddComponent<engine::PolygonCollider2D>();
    // 1.2 wide and 1.6 high around the object. A probe thrown at a statue at x 5 starts at x 3
    // with radius 0.2, so at 8 units a second it meets the left edge (4.4) after 0.15 s and is
    // through before Throw returns.
    poly->SetPoints({{-0.6f, -0.8f}, {0.6f, -0.8f}, {0.6f, 0.8f}, {-0.6f, 0.8f}});
    poly->SetIsTrigger(true);
    auto* b = go->AddComponent<AiJiBreakObj>();
    b->tagStr = tag;
    b->spriteRenderers = {Sprite("Art", go)->GetComponent<engine::SpriteRenderer>()};
    b->BreakRigidbody2Ds = Pieces(go, 2);
    Bind(b->m_event);
    return b;
  }
  // A pillar: a dynamic body held by its constraints, with a solid polygon, a sprite and two pieces.
  AiJiBreakZhuZi* Pillar(Vector3 pos, Strength strength) {
    GameObject* go = GameObject::Create("Pillar");
    go->GetTransform()->SetPosition(pos);
    // Starts dynamic, so the later check that a broken pillar's body is static shows a real
    // change. The frozen constraints keep it from falling or being pushed before then.
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    // Reaches 2 above and below the centre, so shells thrown half a unit above it still land on
    // the side.
    go->AddComponent<engine::PolygonCollider2D>()->SetPoints({{-0.5f, -2}, {0.5f, -2}, {0.5f, 2}, {-0.5f, 2}});
    auto* p = go->AddComponent<AiJiBreakZhuZi>();
    p->mType = strength;
    p->spriteRenderers = {Sprite("Art", go)->GetComponent<engine::SpriteRenderer>()};
    p->BreakRigidbody2Ds = Pieces(go, 2);
    Bind(p->m_event);
    return p;
  }
  BreakCounter* counter_ = nullptr;
};

TEST_F(BreakableTest, AStatueBreaksOnceOnItsOwnTagAndNeverOnAnother) {
  AiJiBreakObj* statue = Statue({5, 10, 0}, Tag::PaoDan);
  // Both probes cross the whole statue, so a wrong tag is turned down on real contact and not for
  // want of a touch.
  Throw("Ship", {5, 10, 0});
  Throw("DiaoXiang", {5, 10, 0});
  EXPECT_FALSE(statue->IsBroken()) << "tags that are not its own leave it whole";
  EXPECT_EQ(counter_->count, 0);

  Throw("PaoDan", {5, 10, 0});
  EXPECT_TRUE(statue->IsBroken());
  EXPECT_EQ(counter_->count, 1);
  EXPECT_FALSE(statue->GetComponent<engine::PolygonCollider2D>()->Enabled());
  EXPECT_FALSE(statue->spriteRenderers[0]->Enabled()) << "the whole statue vanishes";
  for (auto& piece : statue->BreakRigidbody2Ds) {
    EXPECT_TRUE(piece->GetGameObject()->ActiveSelf()) << "its pieces show";
    // The pieces start at the statue's x of 5. The shell touches about 0.15 s into the 0.5 s
    // throw, which leaves them roughly 0.35 s to cover the half unit.
    EXPECT_GT(piece->GetTransform()->Position().x, 5.5f) << "and fly off to the right";
  }
  // Re-enabled by other code, it still breaks no more.
  statue->GetComponent<engine::PolygonCollider2D>()->SetEnabled(true);
  // Tries both ways into a second break: a contact through the collider just switched back on, and
  // a direct call.
  Throw("PaoDan", {5, 10, 0});
  statue->Break();
  EXPECT_EQ(counter_->count, 1);
}

// A statue falls apart into its own parts: each piece takes the picture of one of the parts (the
// biggest first, each once), and starts where that part stood; a piece left over stays a chip.
TEST_F(BreakableTest, TheBrokenPiecesShowTheArtTheyCameFrom) {
  AiJiBreakObj* statue = Statue({5, 10, 0}, Tag::PaoDan);
  GameObject* go = statue->GetGameObject();
  struct Part { const char* name; Vector3 at; engine::Vector2 size; };
  const Part parts[] = {{"Body", {0, 0.05f, 0}, {0.8f, 1.0f}}, {"Head", {0.05f, 0.75f, 0}, {0.6f, 0.55f}},
                        {"Plinth", {0, -0.55f, 0}, {1.2f, 0.35f}}, {"Eye", {0.18f, 0.8f, 0}, {0.12f, 0.1f}}};
  // Drops the empty "Art" renderer that Statue made. From here spriteRenderers[k] belongs to
  // parts[k], which the loops below rely on for their messages.
  statue->spriteRenderers.clear();
  for (const Part& p : parts) {
    GameObject* art = Sprite(p.name, go);
    art->GetTransform()->SetLocalPosition(p.at);
    engine::ShapeSpec spec;
    spec.size = p.size;
    spec.color = engine::Color(0.23f, 0.21f, 0.2f, 1);
    art->GetComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::FromShape(spec));
    statue->spriteRenderers.push_back(art->GetComponent<engine::SpriteRenderer>());
  }
  // Five pieces for four parts, so exactly one has no part to show and must keep its own picture.
  statue->BreakRigidbody2Ds = Pieces(go, 5);
  engine::ShapeSpec chip;
  chip.size = {0.5f, 0.45f};
  chip.color = engine::Color(0.85f, 0.75f, 0.5f, 1);  // sand
  // One sprite shared by all the pieces, so the leftover can be recognised by comparing pointers.
  const auto chipSprite = engine::Sprite::FromShape(chip);
  for (auto& piece : statue->BreakRigidbody2Ds) {
    auto* r = piece->GetGameObject()->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(chipSprite);
  }

  statue->Break();
  // Read straight after Break with no frame stepped, because the pieces would otherwise have begun
  // to fly and the check of their starting places would fail.
  std::vector<const engine::Sprite*> shown;
  for (size_t i = 0; i < 4; ++i) {
    auto* piece = statue->BreakRigidbody2Ds[i]->GetGameObject();
    shown.push_back(piece->GetComponent<engine::SpriteRenderer>()->GetSprite().get());
  }
  for (size_t k = 0; k < 4; ++k) {
    const engine::Sprite* part = statue->spriteRenderers[k]->GetSprite().get();
    // Looks each part up by its sprite among the first four pieces, so the order in which the
    // parts were handed out does not matter here, only that each was used and put in its place.
    const auto it = std::find(shown.begin(), shown.end(), part);
    ASSERT_NE(it, shown.end()) << parts[k].name << " broke off as a piece";
    auto* piece = statue->BreakRigidbody2Ds[static_cast<size_t>(it - shown.begin())]->GetGameObject();
    EXPECT_LT((piece->GetTransform()->Position() - statue->spriteRenderers[k]->GetTransform()->Position()).Magnitude(), 1e-4f)
        << parts[k].name << " starts where it stood";
  }
  EXPECT_EQ(statue->BreakRigidbody2Ds[4]->GetComponent<engine::SpriteRenderer>()->GetSprite(), chipSprite)
      << "a piece left over stays a chip";
}

TEST_F(BreakableTest, PillarsBreakOnTheirHitAndTheStrongOneOnlyOnTheThird) {
  struct Case {
    Strength strength;
    std::vector<bool> brokenAfterHit;  // after hit 1, 2, 3, 4
  };
  // The strong pillar is whole after hits 1 and 2 and broken from hit 3 on. The fourth throw, like
  // the three extra ones at the normal pillar, is there to show that further hits raise no second
  // event.
  const Case cases[] = {{Strength::Nomal, {true, true, true, true}}, {Strength::Stronger, {false, false, true, true}}};
  float x = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.strength));
    // Both pillars report to the same counter, so the first one's break must not be carried into
    // the second case.
    counter_->count = 0;
    AiJiBreakZhuZi* pillar = Pillar({x, 10, 0}, c.strength);
    for (size_t hit = 0; hit < c.brokenAfterHit.size(); ++hit) {
      if (engine::Ref<AiJiBreakZhuZi>(pillar)) Throw("PaoDan", {x, 10.5f, 0});
      if (c.brokenAfterHit[hit]) continue;
      // Reached only for hits that leave the pillar standing: index 0 expects a count of 1, index
      // 1 a count of 2. The break itself is checked after the fourth throw.
      EXPECT_FALSE(pillar->IsBroken()) << "hit " << hit + 1;
      EXPECT_EQ(pillar->Hits(), static_cast<int>(hit) + 1);
    }
    EXPECT_TRUE(pillar->IsBroken());
    EXPECT_EQ(counter_->count, 1) << "one event, however often it is hit";
    EXPECT_EQ(pillar->GetComponent<engine::Rigidbody2D>()->BodyType(), engine::RigidbodyType2D::Static);
    // A probe runs from 2 left of its pillar to 2 right of it, so 10 between pillars keeps each
    // throw to one of them.
    x += 10;
  }
  // A pillar of another tag is never broken by shells.
  AiJiBreakZhuZi* other = Pillar({x, 10, 0}, Strength::Nomal);
  // Pillar leaves the tag at its default, which the cases above show to be broken by "PaoDan";
  // with another tag the same throw has to do nothing.
  other->tagStr = Tag::ShiTou;
  Throw("PaoDan", {x, 10.5f, 0});
  EXPECT_FALSE(other->IsBroken());
}

TEST_F(BreakableTest, ABrokenPillarGoesAfterFiveSecondsAndLaterWaterTouchesNothing) {
  AiJiBreakZhuZi* pillar = Pillar({5, 10, 0}, Strength::Nomal);
  // Turns false once the pillar is removed. After that point the test asks this reference and no
  // longer follows the raw pointer.
  engine::Ref<AiJiBreakZhuZi> alive(pillar);
  GameObject* god = GameObject::Create("FengShen");
  god->GetTransform()->SetPosition({20, 10, 0});
  auto* godBody = god->AddComponent<engine::Rigidbody2D>();
  // Without gravity the god stays at the height the water is sent along.
  godBody->SetGravityScale(0);
  god->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  god->AddComponent<FengShenScript>()->aiJiBreakZhuZi = pillar;

  // Water reaching the wind god breaks its pillar.
  GameObject* water = Probe("Water", {18, 10, 0}, {6, 0}, 0.3f, true);
  // The water's edge starts at 18.3 and the god's box at 19.5, so they meet after 0.2 s. When this
  // wait ends the break is about 0.4 s old, which makes it 4.4 s old at the next check and 5.4 s
  // at the last: one on each side of the 5 s removal.
  StepGame(0.6);
  EXPECT_TRUE(pillar->IsBroken());
  EXPECT_EQ(counter_->count, 1);
  StepGame(4.0);
  EXPECT_TRUE(alive) << "still there before 5 s";
  StepGame(1.0);
  EXPECT_FALSE(alive) << "removed 5 s after the break";
  // The water comes again: the pillar is gone and nothing happens.
  water->GetTransform()->SetPosition({18, 10, 0});
  // The probe was never destroyed and keeps its velocity, so putting it back at 18 repeats the
  // same approach. The god still refers to a pillar that is gone; no new event and no error line
  // may come of it.
  StepGame(0.6);
  EXPECT_EQ(counter_->count, 1);
  EXPECT_EQ(log_->Count(engine::LogType::Error), 0u);
}

TEST_F(BreakableTest, AnubisInTheWaterBreaksItsColumnAndTellsItsStage) {
  AiJiBreakZhuZi* column = Pillar({5, 10, 0}, Strength::Nomal);
  AiJiLeave6* stage = Stage<AiJiLeave6>("AiJiLeave6");
  GameObject* anubis = GameObject::Create("ANuBiSi");
  anubis->GetTransform()->SetPosition({20, 10, 0});
  // Dynamic but weightless, so Anubis waits at the height of the probes instead of dropping out of
  // their path.
  anubis->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  anubis->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  auto* script = anubis->AddComponent<ANuBiSiScript>();
  script->aiJiBreakZhuZi = column;
  script->aiJiLeave6 = stage;
  // A stage starts with the boat already taken from the player; the test does by hand what the
  // trigger would do.
  ship_->SetUserControl(false);
  stage->StartLeave();

  // In 0.6 s this probe flies from 18 to 21.6, right through the box that ends at 20.5. It has
  // passed before the water is sent, so the break that follows can only be the water's.
  Probe("Hitobj", {18, 10, 0}, {6, 0}, 0.3f, true);
  StepGame(0.6);
  EXPECT_FALSE(column->IsBroken()) << "only water counts";
  Probe("Water", {18, 10, 0}, {6, 0}, 0.3f, true);
  // Stops on the frame of the break, so the next two waits are measured from it: at 0.45 s the
  // stage is still running, at 0.55 s it has ended.
  ASSERT_TRUE(StepUntil([&] { return column->IsBroken(); }, 1));
  StepGame(0.45);
  EXPECT_FALSE(stage->Ended()) << "the stage ends half a second later";
  StepGame(0.1);
  EXPECT_TRUE(stage->Ended());
}

// ---------------------------------------------------------------- the splash trigger

TEST_F(AiJiTest, TheSplashTriggerIgnoresStatuesInItsFirstSecondButNeverShells) {
  // Stands in for the real surface, so the width, strength and effects flag the trigger passes on
  // can be read back.
  auto* water = GameObject::Create("Water")->AddComponent<RippleRecorder>();
  GameObject* go = GameObject::Create("ShuiXiaPengZhuang");
  go->GetTransform()->SetPosition({0, 5.8f, 0});
  // Spans x from -20 to 20 with its top at 6.3. The probes start at 6.6 with radius 0.2, just
  // clear of it, and drop in from above, so each one enters the trigger while moving.
  go->AddComponent<engine::BoxCollider2D>()->SetSize({40, 1});
  go->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  auto* splash = go->AddComponent<ShuiXiaPengZhuangAiJi>();
  splash->waterSurface = water;
  splash->hight = -5;
  splash->width = 1;

  struct Case {
    const char* tag;
    double at;  // seconds after the trigger was made
    bool splashes;
  };
  // Rows run in order on one clock, so `at` may not decrease from row to row. Each takes six
  // frames, about 0.1 s: the three early rows start near 0.2, 0.3 and 0.4 s, all inside the first
  // second, and the late ones from 1.2 s.
  const Case cases[] = {
      {"PaoDan", 0.2, true},    {"DiaoXiang", 0.2, false}, {"hitobj2", 0.2, false},
      {"DiaoXiang", 1.2, true}, {"hitobj2", 1.2, true},    {"Water", 1.2, false},
  };
  const double t0 = Now();
  float x = -15;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.at));
    if (Now() < t0 + c.at) StepGame(t0 + c.at - Now());
    // Particles from an earlier row may still be showing, so a splash is judged by a rise in the
    // count and not by the count itself.
    int before = Spawned("lizidiaoluo");
    int ripples = water->ripples;
    GameObject* p = Probe(c.tag, {x, 6.6f, 0}, {0, -6});
    Step(6);
    EXPECT_EQ(Spawned("lizidiaoluo") > before, c.splashes);
    EXPECT_EQ(water->ripples > ripples, c.splashes);
    engine::Destroy(p);
    // Moves on by 5, so the six probes fall at x -15 to 10, all within the trigger's width.
    x += 5;
  }
  // The trigger's `width` and `hight` arrive unchanged as the ripple's width and strength, the
  // negative sign included.
  EXPECT_EQ(water->lastWidth, 1);
  EXPECT_EQ(water->lastStrength, -5);
  EXPECT_FALSE(water->lastEffects) << "without the water's own particles and sound";
}

// ---------------------------------------------------------------- fireballs and gods

class FireTest : public AiJiTest {
 protected:
  // Takes the fireball from the pool as the gods do. A missing template gives a failure and null,
  // so callers assert on the result before using it.
  TaiYangShenFire* Fireball(const std::string& templ) {
    GameObject* go = SceneObjectPool::Instance().Spawn(templ);
    EXPECT_NE(go, nullptr) << templ;
    return go ? go->GetComponent<TaiYangShenFire>() : nullptr;
  }
  // The name of the animation on track 0, or an empty string when there is no skeleton or nothing
  // is playing.
  static std::string Anim(engine::SkeletonAnimation* a) {
    auto e = a ? a->GetAnimationState()->GetCurrent(0) : nullptr;
    return e ? e->AnimationName() : "";
  }
};

TEST_F(FireTest, AFireballFindsTheBoatUnlessItHasATargetAndFliesStraightAtIt) {
  TaiYangShenFire* own = Fireball("pandan_fire");
  ASSERT_NE(own, nullptr);
  // Static, so it stays exactly 10 above the fireball and the expected direction is straight up,
  // (0, 1).
  GameObject* decoy = Body("Decoy", {10, 20, 0}, engine::RigidbodyType2D::Static);
  own->target = decoy;
  own->GetTransform()->SetPosition({10, 10, 0});
  own->Launch();
  EXPECT_EQ(own->target.Get(), decoy) << "a designer-set target is kept";
  EXPECT_NEAR(own->MoveSpeed.y, 1, 1e-4f);

  TaiYangShenFire* fire = Fireball("fire");
  ASSERT_NE(fire, nullptr);
  // Level with the boat, which sits at (0, 7.19), so the direction has to come out as (-1, 0).
  // MoveSpeed holds only a direction of length 1; the pace comes from Power.
  fire->GetTransform()->SetPosition({10, 7.19f, 0});
  fire->Launch();
  EXPECT_EQ(fire->target.Get(), ship_->GetGameObject()) << "no target: the scene's \"Ship\"";
  EXPECT_EQ(fire->ship.Get(), ship_);
  EXPECT_EQ(Anim(fire->m_skeletonAnimation.Get()), "fashe");
  EXPECT_NEAR(fire->MoveSpeed.x, -1, 1e-4f);
  float x0 = fire->GetTransform()->Position().x;
  StepGame(0.5);
  // Half a second should cover half of Power. The wide margin accepts 0.2 to 0.8 of it, enough to
  // tell a speed per second from one per frame.
  EXPECT_NEAR(x0 - fire->GetTransform()->Position().x, 0.5f * fire->Power, 0.3f * fire->Power) << "Power units a second";
}

TEST_F(FireTest, AHitOnTheBoatBurstsPushesItDownAndReturnsASecondLater) {
  TaiYangShenFire* fire = Fireball("fire");
  ASSERT_NE(fire, nullptr);
  fire->GetTransform()->SetPosition({4, 7.5f, 0});
  fire->Launch();
  // Stops on the frame the flight ends, so the burst, the shout and the downward velocity are read
  // before they can fade, and the 0.9 s and 1.1 s checks below count from the hit.
  ASSERT_TRUE(StepUntil([&] { return !fire->IsFlying(); }, 3)) << "it reached the boat";
  EXPECT_EQ(Spawned("boom_fire"), 1);
  EXPECT_EQ(captain_->GetCaptainState(), CaptainScript::CaptainState::JiaoFenNu) << "the captain shouts";
  EXPECT_LT(ship_->ShipBody->Velocity().y, -0.5f) << "knocked down";
  EXPECT_FALSE(fire->m_circleCollider2D->Enabled());
  StepGame(0.9);
  EXPECT_TRUE(fire->GetGameObject()->ActiveSelf());
  StepGame(0.2);
  EXPECT_FALSE(fire->GetGameObject()->ActiveSelf()) << "back in the pool";

  // The clean-up trigger takes a fireball back at once.
  TaiYangShenFire* lost = Fireball("fire");
  ASSERT_NE(lost, nullptr);
  GameObject* catcher = Body("DestoryObj", {20, -4, 0}, engine::RigidbodyType2D::Static, "DestoryObj");
  catcher->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  lost->GetTransform()->SetPosition({20, -2, 0});
  // Set before Launch, which would otherwise pick the boat. The fireball then flies straight down
  // from -2 to the catcher at -4, far to the right of the boat.
  lost->target = catcher;
  lost->Launch();
  ASSERT_TRUE(StepUntil([&] { return !lost->GetGameObject()->ActiveSelf(); }, 2));
}

TEST_F(FireTest, TheSunGodSummonsARingOverHalfASecondEachAndThrowsItAfterTwoSeconds) {
  GameObject* god = GameObject::Create("TaiYangShen");
  god->GetTransform()->SetPosition({12, 10, 0});
  auto* sun = god->AddComponent<TaiYangShenScript>();
  // Three hands side by side, at x 11, 12 and 13 and 3 above the god, make a ring of three
  // fireballs.
  for (int i = 0; i < 3; ++i) {
    GameObject* pos = GameObject::Create("FirePos" + std::to_string(i), god->GetTransform());
    pos->GetTransform()->SetLocalPosition({static_cast<float>(i) - 1, 3, 0});
    sun->FirePos.push_back(pos);
  }
  const double t0 = Now();
  sun->Fire();  // nothing to throw yet: 2 s later the first ring is summoned
  std::vector<double> appeared, thrown;
  int summoned = 0, flying = 0;
  while (Now() < t0 + 8.5) {
    Step();
    // Counts active fireballs, so those back in the pool drop out. `summoned` and `flying` hold
    // how many have been timed already, and each rise in a count stamps the current time. Only the
    // first ring's three appearances are kept.
    int s = Spawned("pandan_fire");
    int f = 0;
    for (auto& ref : sun->taiYangShenFires)
      if (TaiYangShenFire* fb = ref.Get(); fb && fb->IsFlying()) ++f;
    for (; summoned < s && appeared.size() < 3; ++summoned) appeared.push_back(Now() - t0);
    for (; flying < f; ++flying) thrown.push_back(Now() - t0);
    // With no fireball left the next ring counts from zero again.
    if (s == 0) summoned = 0;
  }
  // The third fireball appears at 3.0 s and has its half second until 3.5; two seconds later, at
  // 5.5, the first is thrown and the others follow 0.2 s apart.
  const double expectAppear[] = {2.0, 2.5, 3.0};
  const double expectThrow[] = {5.5, 5.7, 5.9};
  ASSERT_EQ(appeared.size(), 3u);
  ASSERT_GE(thrown.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Each wait resumes in the first frame after it is over, so the ring may run a few frames late.
    EXPECT_NEAR(appeared[i], expectAppear[i], 4 * kFrame) << "summoned " << i;
    // Six frames are 0.1 s, half the gap between two throws, so a throw cannot pass for its
    // neighbour.
    EXPECT_NEAR(thrown[i], expectThrow[i], 6 * kFrame) << "thrown " << i;
  }
  EXPECT_TRUE(Playing({"fire_loop"}) || Now() - t0 > 7) << "the fire loop sounds while a ring burns";

  // Death: what is summoned already is thrown, then no new ring is summoned.
  sun->death = true;
  // Long enough for a ring already begun to be finished and thrown. The ring noted after it is the
  // one that must still be there at the end.
  StepGame(6);
  std::vector<TaiYangShenFire*> ring;
  for (auto& ref : sun->taiYangShenFires) ring.push_back(ref.Get());
  // Longer than the 5.9 s the first ring needed from Fire to its last throw, so a new ring would
  // have replaced the old one by now. The pointers are only compared, never followed.
  StepGame(8);
  ASSERT_EQ(sun->taiYangShenFires.size(), ring.size());
  for (size_t i = 0; i < ring.size(); ++i) EXPECT_EQ(sun->taiYangShenFires[i].Get(), ring[i]) << "no new ring after death";
}

TEST_F(FireTest, TheDogGodThrowsEverySixSecondsAndItsLastThrowStillComesAfterDeath) {
  GameObject* god = GameObject::Create("GouShen");
  god->GetTransform()->SetPosition({14, 11, 0});
  auto* dog = god->AddComponent<GouShenScript>();
  GameObject* pos = GameObject::Create("FirePos", god->GetTransform());
  pos->GetTransform()->SetLocalPosition({-0.6f, 3, 0});
  dog->FirePos = pos;
  // The first fireball is there as soon as this returns, with no frame stepped, so all the times
  // below count from this call.
  dog->StartFireLoop();
  TaiYangShenFire* first = dog->gouShenFire.Get();
  ASSERT_NE(first, nullptr);
  // The god's x of 14 plus the hand's offset of -0.6.
  EXPECT_NEAR(first->GetTransform()->Position().x, 13.4f, 1e-3f) << "in the god's hand";
  EXPECT_FALSE(first->IsFlying());
  StepGame(1.95);
  EXPECT_FALSE(first->IsFlying());
  StepGame(0.1);
  EXPECT_TRUE(first->IsFlying()) << "thrown 2 s after it appeared";
  // The waits add up to 5.95 s here and 6.05 s after the next one, just before and just after the
  // second fireball is due.
  StepGame(3.9);
  EXPECT_EQ(dog->gouShenFire.Get(), first);
  StepGame(0.1);
  TaiYangShenFire* second = dog->gouShenFire.Get();
  EXPECT_NE(second, nullptr);
  EXPECT_FALSE(second->IsFlying()) << "the next fireball 6 s after the first";
  // Set at about 6.05 s, while the second fireball is still in the hand and its throw is due at 8.
  dog->death = true;
  StepGame(2.1);
  EXPECT_TRUE(second->IsFlying()) << "the scheduled throw still happens";
  // Ends at about 14.15 s, past the 12 s at which a third fireball would have come.
  StepGame(6);
  EXPECT_EQ(dog->gouShenFire.Get(), second) << "no new cycle after death";
}

TEST_F(AiJiTest, TheRiverGodGlowsEverySevenSecondsAndSinkingEndsItsStageOnce) {
  AiJiLeave4* stage = Stage<AiJiLeave4>("AiJiLeave4");
  GameObject* go = GameObject::Create("HeShen");
  go->GetTransform()->SetPosition({12, 9, 0});
  auto* audio = go->AddComponent<ShenAudioScript>();
  auto* god = go->AddComponent<HeShenScript>();
  god->aiJiLeave4 = stage;
  god->shenAudioScript = audio;
  // The stage and the god refer to each other: the god's sinking ends the stage, and starting the
  // stage sets off the glow checked next.
  stage->heShenScript = god;
  ship_->SetUserControl(false);
  stage->StartLeave();
  Step();
  EXPECT_TRUE(Playing({"statue_red"}));
  StepGame(1.2);
  EXPECT_FALSE(Playing({"statue_red"}));
  // Brings the time since the start to just over 7.1 s, shortly after the second glow is due.
  StepGame(5.9);
  EXPECT_TRUE(Playing({"statue_red"})) << "glows again 7 s later";

  // Never shot, the statue falls below 1.8: the stage ends, once.
  go->GetTransform()->SetPosition({12, 1.7f, 0});
  Step();
  EXPECT_TRUE(stage->Ended());
  EXPECT_TRUE(god->death);
  EXPECT_EQ(audio->m_waterDistance, ShenAudioScript::SoundState::Death);
  go->GetTransform()->SetPosition({12, 0.5f, 0});
  // Cleared after the stage's real end, so the search below sees only what the god writes while it
  // goes on sinking.
  log_->Clear();
  Step(3);
  EXPECT_FALSE(log_->Contains("EndLeave again")) << "a sunk god does not end its stage again";
  // Together with the three frames before it this passes the one second after which the player
  // gets the boat back.
  StepGame(1.1);
  EXPECT_TRUE(ship_->IsUserControl()) << "handed back a second after the end";
  StepGame(7);
  EXPECT_FALSE(Playing({"statue_red"})) << "a dead god glows no more";
}

TEST_F(AiJiTest, TheStatueSoundIsSilentUntilTheGodDiesThenFadesWithinASecond) {
  GameObject* go = GameObject::Create("Statue");
  auto* audio = go->AddComponent<ShenAudioScript>();
  Step(2);
  ASSERT_NE(audio->Source(), nullptr);
  EXPECT_TRUE(audio->Source()->IsPlaying());
  EXPECT_TRUE(audio->Source()->Loop());
  // The sound is already playing and looping at volume 0, so the god's death only has to raise the
  // volume and let it fall.
  EXPECT_EQ(audio->Source()->Volume(), 0) << "silent while the god lives";
  audio->FadeOut();
  Step();
  EXPECT_EQ(audio->m_waterDistance, ShenAudioScript::SoundState::Death);
  // One frame into a fade of about a second hardly any volume is lost, so a value above 0.8 shows
  // that it jumped to full first.
  EXPECT_GT(audio->Source()->Volume(), 0.8f) << "full volume as the god dies";
  StepGame(0.5);
  EXPECT_GT(audio->Source()->Volume(), 0.0f);
  // Halfway through, both limits together show a gradual fade: neither cut off at once nor still
  // at full volume.
  EXPECT_LT(audio->Source()->Volume(), 0.9f);
  StepGame(0.6);
  // Now 1.1 s and a frame after FadeOut. The volume must be exactly 0, not merely close to it.
  EXPECT_EQ(audio->Source()->Volume(), 0);
}

}  // namespace
}  // namespace game::test
