// The day/night switch: the ambience cross-fades, the picture asked for ends on top and opaque, the
// switches hand over to each other, the water's tint, and quick double changes ending in the state
// asked for last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HaiDiFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "worlds/haidi/HaiDiChangeScript.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;

// Checks the day/night switch by its visible and audible results: sorting order and alpha of two
// pictures, the volumes of two loops, the active switch object and the water's tint. SetUp builds
// these pieces, wires them into the script and takes one step, so each test begins inside the
// opening fade to day. ChangeBlue asks for night and ChangeGreen for day; both start a fade of
// about a second, which the tests sample midway and again after its end. Tests that need a settled
// day first let the running fade finish.
class ChangeTest : public HaiDiTest {
 public:
  void SetUp() override {
    HaiDiTest::SetUp();
    GameObject* go = GameObject::Create("HaiDiChange");
    change_ = go->AddComponent<HaiDiChangeScript>();
    // Orders 20 and 21 put the day picture in front at the start. A finished change to night swaps
    // them, so the picture in front has 21 again and NightShows needs only to compare the two.
    night_ = Picture("WaterBgBlue", 20, {0.05f, 0.12f, 0.27f, 1});
    day_ = Picture("WaterBgGreen", 21, {0.16f, 0.58f, 0.65f, 1});
    blueSwitch_ = Switch("ChangeBlue", true);
    greenSwitch_ = Switch("ChangeGreen", false);
    water_ = GameObject::Create("Water")->AddComponent<engine::MeshRenderer>();
    change_->waterbg_blue = night_;
    change_->waterbg_green = day_;
    change_->changeBlue = blueSwitch_;
    change_->box_blue = blueSwitch_->GetComponent<engine::BoxCollider2D>();
    change_->changeGreen = greenSwitch_;
    change_->box_green = greenSwitch_->GetComponent<engine::BoxCollider2D>();
    change_->colorBlue = {0.42f, 0.5f, 0.85f, 1};
    change_->colorGreen = {1, 1, 1, 1};
    change_->water = water_;
    Step();  // Start: both loops at 0, the day cross-fade
  }

  SpriteRenderer* Picture(const std::string& name, int order, engine::Color c) {
    auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
    r->SetSortingOrder(order);
    r->SetColor(c);
    return r;
  }
  GameObject* Switch(const std::string& name, bool active) {
    GameObject* go = GameObject::Create(name);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetEnabled(false);  // its trigger switched it off when it fired
    // Set last, when the box is already in place. Only the switch for the other state is active:
    // by day that is the blue one, which leads to night.
    go->SetActive(active);
    return go;
  }
  // The picture in front and whether both are opaque.
  bool NightShows() const { return night_->SortingOrder() > day_->SortingOrder(); }
  // Compared exactly, so a fade that stops just short, say at 0.99, counts as not opaque.
  bool BothOpaque() const { return night_->GetColor().a == 1 && day_->GetColor().a == 1; }
  float Source(const char* name) const {
    for (engine::AudioSource* s : engine::FindObjectsOfType<engine::AudioSource>())
      if (s->GetGameObject()->Name() == std::string("Audio:") + name) return s->Volume();
    // No source of that name was found. As -1 is no volume a test expects, a missing source cannot
    // pass for a silent one.
    return -1;
  }
  engine::Color WaterTint() { return water_->GetMaterial()->GetColor("_Color"); }

  HaiDiChangeScript* change_ = nullptr;
  SpriteRenderer* night_ = nullptr;
  SpriteRenderer* day_ = nullptr;
  GameObject* blueSwitch_ = nullptr;
  GameObject* greenSwitch_ = nullptr;
  engine::MeshRenderer* water_ = nullptr;
};

TEST_F(ChangeTest, TheSceneStartsByDayWithTheEveningLoopFadedInAndTheNightLoopSilent) {
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("amb_sea_evening_loop"));
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("amb_sea_night_loop"));
  // Halfway through the one-second fade the bounds are loose, since only being under way matters.
  // The 0.6 s that follow bring it to 1.1 s, past the end, where the volumes must be exact.
  StepGame(0.5);
  EXPECT_GT(change_->EveningVolume(), 0.3f) << "on its way up";
  EXPECT_LT(change_->EveningVolume(), 0.95f);
  StepGame(0.6);
  EXPECT_FLOAT_EQ(change_->EveningVolume(), 1);
  EXPECT_FLOAT_EQ(change_->NightVolume(), 0);
  EXPECT_FLOAT_EQ(Source("amb_sea_evening_loop"), 1) << "each update is written to its source";
  EXPECT_FLOAT_EQ(Source("amb_sea_night_loop"), 0);
  EXPECT_FALSE(NightShows());
}

TEST_F(ChangeTest, GoingToNightShowsTheNightPictureOnTopAndOpaqueAndBackByDay) {
  // Lets the opening fade finish, so the change starts from an evening volume of 1 and a night
  // volume of 0.
  StepGame(1.1);
  change_->ChangeBlue();
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("day_to_night"));
  EXPECT_FALSE(blueSwitch_->ActiveSelf()) << "its own switch hides";
  EXPECT_TRUE(greenSwitch_->ActiveSelf()) << "the day switch shows";
  EXPECT_TRUE(change_->box_green->Enabled()) << "and takes the boat again";
  // Midway only the front picture's alpha moves. The night picture stays opaque behind it, so
  // nothing else shows through; the sorting orders swap and the day picture turns opaque again
  // only at the end.
  StepGame(0.5);
  EXPECT_GT(day_->GetColor().a, 0.05f) << "the day picture in front fades away";
  EXPECT_LT(day_->GetColor().a, 0.9f);
  EXPECT_FALSE(NightShows()) << "still in front while it fades";
  EXPECT_FLOAT_EQ(night_->GetColor().a, 1) << "over the night picture";
  StepGame(0.6);
  EXPECT_TRUE(NightShows());
  EXPECT_TRUE(BothOpaque());
  EXPECT_EQ(night_->SortingOrder(), 21);
  EXPECT_EQ(day_->SortingOrder(), 20);
  EXPECT_FLOAT_EQ(change_->EveningVolume(), 0);
  EXPECT_FLOAT_EQ(change_->NightVolume(), 1);
  EXPECT_FLOAT_EQ(Source("amb_sea_night_loop"), 1);
  EXPECT_NEAR(WaterTint().b, 0.85f, 0.01f) << "the sea takes the night tint";

  change_->ChangeGreen();
  Step();
  EXPECT_FALSE(App::GetMgrAudio()->IsPlaying("day_to_night")) << "the night jingle stops";
  EXPECT_TRUE(App::GetMgrAudio()->IsPlaying("night_to_day"));
  EXPECT_TRUE(blueSwitch_->ActiveSelf());
  EXPECT_TRUE(change_->box_blue->Enabled());
  EXPECT_FALSE(greenSwitch_->ActiveSelf());
  StepGame(1.1);
  EXPECT_FALSE(NightShows());
  EXPECT_TRUE(BothOpaque());
  EXPECT_FLOAT_EQ(change_->EveningVolume(), 1);
  EXPECT_FLOAT_EQ(change_->NightVolume(), 0);
  EXPECT_NEAR(WaterTint().r, 1, 0.01f);
}

// Changes asked at the given times (s); the state the last one asked for is what shows in the end.
struct Sequence {
  const char* name;
  std::vector<std::pair<double, bool>> changes;  // (time, to night)
  // The state expected at the end: true for night.
  bool night;
};

// Each case starts from a settled day, replays its changes at their times and then waits for the
// last fade. Picture, loops and switches must all agree with the last request, so a leftover of an
// earlier fade that finishes late would show as a mismatch.
TEST_F(ChangeTest, QuickChangesEndInTheStateAskedForLastWithTheLoopsFollowing) {
  const std::vector<Sequence> cases = {
      {"night then day within the fade", {{0, true}, {0.4, false}}, false},
      {"night, day, night", {{0, true}, {0.3, false}, {0.6, true}}, true},
      {"night, day right after the fade", {{0, true}, {1.02, false}}, false},
      {"night twice", {{0, true}, {0.5, true}}, true},
      {"day while day", {{0, false}}, false},
      {"night, day, night, day in one frame each", {{0, true}, {0.02, false}, {0.04, true}, {0.06, false}}, false},
  };
  for (const Sequence& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to a settled day.
    change_->ChangeGreen();
    // Longer than the one-second fade, so whatever the previous case left, even night, has turned
    // to day before the asserts.
    StepGame(1.2);
    ASSERT_FALSE(NightShows());
    ASSERT_TRUE(BothOpaque());
    // The times in a case count from here and are not gaps: in "night, day, night" the third
    // change at 0.6 comes 0.3 s after the second. A change falls on the first step at or after its
    // time.
    const double t0 = Now();
    for (const auto& [at, night] : c.changes) {
      while (Now() - t0 < at) Step();
      if (night) change_->ChangeBlue();
      else change_->ChangeGreen();
    }
    // Counted from the last change, so it covers a full fade restarted by that change with half a
    // second to spare.
    StepGame(1.5);
    EXPECT_EQ(change_->Night(), c.night);
    EXPECT_EQ(NightShows(), c.night) << "the picture asked for last is on top";
    EXPECT_TRUE(BothOpaque());
    EXPECT_FLOAT_EQ(change_->NightVolume(), c.night ? 1 : 0);
    EXPECT_FLOAT_EQ(change_->EveningVolume(), c.night ? 0 : 1);
    EXPECT_EQ(blueSwitch_->ActiveSelf(), !c.night) << "the switch for the other state shows";
    EXPECT_EQ(greenSwitch_->ActiveSelf(), c.night);
  }
}

// About 0.5 s into the fade to night the evening loop is partly down, and the change back must
// start from that value. It then takes a full second: some 0.7 s later it is still below 1, though
// the 0.5 s left of the first fade would already have run out. Another 0.4 s completes it.
TEST_F(ChangeTest, ASecondChangeRestartsBothCrossFadesFromTheVolumesReached) {
  StepGame(1.1);
  change_->ChangeBlue();
  StepGame(0.5);
  const float evening = change_->EveningVolume();
  ASSERT_GT(evening, 0.05f);
  ASSERT_LT(evening, 0.7f);
  change_->ChangeGreen();
  Step(2);
  // The tolerance leaves room for what the new fade adds in two steps, yet is too small for a jump
  // to 0 or 1, as evening lies between 0.05 and 0.7.
  EXPECT_NEAR(change_->EveningVolume(), evening, 0.08f) << "from where it was, no jump";
  StepGame(0.7);
  EXPECT_LT(change_->EveningVolume(), 1) << "a full second from there, not the rest of the first";
  EXPECT_GT(change_->EveningVolume(), evening);
  StepGame(0.4);
  EXPECT_FLOAT_EQ(change_->EveningVolume(), 1);
  EXPECT_FLOAT_EQ(change_->NightVolume(), 0);
}

}  // namespace
}  // namespace game::test
