// The props on real contacts, visibility and the game clock: the reaction table, the jar, the
// pillar, the animals' state timers, the running lights, the creaking part and the birds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRaster.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"
#include "worlds/props/BaiSeScript.h"
#include "worlds/props/BeiJingNiaoItemScript.h"
#include "worlds/props/BeiJingNiaoScript.h"
#include "worlds/props/DiaoXiangLuoShuiScript.h"
#include "worlds/props/HengGanScript.h"
#include "worlds/props/JiaZiScript.h"
#include "worlds/props/KeJiLouTi.h"
#include "worlds/props/LiuShanScript.h"
#include "worlds/props/ShaYuScript.h"
#include "worlds/props/ShanShanScript.h"
#include "worlds/props/ShiRenHuaScript.h"
#include "worlds/props/ShiTouLuoShuiHelp.h"
#include "worlds/props/ShiTouScript.h"
#include "worlds/props/TaoGuanScript.h"
#include "worlds/props/ZhuZiScript.h"
#include "worlds/props/ZhuangJiScript.h"
#include "worlds/props/ZhuangSuiShiZhuScript.h"
#include "worlds/props/ZhuanWeiScript.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Every clip a prop plays through MgrAudio.PlayAudio, variants included.
const char* const kClips[] = {"hook_hit_gear", "seesaw_hit_cannon", "stone_wood_hit", "stone_hite_statue", "stone_fall_in_sone",
                              "white_hit_small1", "white_hit_small2", "hammer_crach_column", "stone_fall_water",
                              "laser_cannon_fall_water1", "laser_cannon_fall_water2", "statue_fall_water1", "metal_creak_left1",
                              "metal_creak_left2", "metal_creak_right1", "metal_creak_right2"};

// The shared base of the prop tests. It brings up the app and a main camera, builds props and
// hitters from code, and turns the audio manager's state into a list of clip starts. Tests that
// need two phases clear heard_ between them, because Listen only appends.
class PropsTest : public engine::test::EngineTest {
 protected:
  // The app has to exist before its audio manager can be fetched. The camera carries the
  // MainCamera tag and stands at z -14, so a screen point taken at depth 14 lies on the z 0 plane
  // where the props stand.
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    engine::Log::SetEnabled(true);
    audio_ = App::GetMgrAudio();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0, 3, -14});
    cam->AddComponent<engine::Camera>();
  }
  // Game time in seconds. Delays are measured as differences of this value rather than by counting
  // frames.
  double Now() const { return engine::Time::GameTime(); }
  // Steps, noting every clip heard starting (a clip that is playing in a frame it was not before).
  void Listen(double seconds) {
    // One step per 1/60 s, with the fraction of a frame cut off: Listen(0.5) runs 30 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Step();
      for (const char* c : kClips) {
        bool on = audio_->IsPlaying(c);
        // Only the change from silent to playing counts. A clip not seen before reads as silent in
        // the map, so one that already sounds in the first frame is noted. A clip restarted while
        // it still plays adds no second entry.
        if (on && !playing_[c]) heard_.push_back(c);
        // The state outlives the call, so a clip that runs on from one Listen into the next is not
        // heard twice.
        playing_[c] = on;
      }
    }
  }
  // A box at `at`, with a body of `type` when asked, tagged `tag`.
  GameObject* Box(const std::string& name, Vector3 at, const std::string& tag, bool body, bool trigger = false, float size = 1) {
    // The object comes back active. Callers that still have to fill in script fields switch it off
    // first, and on again when the fields are set.
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    go->GetTransform()->SetPosition(at);
    // Without a body the box is a fixed target that the falling hitters cannot push away.
    if (body) go->AddComponent<engine::Rigidbody2D>();
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({size, size});
    box->SetIsTrigger(trigger);
    return go;
  }
  // A falling box tagged `tag` just above the target.
  void Drop(const std::string& tag, float x = 0) { Box("Hitter", {x, 1.2f, 0}, tag, true, false, 0.5f); }
  // Counts the one-shot objects that hang under the shared root at this moment, found by their
  // name prefix. It is a snapshot, not a history of what was played. Each match adds 1 through the
  // bool.
  int OneShots(const std::string& name) const {
    int n = 0;
    for (engine::Transform* c : MgrAudio::MultAudioRoot()->GetTransform()->Children()) n += c->GetGameObject()->Name() == "MultAudio:" + name;
    return n;
  }
  // Builds the smallest skeleton the scripts can play: one bone, one box, and five animations of
  // one second each. The names are the ones the shark, flower and staircase tests look for, so a
  // script that asks for a further animation needs it added here.
  static std::shared_ptr<engine::SkeletonData> TestSkeleton() {
    std::string json = R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "a"}],
      "skins": {"default": {"s": {"a": {"shape": "box", "size": [1, 1], "color": "#808080"}}}},
      "animations": {)";
    const char* names[] = {"idle", "idle2", "yao", "first", "second"};
    // The comma goes before each entry but the first, since JSON allows no trailing comma.
    for (int i = 0; i < 5; ++i)
      json += std::string(i ? "," : "") + "\"" + names[i] + R"(": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 5}]}}})";
    json += "}}";
    std::string error;
    auto data = engine::SkeletonData::Parse(json, "test", &error);
    // EXPECT and not ASSERT, because the fatal form needs a function that returns void. After a
    // parse failure the null data is still returned.
    EXPECT_TRUE(data) << error;
    return data;
  }
  // Adds the component and gives it freshly parsed data, so two props in a test share no skeleton
  // data. Call it while the object is off, before the script that uses the component goes live.
  engine::SkeletonAnimation* Skeleton(GameObject* go) {
    auto* s = go->AddComponent<engine::SkeletonAnimation>();
    s->SetSkeletonDataAsset(TestSkeleton());
    return s;
  }
  // Reads track 0 and gives an empty string when nothing plays there, so a comparison with a name
  // fails cleanly instead of reading through null.
  static std::string Playing(engine::SkeletonAnimation* s) {
    auto e = s->GetAnimationState()->GetCurrent(0);
    return e ? e->AnimationName() : "";
  }

  // Borrowed from the app in SetUp; the fixture does not delete it.
  MgrAudio* audio_ = nullptr;
  // Whether each clip was playing in the last frame Listen looked at.
  std::map<std::string, bool> playing_;
  // Clip starts in the order they were noticed. Two that start in the same frame stand in the
  // order of kClips.
  std::vector<std::string> heard_;
};

// ---------------------------------------------------------------- reactions

struct Reaction {
  // Also becomes the suffix of the test's name, so it must be unique in the table and made of
  // letters and digits.
  const char* name;
  std::function<void(GameObject*)> add;  // puts the prop on the target
  bool trigger;                          // the target is a trigger area
  const char* first;                     // tag of the first body
  std::vector<std::string> firstSounds;  // one of them starts; empty: silence
  const char* second;                    // tag of a second body, dropped `secondAfter` s later (none: nullptr)
  // Also the length of the first listening phase when there is a second body. With a single body
  // that phase is a fixed 1.2 s.
  double secondAfter;
  // Read like firstSounds. An empty list here is how a row says that a prop answers only once.
  std::vector<std::string> secondSounds;
};

// GoogleTest finds this by argument lookup and prints the row's name in failures instead of the
// raw bytes of the struct.
void PrintTo(const Reaction& c, std::ostream* os) { *os << c.name; }

// Joins the prop helpers with the parameter access that TEST_P needs.
class ReactionTest : public PropsTest, public ::testing::WithParamInterface<Reaction> {};

// Runs one row: build the target, drop the first body, listen and compare, then do the same with a
// second body if the row has one.
TEST_P(ReactionTest, APropAnswersWhatHitsIt) {
  const Reaction& r = GetParam();
  GameObject* target = Box("Target", {0, 0, 0}, "Untagged", false, r.trigger, 1.5f);
  // The target is off while its script is added. The hammer row sets boxCollider2D only after
  // AddComponent, and this way the field is filled before the object goes live.
  target->SetActive(false);
  r.add(target);
  target->SetActive(true);
  // Compares what was heard with a row's list and empties heard_ for the next phase. The ASSERT
  // inside leaves only this lambda, so after a wrong count the list is not emptied and the test
  // carries on.
  auto expectHeard = [&](const std::vector<std::string>& want, const char* when) {
    if (want.empty()) {
      EXPECT_TRUE(heard_.empty()) << when << ": heard " << (heard_.empty() ? "" : heard_[0]);
    } else {
      // Exactly one start is wanted even where two variants are listed: the variants are
      // alternatives, and hearing both is a failure.
      ASSERT_EQ(heard_.size(), 1u) << when;
      EXPECT_NE(std::find(want.begin(), want.end(), heard_[0]), want.end()) << when << ": heard " << heard_[0];
    }
    heard_.clear();
  };
  // The hitter is half a unit wide and starts at y 1.2, so its underside is at 0.95. The target is
  // 1.5 high with its top at 0.75, which leaves a fall of 0.2 before contact.
  Drop(r.first);
  if (!r.second) {
    Listen(1.2);
    expectHeard(r.firstSounds, "first");
    return;
  }
  Listen(r.secondAfter);
  expectHeard(r.firstSounds, "first");
  // Shifted because the first body may still lie on the target. At 0.3 the box covers x 0.05 to
  // 0.55, still wholly above a target that reaches from -0.75 to 0.75.
  Drop(r.second, 0.3f);
  Listen(1.0);
  expectHeard(r.secondSounds, "second");
}

// Makes the row function for props that work without any field being set. A prop with fields needs
// its own lambda, as in the hammer row.
template <class T> std::function<void(GameObject*)> Add() {
  return [](GameObject* go) { go->AddComponent<T>(); };
}

// Clips with numbered variants. The test accepts whichever one starts.
const std::vector<std::string> kWhite = {"white_hit_small1", "white_hit_small2"};
const std::vector<std::string> kLaserFall = {"laser_cannon_fall_water1", "laser_cannon_fall_water2"};

// Columns follow the fields of Reaction. For example, StoneOnPlankThenColumnSoundsOnce drops a
// TuoBan and wants stone_wood_hit, then drops a ShiZhu a second later and wants silence, although
// the same column hit alone does sound in the next row.
INSTANTIATE_TEST_SUITE_P(
    Table, ReactionTest,
    ::testing::Values(
        Reaction{"EmptyPieceIsSilent", Add<HengGanScript>(), false, "hitobj", {}, nullptr, 0, {}},
        Reaction{"HookSoundsEveryTime", Add<JiaZiScript>(), false, "hitobj", {"hook_hit_gear"}, "hitobj", 1.0, {"hook_hit_gear"}},
        Reaction{"HookIgnoresOtherTags", Add<JiaZiScript>(), false, "PaoDan", {}, nullptr, 0, {}},
        Reaction{"SeesawSoundsForTheLaserCannon", Add<ZhuangJiScript>(), false, "JiGuangPao", {"seesaw_hit_cannon"}, "JiGuangPao", 1.0,
                 {"seesaw_hit_cannon"}},
        Reaction{"StoneOnPlankThenColumnSoundsOnce", Add<ShiTouScript>(), false, "TuoBan", {"stone_wood_hit"}, "ShiZhu", 1.0, {}},
        Reaction{"StoneOnColumn", Add<ShiTouScript>(), false, "ShiZhu", {"stone_hite_statue"}, nullptr, 0, {}},
        Reaction{"PillarSoundsOnceForAStatue", Add<ZhuZiScript>(), false, "DiaoXiang", {"stone_fall_in_sone"}, "DiaoXiang", 1.0, {}},
        Reaction{"WhiteBlockForTheLaserShot", Add<BaiSeScript>(), false, "JiGuangPao", kWhite, "hitobj", 1.0, kWhite},
        Reaction{"WhiteBlockIsDeafAfterAnyHit", Add<BaiSeScript>(), false, "Untagged", {}, "hitobj", 0.2, {}},
        Reaction{"SplashOfAStone", Add<ShiTouLuoShuiHelp>(), true, "ShiTou", {"stone_fall_water"}, nullptr, 0, {}},
        Reaction{"SplashOfAShot", Add<ShiTouLuoShuiHelp>(), true, "hitobj2", kLaserFall, nullptr, 0, {}},
        Reaction{"SplashOfAStatue", Add<ShiTouLuoShuiHelp>(), true, "DiaoXiang", kLaserFall, nullptr, 0, {}},
        Reaction{"SplashOfAShell", Add<ShiTouLuoShuiHelp>(), true, "PaoDan", {"statue_fall_water1"}, nullptr, 0, {}},
        Reaction{"NoSplashSoundForTheBoat", Add<ShiTouLuoShuiHelp>(), true, "Ship", {}, nullptr, 0, {}},
        Reaction{"HammerCrashesTheColumnOnce",
                 [](GameObject* go) { go->AddComponent<ZhuangSuiShiZhuScript>()->boxCollider2D = go->GetComponent<engine::BoxCollider2D>(); },
                 true, "AnNiu", {"hammer_crach_column"}, "AnNiu", 1.0, {}}),
    [](const ::testing::TestParamInfo<Reaction>& i) { return std::string(i.param.name); });

TEST_F(PropsTest, TheSplashRipplesAndSpawnsThePooledSplashWhereTheBodyEntered) {
  // The water is 3 units wide and high, so its top is at 1.5 and the hitter, spawned at y 1.2, is
  // inside it from the start. The entry point is therefore the spawn point, x 0.4.
  GameObject* target = Box("Water", {0, 0, 0}, "Untagged", false, true, 3);
  target->AddComponent<ShiTouLuoShuiHelp>();
  Drop("ShiTou", 0.4f);
  Listen(0.6);
  GameObject* splash = GameObject::Find("lizidiaoluo");
  ASSERT_NE(splash, nullptr);
  // The tolerance is far smaller than 0.4, so a splash placed at the water's centre would fail.
  EXPECT_NEAR(splash->GetTransform()->Position().x, 0.4f, 0.05f);
}

TEST_F(PropsTest, TheHammerThrowsEachPieceWithItsImpulse) {
  GameObject* column = Box("Column", {0, 0, 0}, "Untagged", false, true, 1.5f);
  column->SetActive(false);
  auto* prop = column->AddComponent<ZhuangSuiShiZhuScript>();
  prop->boxCollider2D = column->GetComponent<engine::BoxCollider2D>();
  std::vector<engine::Rigidbody2D*> pieces;
  for (int i = 0; i < 2; ++i) {
    // The pieces hang at x 6 and x 2, five units up, away from the hammer that falls at x 0.
    GameObject* p = Box("Piece" + std::to_string(i), {6.0f - i * 4, 5, 0}, "Untagged", true, false, 0.5f);
    auto* body = p->GetComponent<engine::Rigidbody2D>();
    // Static until the hit, so that motion seen later can only come after the prop has switched
    // the body to dynamic.
    body->SetBodyType(engine::RigidbodyType2D::Static);
    body->SetMass(2);
    pieces.push_back(body);
    prop->rigidbody2Ds.push_back(body);
  }
  // Matched to rigidbody2Ds by index: the first impulse belongs to the first piece. Both lists
  // must be kept in the same order and length.
  prop->vector2s = {{10, 0}, {-6, 4}};
  column->SetActive(true);
  Drop("AnNiu");
  Listen(0.6);
  EXPECT_FALSE(prop->boxCollider2D->Enabled());
  for (auto* b : pieces) EXPECT_EQ(b->BodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_GT(pieces[0]->Velocity().x, 3) << "10 / mass 2 to the right";
  // An impulse of -6 over mass 2 gives -3. The bound of -1.5 leaves room for what the body loses
  // before it is read.
  EXPECT_LT(pieces[1]->Velocity().x, -1.5f);
}

// ---------------------------------------------------------------- the jar

TEST_F(PropsTest, AJarHitTwiceByTheBoatBreaksOnceHalfASecondAfterTheFirstHit) {
  GameObject* jar = GameObject::Create("Jar");
  jar->SetActive(false);
  auto* poly = jar->AddComponent<engine::PolygonCollider2D>();
  poly->SetPoints({{-0.7f, -0.7f}, {0.7f, -0.7f}, {0.5f, 0.7f}, {-0.5f, 0.7f}});
  auto* look = jar->AddComponent<engine::SpriteRenderer>();
  auto* prop = jar->AddComponent<TaoGuanScript>();
  prop->spriteRenderers.push_back(look);
  std::vector<engine::Rigidbody2D*> pieces;
  for (int i = 0; i < 3; ++i) {
    // Three shards at x -0.3, 0 and 0.3, children of the jar and switched off, so that being
    // active later shows the break has revealed them.
    GameObject* p = Box("Shard" + std::to_string(i), {i * 0.3f - 0.3f, 0, 0}, "Untagged", true, false, 0.3f);
    p->GetTransform()->SetParent(jar->GetTransform());
    p->GetComponent<engine::Rigidbody2D>()->SetMass(1);
    p->SetActive(false);
    prop->BreakRigidbody2Ds.push_back(p->GetComponent<engine::Rigidbody2D>());
    pieces.push_back(p->GetComponent<engine::Rigidbody2D>());
  }
  int raised = 0;
  std::vector<engine::Vector2> kicks;
  // The velocities are taken inside the event, at the moment of the break. Read after further
  // steps they would also hold gravity and collisions, and the range checks below would no longer
  // describe the impulse. This relies on the prop kicking the pieces before it raises the event.
  prop->m_event.AddListener([&] {
    ++raised;
    for (auto* p : pieces) kicks.push_back(p->Velocity());
  });
  jar->SetActive(true);

  Drop("Ship");
  double firstHit = -1;
  // Waits for the first hit for at most 120 steps, so a miss ends in the ASSERT below and not in
  // an endless loop.
  for (int i = 0; i < 120 && firstHit < 0; ++i) {
    Step();
    if (prop->deal) firstHit = Now();
  }
  ASSERT_GT(firstHit, 0) << "the boat hit the jar";
  // The second hit falls inside the half second of waiting. It must neither restart the delay nor
  // cause a second break.
  Drop("Ship", 0.2f);  // and again
  while (Now() - firstHit < 0.5 - 2.0 / 60) Step();
  // Checked two frames before the half second is up, and again two frames after it, which pins the
  // delay to a narrow window.
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(poly->Enabled());
  while (Now() - firstHit < 0.5 + 2.0 / 60) Step();
  EXPECT_EQ(raised, 1) << "broken 0.5 s after the first hit";
  EXPECT_FALSE(poly->Enabled());
  EXPECT_FALSE(look->Enabled()) << "the whole jar is hidden";
  EXPECT_EQ(OneShots("ceramic_break1"), 1);
  // Three entries mean one event with three pieces. A second event would have added three more.
  ASSERT_EQ(kicks.size(), 3u);
  for (size_t i = 0; i < kicks.size(); ++i) {
    EXPECT_TRUE(pieces[i]->GetGameObject()->ActiveSelf()) << "piece shown";
    // Impulse over a mass of 1: the velocity is the impulse itself.
    EXPECT_GE(kicks[i].x, 100);
    EXPECT_LT(kicks[i].x, 300);
    EXPECT_GE(kicks[i].y, 60);
    EXPECT_LT(kicks[i].y, 100);
  }
  // Long enough for a delay started by the second hit to have run out as well.
  StepSeconds(2);
  EXPECT_EQ(raised, 1) << "the event is raised once";
}

// ---------------------------------------------------------------- the pillar

TEST_F(PropsTest, APillarThatFallsFastAfterItsHitReArmsAndSoundsAgain) {
  struct Case { bool reDeal; int sounds; };
  // Both cases run in one scene, so the pillars stand 20 units apart and the leftovers of the
  // first cannot touch the second.
  for (Case c : {Case{true, 2}, Case{false, 1}}) {
    SCOPED_TRACE(c.reDeal ? "re-arming" : "not re-arming");
    GameObject* pillar = Box("Pillar", {c.reDeal ? 0.0f : 20.0f, 0, 0}, "Untagged", true, false, 1.5f);
    auto* body = pillar->GetComponent<engine::Rigidbody2D>();
    // Kinematic, so neither gravity nor the falling statue moves the pillar. Its only motion is
    // the velocity set by the test.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    pillar->SetActive(false);
    auto* prop = pillar->AddComponent<ZhuZiScript>();
    prop->m_rigidbody2D = body;
    prop->reDeal = c.reDeal;
    pillar->SetActive(true);
    float x = pillar->GetTransform()->Position().x;
    int sounds = 0;
    // Steps and adds up the starts of the one clip. The total runs on over the calls, so at the
    // end it covers both statues.
    auto count = [&](double s) {
      for (int i = 0; i < static_cast<int>(s * 60); ++i) {
        bool was = audio_->IsPlaying("stone_fall_in_sone");
        Step();
        sounds += !was && audio_->IsPlaying("stone_fall_in_sone");
      }
    };
    Drop("DiaoXiang", x);
    count(1);
    EXPECT_TRUE(prop->deal);
    // The pillar plunges for a moment, faster than 6.
    body->SetVelocity({0, -8});
    // Two steps at speed 8 let the script see the plunge while the pillar sinks only about 0.27,
    // so it is still there to be hit by the second statue.
    Step(2);
    body->SetVelocity({0, 0});
    // With reDeal set, the fast fall clears deal, so the pillar can answer a hit again. Without
    // it, deal stays set and the pillar stays silent.
    EXPECT_EQ(prop->deal, !c.reDeal);
    // False in both cases: either the plunge used it up or it was never set.
    EXPECT_FALSE(prop->reDeal);
    count(1.4);
    EXPECT_FALSE(prop->reDeal) << "not yet re-armed";
    // Now 1.7 s after the plunge, where the last check stood at 1.4 s, so the 1.5 s mark lies
    // between the two.
    count(0.3);
    EXPECT_EQ(prop->reDeal, c.reDeal) << "re-armed 1.5 s later";
    Drop("DiaoXiang", x + 0.2f);
    count(1);
    EXPECT_EQ(sounds, c.sounds);
  }
}

// ---------------------------------------------------------------- animals and machines

TEST_F(PropsTest, TheSharkBlinksEveryThreeToFiveSecondsWhileOnScreen) {
  GameObject* shark = GameObject::Create("Shark");
  shark->GetTransform()->SetPosition({0, 3, 0});
  shark->SetActive(false);
  auto* skel = Skeleton(shark);
  auto* prop = shark->AddComponent<ShaYuScript>();
  prop->skeletonAnimation = skel;
  shark->SetActive(true);
  // Lets the renderer report that it is visible; the script leaves None on that.
  Step(2);
  ASSERT_EQ(prop->GetState(), ShaYuScript::SharkState::Idle) << "visible: idle";
  EXPECT_EQ(Playing(skel), "idle");
  // Two blink cycles: each blink 3 to 5 s after idling began, back to idle 1.33 s later.
  for (int cycle = 0; cycle < 2; ++cycle) {
    double idleAt = Now();
    // A bounded search in a lambda called on the spot. It gives up after 6 s, one more than the
    // longest wait, and the false result then fails the test.
    ASSERT_TRUE([&] {
      for (int i = 0; i < 6 * 60; ++i, Step())
        if (prop->GetState() == ShaYuScript::SharkState::ZhaYan) return true;
      return false;
    }());
    EXPECT_GE(Now() - idleAt, 3 - 0.05);
    EXPECT_LE(Now() - idleAt, 5 + 0.05);
    EXPECT_EQ(Playing(skel), "idle2");
    double blinkAt = Now();
    while (prop->GetState() == ShaYuScript::SharkState::ZhaYan) Step();
    EXPECT_NEAR(Now() - blinkAt, 1.33, 2.0 / 60);
  }
  // Off screen the cycle stops; its pending blink finds the state changed.
  shark->GetTransform()->SetPosition({500, 3, 0});
  Step(2);
  EXPECT_EQ(prop->GetState(), ShaYuScript::SharkState::None);
  // Seven seconds is more than the longest wait of 5 s, so the blink already scheduled has come
  // due and had no effect.
  StepSeconds(7);
  EXPECT_EQ(prop->GetState(), ShaYuScript::SharkState::None);
}

TEST_F(PropsTest, TheFlowerBitesEveryOneToFourSecondsWhileTheBoatIsNear) {
  // The flower is a trigger area 2 units across, and the boat is later put in its middle, so the
  // two overlap from the boat's first step.
  GameObject* flower = Box("Flower", {0, 3, 0}, "Untagged", true, true, 2);
  auto* body = flower->GetComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);
  flower->SetActive(false);
  auto* skel = Skeleton(flower);
  auto* prop = flower->AddComponent<ShiRenHuaScript>();
  prop->skeletonAnimation = skel;
  prop->m_rigidbody2D = body;
  flower->SetActive(true);
  Step(2);
  ASSERT_EQ(prop->GetState(), ShiRenHuaScript::FlowerState::Idle);
  GameObject* boat = Box("Boat", {0, 3, 0}, "Ship", true, false, 0.5f);
  boat->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  std::vector<double> bites;
  for (int i = 0; i < 12 * 60; ++i) {
    auto before = prop->GetState();
    Step();
    // Counts the change into the bite, not the frames spent in it, so one bite gives one time.
    if (prop->GetState() == ShiRenHuaScript::FlowerState::Yao && before != ShiRenHuaScript::FlowerState::Yao) {
      bites.push_back(Now());
      EXPECT_EQ(Playing(skel), "yao");
      flower->GetTransform()->SetPosition({0, 3, 0});  // keep it in place after its hop
      body->SetVelocity({0, 0});
    }
  }
  ASSERT_GE(bites.size(), 3u);
  for (size_t i = 1; i < bites.size(); ++i) {
    // 0.6 s of bite, then 1 to 4 s of waiting.
    EXPECT_GE(bites[i] - bites[i - 1], 1.6 - 0.05);
    EXPECT_LE(bites[i] - bites[i - 1], 4.6 + 0.05);
  }
  boat->GetTransform()->SetPosition({30, 3, 0});
  // One second lets a bite of 0.6 s that was under way finish before the state is read.
  StepSeconds(1);
  EXPECT_EQ(prop->GetState(), ShiRenHuaScript::FlowerState::Idle) << "the boat left";
  // Longer than the longest wait of 4 s, so a bite still pending from before the boat left would
  // show.
  StepSeconds(5);
  EXPECT_EQ(prop->GetState(), ShiRenHuaScript::FlowerState::Idle) << "no more bites";
}

TEST_F(PropsTest, TheStaircasePlaysFirstForSixAndSecondForFiveSecondsForEver) {
  GameObject* stair = GameObject::Create("Stair");
  stair->SetActive(false);
  auto* skel = Skeleton(stair);
  auto* prop = stair->AddComponent<KeJiLouTi>();
  prop->skeletonAnimation = skel;
  stair->SetActive(true);
  Step();
  double t0 = Now();
  using St = KeJiLouTi::StairState;
  struct At { double t; St state; const char* anim; };
  // The samples sit 0.1 s on either side of the changes at 6 and 6 + 5 = 11 s. The last, at 17.1,
  // is past 11 + 6 and shows that the second round keeps the same lengths.
  for (At a : {At{0.1, St::Animation1, "first"}, At{5.9, St::Animation1, "first"}, At{6.1, St::Animation2, "second"},
               At{10.9, St::Animation2, "second"}, At{11.1, St::Animation1, "first"}, At{17.1, St::Animation2, "second"}}) {
    while (Now() - t0 < a.t) Step();
    EXPECT_EQ(prop->GetState(), a.state) << "at " << a.t;
    EXPECT_EQ(Playing(skel), a.anim) << "at " << a.t;
  }
}

TEST_F(PropsTest, RunningLightsComeOnInOrderAndGoOutInOrderAndRestartWhenEnabled) {
  GameObject* strip = GameObject::Create("Strip");
  strip->SetActive(false);
  auto* prop = strip->AddComponent<LiuShanScript>();
  prop->delay = 0.1f;
  prop->duration = 0.2f;
  std::vector<engine::SpriteRenderer*> lights;
  for (int i = 0; i < 4; ++i) {
    GameObject* l = GameObject::Create("Light" + std::to_string(i));
    auto* r = l->AddComponent<engine::SpriteRenderer>();
    r->SetColor({1, 1, 1, 0});
    lights.push_back(r);
    prop->spriteRenderers_shan.push_back(r);
  }
  // Notes when each light first becomes full and when it first goes dark after that. A light that
  // never gets there keeps -1 and fails the time check. The 90 steps make 1.5 s, well past the
  // last light's end at 0.84 s.
  auto run = [&](std::vector<double>& lit, std::vector<double>& dark, double t0) {
    lit.assign(4, -1);
    dark.assign(4, -1);
    for (int f = 0; f < 90; ++f) {
      Step();
      for (int i = 0; i < 4; ++i) {
        float a = lights[i]->GetColor().a;
        if (lit[i] < 0 && a > 0.99f) lit[i] = Now() - t0;
        // Dark counts only after lit, because the lights start with alpha 0 and would otherwise be
        // dark in the first frame.
        if (lit[i] >= 0 && dark[i] < 0 && a < 0.01f) dark[i] = Now() - t0;
      }
    }
  };
  std::vector<double> lit, dark;
  double t0 = Now();
  strip->SetActive(true);
  run(lit, dark, t0);
  for (int i = 0; i < 4; ++i) {
    // Light i starts 0.1 * i s in and fades for 0.2 s, so the four are full at 0.2, 0.3, 0.4 and
    // 0.5 s.
    EXPECT_NEAR(lit[i], 0.1 * i + 0.2, 3.0 / 60) << "light " << i << " fully on";
    // The last starts at 0.3; 0.24 s later they go out 0.1 s apart.
    EXPECT_NEAR(dark[i], 0.54 + 0.1 * i, 3.0 / 60) << "light " << i << " out";
  }
  // Enabled again mid-run: the whole run starts over from the first light.
  t0 = Now();
  strip->SetActive(false);
  strip->SetActive(true);
  // Twelve steps are 0.2 s, so the strip is switched off in the middle of its run.
  Step(12);
  strip->SetActive(false);
  // The broken run leaves some lights partly lit. Put back to alpha 0, they can only be noted as
  // lit by the new run.
  for (auto* r : lights) r->SetColor({1, 1, 1, 0});
  t0 = Now();
  strip->SetActive(true);
  run(lit, dark, t0);
  EXPECT_NEAR(lit[0], 0.2, 3.0 / 60);
  EXPECT_NEAR(lit[3], 0.5, 3.0 / 60);
}

TEST_F(PropsTest, ASpinningPartCreaksOncePerDirection) {
  GameObject* part = Box("Part", {0, 0, 0}, "Untagged", true, false, 1);
  auto* body = part->GetComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);
  part->SetActive(false);
  auto* prop = part->AddComponent<ZhuanWeiScript>();
  prop->rigidbody2D = body;
  part->SetActive(true);
  // Below the speed at which the part creaks, while the 90 used next is above it. The sign gives
  // the direction: positive is right, negative is left.
  body->SetAngularVelocity(2);
  Listen(0.3);
  EXPECT_TRUE(heard_.empty()) << "too slow to creak";
  EXPECT_EQ(prop->GetState(), ZhuanWeiScript::SpinState::none);
  body->SetAngularVelocity(90);
  Listen(1.5);
  ASSERT_EQ(heard_.size(), 1u) << "one creak for a long turn";
  // rfind with position 0 is a test for a prefix, so either numbered variant will do.
  EXPECT_EQ(heard_[0].rfind("metal_creak_right", 0), 0u);
  heard_.clear();
  body->SetAngularVelocity(-90);
  Listen(0.5);
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(heard_[0].rfind("metal_creak_left", 0), 0u);
  body->SetAngularVelocity(0);
  Listen(0.3);
  EXPECT_EQ(prop->GetState(), ZhuanWeiScript::SpinState::left) << "no way back to none";
}

TEST_F(PropsTest, BirdsStartBeyondTheScreenEdgeAndCrossIt) {
  engine::Camera* cam = engine::Camera::Main();
  cam->GetTransform()->SetPosition({0, 14, -14});  // the sky the birds fly in
  // Depth 14 from a camera at z -14 reaches z 0, so these are the screen edges in the birds' own
  // plane.
  float left = cam->ScreenToWorldPoint({0, 0, 14}).x;
  float right = cam->ScreenToWorldPoint({static_cast<float>(cam->PixelWidth()), 0, 14}).x;
  using BD = BeiJingNiaoItemScript::BirdDirection;
  // The direction names the side a bird starts from. Left begins 3 units beyond the left edge and
  // flies right, so step, the sign of its travel, is 1; Right is the mirror image.
  struct Case { BD dir; float startX; float scaleX; float step; };
  engine::ShapeSpec shape;
  shape.size = {1, 0.5f};
  auto look = engine::Sprite::FromShape(shape);
  for (Case c : {Case{BD::Left, left - 3, 1, 1}, Case{BD::Right, right + 3, -1, -1}}) {
    GameObject* go = GameObject::Create("Bird");
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(look);
    auto* bird = go->AddComponent<BeiJingNiaoItemScript>();
    bird->Launch(c.dir);
    Vector3 p = go->GetTransform()->Position();
    EXPECT_NEAR(p.x, c.startX, 1e-3f);
    EXPECT_GE(p.y, 15);
    EXPECT_LE(p.y, 19);
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().x, c.scaleX);
    EXPECT_EQ(bird->GetDirection(), c.dir);
    EXPECT_FLOAT_EQ(bird->Speed, 6);
    StepSeconds(1);
    EXPECT_NEAR((go->GetTransform()->Position().x - p.x) * c.step, 6, 0.4f) << "6 units a second across";
    // After 6 units of flight from 3 units outside, the bird is 3 units inside the edge.
    EXPECT_TRUE(go->ActiveSelf()) << "on screen";
    // The first second and this wait together cover the screen's width plus 12 units. Reaching the
    // far edge takes the width plus 3, so the bird ends well outside.
    StepSeconds((right - left) / 6 + 1);
    EXPECT_FALSE(go->ActiveSelf()) << "switched off once it has left the screen";
  }
}

TEST_F(PropsTest, AFlockLaunchesTwoOrThreeBirdsASecondApart) {
  std::map<int, int> flockSizes;
  for (int round = 0; round < 8; ++round) {
    BeiJingNiaoItemScript* birds[3];
    auto* flock = GameObject::Create("Flock")->AddComponent<BeiJingNiaoScript>();
    for (int i = 0; i < 3; ++i) {
      GameObject* go = GameObject::Create("Niao" + std::to_string(i));
      go->AddComponent<engine::SpriteRenderer>();
      birds[i] = go->AddComponent<BeiJingNiaoItemScript>();
      // Off until launched, so that ActiveSelf tells which birds the flock has sent.
      go->SetActive(false);
    }
    flock->Niao1 = birds[0];
    flock->Niao2 = birds[1];
    flock->Niao3 = birds[2];
    flock->LaunchFlock();
    EXPECT_TRUE(birds[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(birds[1]->GetGameObject()->ActiveSelf());
    StepSeconds(1.05);
    EXPECT_TRUE(birds[1]->GetGameObject()->ActiveSelf()) << "the second bird a second later";
    EXPECT_GT(birds[1]->Speed, 0);
    StepSeconds(1.05);
    // The first two birds are in any flock. The third counts as launched once its Speed has been
    // set above 0.
    int launched = 2 + (birds[2]->Speed > 0);
    if (launched == 3) {
      EXPECT_EQ(birds[0]->GetDirection(), BeiJingNiaoItemScript::BirdDirection::Left);
      EXPECT_EQ(birds[1]->GetDirection(), BeiJingNiaoItemScript::BirdDirection::Right);
      EXPECT_EQ(birds[2]->GetDirection(), BeiJingNiaoItemScript::BirdDirection::Right);
    }
    ++flockSizes[launched];
  }
  EXPECT_EQ(flockSizes[2] + flockSizes[3], 8);
  EXPECT_GT(flockSizes[2], 0) << "both draws happen";
  EXPECT_GT(flockSizes[3], 0);
}

TEST_F(PropsTest, TheFlashGoesAfterOnePointEightSecondsAndTheStatueSoundIsAOneShot) {
  // The reference turns false when its object is destroyed, so it can be tested after the flash
  // has gone, where a plain pointer could not.
  engine::Ref<GameObject> flash(GameObject::Create("Flash"));
  flash->AddComponent<ShanShanScript>();
  StepSeconds(1.75);
  EXPECT_TRUE(flash);
  StepSeconds(0.1);
  EXPECT_FALSE(flash);

  auto* statue = GameObject::Create("Statue")->AddComponent<DiaoXiangLuoShuiScript>();
  statue->PlayFallSound();
  statue->PlayFallSound();
  // Either of the two variants may be picked on a call, so their counts are added.
  EXPECT_EQ(OneShots("stone_fall_column1") + OneShots("stone_fall_column2"), 2) << "each call its own one-shot";
}

}  // namespace
}  // namespace game
