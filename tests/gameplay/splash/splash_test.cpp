// Splash triggers by tag, the plank splash, the wake that follows the boat's speed, the breathing stream
// and the particle burst.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/splash/LiZiOpenScript.h"
#include "gameplay/splash/MuBanLuoShuiScript.h"
#include "gameplay/splash/ShuiHuaScript.h"
#include "gameplay/splash/ShuiLiuScript.h"
#include "gameplay/splash/SplashTrigger.h"
#include "gameplay/water/WaterSurface.h"
#include "gameplay/water/WaterFixture.h"
#include "support/EngineTest.h"

namespace game {

// A water surface that only writes down the ripples asked of it.
class SplashSurface : public WaterSurface {
  ENGINE_COMPONENT(SplashSurface, WaterSurface)
 public:
  // One recorded Ripple request, with the arguments exactly as the trigger passed them.
  struct Call {
    engine::Vector3 position;
    float width, strength;
    bool effects;
  };
  // Overrides the real ripple without calling the base, so no water node moves; the requests pile
  // up in call order until a test clears them.
  void Ripple(engine::Vector3 p, float width, float strength, bool effects) override { calls.push_back({p, width, strength, effects}); }
  std::vector<Call> calls;
};
ENGINE_REGISTER_COMPONENT(SplashSurface)

namespace {

using engine::GameObject;

// Shared scene for the splash tests: the App, a new object pool and a recording water surface.
// Triggers are built on demand by Trigger<T>(), and the sounds and particles they cause are read
// back from the scene by Playing() and Splashes().
class SplashTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
    engine::Log::SetEnabled(true);
    SceneObjectPool::ClearInstance();
    surface_ = GameObject::Create("Water")->AddComponent<SplashSurface>();
  }
  // Builds a trigger at y = 5 with a 20 by 1 box, so it spans x from -10 to 10 and y from 4.5 to
  // 5.5. The values of hight and width are distinct so that the recorded ripple shows which one
  // became the strength and which the width.
  template <class T>
  T* Trigger() {
    GameObject* go = GameObject::Create("SplashTrigger");
    go->GetTransform()->SetPosition({0, 5, 0});
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({20, 1});
    box->SetIsTrigger(true);
    T* t = go->AddComponent<T>();
    t->waterSurface = surface_;
    t->hight = -0.3f;
    t->width = 1.5f;
    return t;
  }
  // A tagged collider without a Rigidbody2D. It does not fall, so a test hands it to
  // OnTriggerEnter2D itself.
  static engine::Collider2D* Thing(const std::string& tag, engine::Vector3 at) {
    GameObject* go = GameObject::Create("Thing");
    go->SetTag(tag);
    go->GetTransform()->SetPosition(at);
    return go->AddComponent<engine::BoxCollider2D>();
  }
  // The named sounds playing now whose name starts with `prefix`.
  static std::vector<std::string> Playing(const std::string& prefix) {
    std::vector<std::string> out;
    for (engine::Transform* t : MgrAudio::AudioRoot()->GetTransform()->Children()) {
      const std::string& n = t->GetGameObject()->Name();
      // rfind with position 0 is a starts-with test, and substr(6) cuts off "Audio:". The object
      // "Audio:gun_mount_fall_water1" is returned as "gun_mount_fall_water1"; an empty prefix
      // returns every child named "Audio:...".
      if (n.rfind("Audio:" + prefix, 0) == 0) out.push_back(n.substr(6));
    }
    return out;
  }
  // Counts particle systems whose direct parent is named lizidiaoluo. The parent is tested first
  // because a system on a root object has none.
  static int Splashes() {
    int n = 0;
    for (engine::ParticleSystem* ps : engine::FindObjectsOfType<engine::ParticleSystem>())
      if (ps->GetTransform()->Parent() && ps->GetTransform()->Parent()->GetGameObject()->Name() == "lizidiaoluo") ++n;
    return n;
  }
  SplashSurface* surface_ = nullptr;
};

TEST_F(SplashTest, EachTriggerSplashesAndPlaysItsSoundByTheEnteringTag) {
  struct Case {
    bool second;  // LuoShuiScriptHelp rather than LuoShuiHelpScript
    const char* tag;
    const char* sound;  // empty: nothing happens
    // Suffixes the sound name may end in. With two entries either one passes, so the row does not
    // depend on which variant was picked.
    std::set<std::string> variants;
  };
  const Case cases[] = {
      {false, "BaiSe", "white_metal_fall_water", {"1", "2"}},
      {false, "JiGuangPao", "laser_cannon_fall_water", {"1", "2"}},
      {false, "TuoBan", "gun_mount_fall_water", {"1"}},
      {false, "hitobj", "gun_mount_fall_water", {"1"}},
      {false, "ZhuaZi", "", {}},
      {false, "Water", "", {}},
      {true, "ZhuaZi", "robot_arm_fall_water", {"1", "2"}},
      {true, "hitobj2", "laser_cannon_fall_water", {"1", "2"}},
      {true, "ShuiChengTiePao", "laser_cannon_fall_water", {"1", "2"}},
      {true, "BaiSe", "", {}},
      {true, "Water", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.second ? "LuoShuiScriptHelp " : "LuoShuiHelpScript ") + c.tag);
    // The two arms create different classes, so one is cast to the common base to give the
    // conditional a single type.
    SplashTrigger* trigger = c.second ? static_cast<SplashTrigger*>(Trigger<LuoShuiScriptHelp>()) : Trigger<LuoShuiHelpScript>();
    // The surface is shared by all rows, and the cleanup at the end of a row does not touch its
    // calls.
    surface_->calls.clear();
    // Off the trigger's own centre (0, 5) in both axes, so the position check below fails if the
    // ripple is placed at the trigger instead of at the entering thing.
    const engine::Vector3 at{2, 5.2f, 0};
    trigger->OnTriggerEnter2D(Thing(c.tag, at));
    Step();
    const std::string sound = c.sound;
    if (sound.empty()) {
      EXPECT_TRUE(surface_->calls.empty());
      EXPECT_EQ(Splashes(), 0);
      // The empty prefix matches every named sound, so this row fails on a sound of any name.
      EXPECT_TRUE(Playing("").empty());
      continue;
    }
    // ASSERT rather than EXPECT, because the next lines index calls[0].
    ASSERT_EQ(surface_->calls.size(), 1u);
    EXPECT_EQ(surface_->calls[0].position, at);
    EXPECT_EQ(surface_->calls[0].width, 1.5f);
    EXPECT_EQ(surface_->calls[0].strength, -0.3f);
    EXPECT_FALSE(surface_->calls[0].effects) << "none of the water's own particles or sound";
    EXPECT_EQ(Splashes(), 1) << "a pooled splash at the entry";
    auto playing = Playing(sound);
    ASSERT_EQ(playing.size(), 1u);
    // Dropping the sound's own length leaves the variant: "laser_cannon_fall_water2" becomes "2",
    // which must be in the set.
    EXPECT_EQ(c.variants.count(playing[0].substr(sound.size())), 1u) << playing[0];
    // Clean up for the next row: sounds, splash and trigger go.
    engine::DestroyImmediate(MgrAudio::AudioRoot());
    App::GetMgrAudio()->ForgetSources();
    // The pooled object is the parent, not the particle system's own object, so the parent is
    // despawned. The next row expects Splashes() to be exactly 1 and would count this splash too
    // if it were still found.
    for (auto* ps : engine::FindObjectsOfType<engine::ParticleSystem>()) SceneObjectPool::Instance().Despawn(ps->GetTransform()->Parent()->GetGameObject());
    engine::DestroyImmediate(trigger->GetGameObject());
  }
}

// Uses real physics where the table test calls the handler directly: a mount with a Rigidbody2D
// starts at y = 8 and drops into the trigger below. The four mounts start at x = -3, -1, 1 and 3,
// all above its 20 wide box.
TEST_F(SplashTest, AGunMountFallingInAgainSplashesAgainWithVariantOneEveryTime) {
  Trigger<LuoShuiHelpScript>();
  for (int i = 0; i < 4; ++i) {
    GameObject* mount = GameObject::Create("Mount");
    mount->SetTag("hitobj");
    mount->GetTransform()->SetPosition({-3.0f + 2 * i, 8, 0});
    mount->AddComponent<engine::Rigidbody2D>();
    mount->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    // Steps only until ripple number i + 1 arrives, with 90 frames as the limit, so a missed
    // trigger ends in a failed assertion and not in an endless loop.
    for (int f = 0; f < 90 && surface_->calls.size() <= static_cast<size_t>(i); ++f) Step();
    ASSERT_EQ(surface_->calls.size(), static_cast<size_t>(i + 1)) << "fell into the trigger";
    auto playing = Playing("gun_mount_fall_water");
    // Still one sound after the fourth splash: a named sound does not stack up the way the plank's
    // one-shots do.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0], "gun_mount_fall_water1");
    // Removes the mount so that only the next one can raise the call count.
    engine::DestroyImmediate(mount);
  }
}

class RealWaterSplashTest : public test::WaterFixture {};

TEST_F(RealWaterSplashTest, ASplashTriggerRipplesTheRealWaterAtTheEntry) {
  ASSERT_TRUE(App::EnsureInstance());
  SceneObjectPool::ClearInstance();
  // Without idle waves the splash is the only thing that moves the nodes, which is what lets the
  // far node be compared with 0.
  Water2D* water = MakeWater2D([](Water2D& w) { w.idleWaveForce = 0; });
  Step();
  GameObject* go = GameObject::Create("Splash");
  auto* trigger = go->AddComponent<LuoShuiHelpScript>();
  trigger->waterSurface = water;
  trigger->hight = -0.5f;
  trigger->width = 1;
  GameObject* mount = GameObject::Create("Mount");
  mount->SetTag("TuoBan");
  mount->GetTransform()->SetPosition({3, 5, 0});
  // The handler is called directly and no step follows, so the velocities are read before the
  // simulation can spread the ripple to other nodes.
  trigger->OnTriggerEnter2D(mount->AddComponent<engine::BoxCollider2D>());
  // The node under x = 3 takes the strength; the nodes far away stay still.
  EXPECT_NEAR(water->Nodes()[133].velocity, -0.5f, 0.02f);
  EXPECT_FLOAT_EQ(water->Nodes()[100].velocity, 0);
}

// Two calls with no frame between them must leave two separate objects under MultAudioRoot. The
// root and the "MultAudio:" name prefix differ from those of the named sounds that Playing()
// reads.
TEST_F(SplashTest, APlankSplashIsAOneShotOfTheFirstOrSecondWoodSound) {
  GameObject* plank = GameObject::Create("Plank");
  auto* s = plank->AddComponent<MuBanLuoShuiScript>();
  s->MuBanLuoShui();
  s->MuBanLuoShui();
  int sounds = 0;
  for (engine::Transform* t : MgrAudio::MultAudioRoot()->GetTransform()->Children()) {
    const std::string& n = t->GetGameObject()->Name();
    EXPECT_TRUE(n == "MultAudio:wood_fall_water1" || n == "MultAudio:wood_fall_water2") << n;
    ++sounds;
  }
  EXPECT_EQ(sounds, 2) << "one-shots overlap";
}

// Adds a boat with a wake object as its child. Gravity and drag are zero, so a velocity set by a
// test stays as it was while frames pass, and the emission rate can be compared with it directly.
class WakeTest : public SplashTest {
 protected:
  void SetUp() override {
    SplashTest::SetUp();
    GameObject* boat = GameObject::Create("Boat");
    body_ = boat->AddComponent<engine::Rigidbody2D>();
    body_->SetGravityScale(0);
    body_->SetDrag(0);
    boat->AddComponent<engine::BoxCollider2D>();
    GameObject* wakeGo = GameObject::Create("Wake", boat->GetTransform());
    particles_ = wakeGo->AddComponent<engine::ParticleSystem>();
    wake_ = wakeGo->AddComponent<ShuiHuaScript>();
    wake_->m_particleSystem = particles_;
    wake_->ShipRdby2D = body_;
    Step();
  }
  engine::Rigidbody2D* body_ = nullptr;
  engine::ParticleSystem* particles_ = nullptr;
  ShuiHuaScript* wake_ = nullptr;
};

TEST_F(WakeTest, TheWakeEmitsAsFastAsTheBoatMovesAndNothingBelowOne) {
  // The first element names std::pair and so fixes the type of the list; the others are converted
  // to it. The rows show that the threshold is strict (1.0 gives 0, 1.2 gives 1.2) and that the
  // size of the speed counts, not its sign (-4 gives 4).
  for (auto [speed, rate] : {std::pair{0.0f, 0.0f}, {0.9f, 0.0f}, {1.0f, 0.0f}, {1.2f, 1.2f}, {3.0f, 3.0f}, {-4.0f, 4.0f}}) {
    body_->SetVelocity({speed, 0});
    Step();
    EXPECT_NEAR(particles_->RateOverTime(), rate, 1e-3f) << speed;
  }
}

TEST_F(WakeTest, PausingFixesTheRateAtFiveATenthLaterEvenWhenUnpausedInBetween) {
  body_->SetVelocity({3, 0});
  Step();
  wake_->SetPaused(true);
  EXPECT_TRUE(wake_->GetPaused());
  // At sixty frames a second, two frames are about 0.03 s and the six that follow bring it to
  // about 0.13 s, one check on each side of the tenth.
  Step(2);
  EXPECT_NEAR(particles_->RateOverTime(), 3, 1e-3f) << "unchanged until the tenth has passed";
  Step(6);
  EXPECT_EQ(particles_->RateOverTime(), 5);
  body_->SetVelocity({8, 0});
  Step(10);
  EXPECT_EQ(particles_->RateOverTime(), 5) << "paused: the speed is not followed";

  wake_->SetPaused(false);
  Step();
  EXPECT_NEAR(particles_->RateOverTime(), 8, 1e-3f);
  // Paused and un-paused within the tenth: the fixed rate still comes once, and the speed rule wins the
  // frame after.
  wake_->SetPaused(true);
  Step();
  wake_->SetPaused(false);
  // The boat moves at 8, so the speed rule cannot produce a 5 here; a frame at 5 can come only
  // from the delayed change.
  int framesAtFive = 0;
  for (int i = 0; i < 12; ++i) {
    Step();
    if (particles_->RateOverTime() == 5) ++framesAtFive;
  }
  EXPECT_EQ(framesAtFive, 1) << "the delayed 5 comes once and holds for a frame";
  EXPECT_NEAR(particles_->RateOverTime(), 8, 1e-3f);
}

TEST_F(SplashTest, AStreamBreathesBetweenNarrowAndWide) {
  GameObject* fall = GameObject::Create("Waterfall");
  auto* stream = fall->AddComponent<ShuiLiuScript>();
  // Starting values that cannot pass by themselves: if scale never fell under 1, lowest would stay
  // 1 and miss the 0.9 bound, and a highest left at 0 would miss the 1.0 bound.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 60 * 8; ++i) {
    Step();
    lowest = std::min(lowest, stream->scale);
    highest = std::max(highest, stream->scale);
    EXPECT_EQ(fall->GetTransform()->LocalScale().x, stream->scale);
    EXPECT_EQ(fall->GetTransform()->LocalScale().y, 1);
  }
  EXPECT_GE(lowest, 0.8f - 1e-4f);
  EXPECT_LE(lowest, 0.9f);
  EXPECT_GE(highest, 1.0f - 1e-4f);
  EXPECT_LE(highest, 1.1f + 1e-4f);
}

// The calls come at 0, 3 and 6.5 s, so their fades are due at 5, 8 and 11.5 s. A later call does
// not put off an earlier fade: the second call's fade also ends the burst that the third one
// started.
TEST_F(SplashTest, EachBurstCallFadesOutFiveSecondsAfterItself) {
  GameObject* go = GameObject::Create("Sparks");
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  auto* burst = go->AddComponent<LiZiOpenScript>();
  burst->M_particleSystem = ps;
  ps->SetRateOverTime(0);
  Step(30);
  EXPECT_EQ(ps->RateOverTime(), 0) << "nothing happens by itself";
  // Steps until an absolute time. Every checkpoint is measured from t0, so the overshoot of one
  // wait is not added to the next.
  auto at = [&](double t) {
    while (E().Time().time < t) Step();
  };
  const double t0 = E().Time().time;
  burst->OpenParticle();
  at(t0 + 0.3);
  EXPECT_NEAR(ps->RateOverTime(), 1.5f, 1e-3f);
  at(t0 + 3);
  burst->OpenParticle();
  at(t0 + 5.4);
  EXPECT_NEAR(ps->RateOverTime(), 0, 1e-3f) << "5 s after the first call";
  at(t0 + 6.5);
  burst->OpenParticle();  // a third call: up again...
  at(t0 + 7.8);
  EXPECT_NEAR(ps->RateOverTime(), 1.5f, 1e-3f);
  at(t0 + 8.4);
  EXPECT_NEAR(ps->RateOverTime(), 0, 1e-3f) << "...and down 5 s after the second";
}

}  // namespace
}  // namespace game
