// The Egypt world played headless by a bot from injected touches alone: it sails with taps right of
// the boat, aims the iron cannon by dragging a finger to each target (it reads the targets' places
// from the scene, converting through the cannon's depth of 14) and fires by lifting it, taps the
// sail in the wind, taps the chest, and waits for the world to ask for ship-select, all within five
// minutes of game time. At every stage it takes a screenshot (to $BOAT_E2E_SHOTS, else the test's
// data folder) that must not be blank nor the same as the one before, with the stage's targets on
// screen and within the finger's reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/App.h"
#include "core/MgrLevel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "gameplay/cannons/ZhuanTiePaoScript.h"
#include "gameplay/ship/DaPaoShipScript.h"
#include "support/EngineTest.h"
#include "worlds/aiji/AiJiLeave1.h"
#include "worlds/aiji/AiJiLeave10.h"
#include "worlds/aiji/AiJiLeave2.h"
#include "worlds/aiji/AiJiLeave4.h"
#include "worlds/aiji/AiJiLeave5.h"
#include "worlds/aiji/AiJiLeave6.h"
#include "worlds/aiji/AiJiLeave7.h"
#include "worlds/aiji/AiJiLeave8.h"
#include "worlds/finale/AiJiLeave11.h"
#include "worlds/frame/GameStartScript.h"
#include "worlds/frame/WinSceneScript.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using GunState = AimedCannon::GunState;
using S = TreasureChestFinale::BaoXiangState;

class AiJiWorldPlay : public engine::test::EngineTest {
 protected:
  static constexpr double kGameLimit = 300;

  // BOAT_E2E_REALTIME=1 plays in real time, with a window, the sound device and the wall clock at 60
  // frames a second, so what the game sounds like can be recorded (SDL_AUDIODRIVER=disk).
  static bool RealTime() {
    const char* e = std::getenv("BOAT_E2E_REALTIME");
    return e && std::string(e) == "1";
  }
  void Configure(engine::EngineOptions& o) override {
    if (!RealTime()) return;
    o.headless = false;
    o.clock = std::make_shared<engine::WallClock>();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      EngineTest::Step();
      if (!RealTime()) continue;
      next_ = std::max(next_, std::chrono::steady_clock::now() - std::chrono::milliseconds(50));
      next_ += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next_);
    }
  }
  void StepSeconds(double seconds) {
    if (!RealTime()) return EngineTest::StepSeconds(seconds);
    Step(static_cast<int>(std::ceil(seconds * 60 - 1e-6)));
  }
  std::chrono::steady_clock::time_point next_{};
  // The cannons turn the finger into the world at this depth in front of the camera.
  static constexpr float kAimDepth = 14;

  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(E().Scenes().LoadSceneNow("game2_aiji"));
    engine::Log::SetEnabled(true);
    t0_ = Now();
    auto* start = engine::FindObjectOfType<GameStartScript>();
    ASSERT_NE(start, nullptr);
    ship_ = dynamic_cast<DaPaoShipScript*>(start->ship.Get());
    cannon_ = engine::FindObjectOfType<ZhuanTiePaoScript>();
    ASSERT_TRUE(ship_ && cannon_);
  }

  double Now() { return E().Time().time; }
  template <class F> bool StepUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
    return done();
  }
  engine::Camera* Cam() const { return engine::Camera::Main(); }
  engine::Vector2 ScreenOf(engine::Vector3 world) const { return engine::Vector2(Cam()->WorldToScreenPoint(world)); }
  bool OnScreen(engine::Vector2 s) {
    return s.x > 0 && s.y > 0 && s.x < E().ScreenWidth() && s.y < E().ScreenHeight();
  }
  // Where the finger must be lifted for a shell to land on `world`: the screen point of the spot
  // with the target's x and y at the cannon's depth.
  engine::Vector2 FingerFor(engine::Vector3 world) const {
    const float z = Cam()->GetTransform()->Position().z + kAimDepth;
    return ScreenOf({world.x, world.y, z});
  }
  engine::Vector3 Where(const std::string& stage, const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find(stage);
    EXPECT_NE(root, nullptr) << stage;
    engine::Transform* t = root ? root->GetTransform()->Find(path) : nullptr;
    EXPECT_NE(t, nullptr) << stage << "/" << path;
    return t ? t->Position() : engine::Vector3{};
  }

  // Holds a finger right of the boat until something takes the boat (or `seconds` pass).
  bool SailUntil(const std::function<bool()>& done, double seconds) {
    const double end = Now() + seconds;
    while (!done() && Now() < end) {
      if (ship_->IsUserControl()) {
        engine::Vector2 b = ScreenOf(ship_->GetTransform()->Position());
        engine::Input::InjectTap({b.x + 300, 300}, 0, 40);
      }
      StepUntil(done, 0.8);
    }
    return done();
  }
  // After a stage: waits for the hand-back, then sails into the next stage's trigger.
  bool SailIntoStage() {
    if (!StepUntil([&] { return ship_->IsUserControl(); }, 4)) return false;
    return SailUntil([&] { return !ship_->IsUserControl(); }, 40);
  }

  // Drags a finger from beside the boat to the target's aiming point and lifts it there.
  void Shoot(engine::Vector3 target) {
    const engine::Vector2 to = FingerFor(target);
    const engine::Vector2 from = ScreenOf(cannon_->GetTransform()->Position()) + engine::Vector2{120, 80};
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
    Step();
    for (int i = 1; i <= 20; ++i) {
      engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / 20));
      Step();
    }
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
    Step();
  }
  // Once the cannon is armed the picture holds still: the target does not slide under the finger.
  void ExpectStillOnceArmed(const std::string& stage, engine::Vector3 target) {
    ASSERT_TRUE(StepUntil([&] { return cannon_->GetGunState() == GunState::Idel; }, 12)) << stage << " armed";
    const engine::Vector2 armed = ScreenOf(target);
    Step(60);
    EXPECT_LT((ScreenOf(target) - armed).Magnitude(), 6.0f) << stage << ": the picture still pans after the cannon is armed";
  }
  // Waits for the cannon, shoots at the target, and shoots again (up to three times) until `solved`.
  bool ShootUntil(engine::Vector3 target, const std::function<bool()>& solved) {
    for (int attempt = 0; attempt < 3 && !solved(); ++attempt) {
      if (!StepUntil([&] { return cannon_->GetGunState() == GunState::Idel; }, 5)) return false;
      Shoot(target);
      StepUntil(solved, 3.5);
    }
    return solved();
  }

  fs::path ShotDir() const {
    const char* env = std::getenv("BOAT_E2E_SHOTS");
    fs::path dir = env && *env ? fs::path(env) : data_->Path() / "shots";
    fs::create_directories(dir);
    return dir;
  }
  // Saves the frame, checks that it is a picture (many colours) and not the previous one again, and
  // that every target is on screen with its aiming point within the finger's reach.
  void Picture(const std::string& name, const std::vector<engine::Vector3>& targets) {
    auto* render = E().Render();
    const std::string path = (ShotDir() / (name + ".png")).string();
    render->CaptureScreenshot(path);
    Step();
    engine::Image frame;
    ASSERT_TRUE(render->ReadFrame(frame)) << name;
    std::set<uint32_t> colours;
    std::vector<uint32_t> signature;
    for (int y = 0; y < frame.height; y += 12)
      for (int x = 0; x < frame.width; x += 12) {
        const engine::Color c = engine::RenderModule::PixelAt(frame, x, y);
        uint32_t q = (static_cast<uint32_t>(c.r * 31) << 10) | (static_cast<uint32_t>(c.g * 31) << 5) | static_cast<uint32_t>(c.b * 31);
        colours.insert(q);
        signature.push_back(q);
      }
    EXPECT_GT(colours.size(), 40u) << name << " looks blank";
    if (!previous_.empty()) {
      size_t same = 0;
      for (size_t i = 0; i < signature.size() && i < previous_.size(); ++i) same += signature[i] == previous_[i];
      EXPECT_LT(same, signature.size() * 9 / 10) << name << " looks like the picture before it";
    }
    previous_ = signature;
    render->UseNullTarget();  // the frames between pictures need no rasterising
    EXPECT_TRUE(fs::exists(path)) << path;
    for (const engine::Vector3& t : targets) {
      EXPECT_TRUE(OnScreen(ScreenOf(t))) << name << ": a target at " << t.x << ", " << t.y << " is off screen";
      EXPECT_TRUE(OnScreen(FingerFor(t))) << name << ": a target at " << t.x << ", " << t.y << " is out of the finger's reach";
    }
  }
  // The stage framing has settled when the camera stops moving.
  void SettleCamera() {
    engine::Vector3 last = Cam()->GetTransform()->Position();
    for (int i = 0; i < 600; ++i) {
      Step();
      engine::Vector3 p = Cam()->GetTransform()->Position();
      if ((p - last).Magnitude() < 0.002f) break;
      last = p;
    }
  }

  DaPaoShipScript* ship_ = nullptr;
  ZhuanTiePaoScript* cannon_ = nullptr;
  double t0_ = 0;
  std::vector<uint32_t> previous_;
};

TEST_F(AiJiWorldPlay, TheBotPlaysEgyptFromTheEntryToShipSelectWithTouchesAlone) {
  auto* l1 = engine::FindObjectOfType<AiJiLeave1>();
  auto* l2 = engine::FindObjectOfType<AiJiLeave2>();
  auto* l4 = engine::FindObjectOfType<AiJiLeave4>();
  auto* l5 = engine::FindObjectOfType<AiJiLeave5>();
  auto* l6 = engine::FindObjectOfType<AiJiLeave6>();
  auto* l7 = engine::FindObjectOfType<AiJiLeave7>();
  auto* l8 = engine::FindObjectOfType<AiJiLeave8>();
  auto* l10 = engine::FindObjectOfType<AiJiLeave10>();
  auto* finale = engine::FindObjectOfType<AiJiLeave11>();
  auto* win = engine::FindObjectOfType<WinSceneScript>();
  ASSERT_TRUE(l1 && l2 && l4 && l5 && l6 && l7 && l8 && l10 && finale && win);
  engine::Ref<AiJiLeave7> ghostStage(l7);
  engine::GameObject* leftLimit = engine::GameObject::Find("LeftLimit");
  EXPECT_EQ(leftLimit, nullptr) << "the left barrier is off until the start marker";

  // The entry: the boat drives in by itself and is handed over.
  ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 12)) << "handed over at the start marker";
  EXPECT_NE(engine::GameObject::Find("LeftLimit"), nullptr) << "the left barrier is up";
  Picture("aiji_0_entry", {});

  // Stage 1: the cat statue on its pillar; the hint shows while the cannon arms.
  ASSERT_TRUE(SailIntoStage()) << "stage 1 took the boat";
  const engine::Vector3 cat = Where("AiJiLeave1", "Statue");
  ASSERT_TRUE(StepUntil([&] { return cannon_->GetGunState() == GunState::Idel; }, 8)) << "stage 1 armed";
  EXPECT_TRUE(l1->FingerClick->ActiveSelf()) << "the first stage shows its hint";
  ExpectStillOnceArmed("stage 1", cat);
  SettleCamera();
  Picture("aiji_1", {cat});
  ASSERT_TRUE(ShootUntil(cat, [&] { return l1->Ended(); })) << "stage 1 solved";
  StepSeconds(1);
  Picture("aiji_1_hit", {});

  // Stage 2: the sun god; the rope of the hanging scarab.
  ASSERT_TRUE(SailIntoStage()) << "stage 2 took the boat";
  const engine::Vector3 rope = Where("AiJiLeave2", "Rope");
  ExpectStillOnceArmed("stage 2", rope);
  SettleCamera();
  Picture("aiji_2", {rope, Where("AiJiLeave2", "ShiZhu/TaiYangShen")});
  ASSERT_TRUE(ShootUntil(rope, [&] { return l2->Ended(); })) << "stage 2 solved";
  StepSeconds(1);
  Picture("aiji_2_hit", {});

  // Stage 4: the river god on two supports; a shell at his face knocks the left one away.
  ASSERT_TRUE(SailIntoStage()) << "stage 4 took the boat";
  const engine::Vector3 support = Where("AiJiLeave4", "HeShen/Face");
  ExpectStillOnceArmed("stage 4", support);
  SettleCamera();
  Picture("aiji_4", {support, Where("AiJiLeave4", "HeShen")});
  ASSERT_TRUE(ShootUntil(support, [&] { return l4->Ended(); })) << "stage 4 solved";

  // Stage 5: the ibis on the yellow pillar.
  ASSERT_TRUE(SailIntoStage()) << "stage 5 took the boat";
  const engine::Vector3 ibis = Where("AiJiLeave5", "Ibis");
  ExpectStillOnceArmed("stage 5", ibis);
  SettleCamera();
  Picture("aiji_5", {ibis, Where("AiJiLeave5", "Falcon")});
  ASSERT_TRUE(ShootUntil(ibis, [&] { return l5->Ended(); })) << "stage 5 solved";

  // Stage 6: Anubis on his column; the column above the water.
  ASSERT_TRUE(SailIntoStage()) << "stage 6 took the boat";
  const engine::Vector3 column = Where("AiJiLeave6", "DiShiZhu") + engine::Vector3{-0.3f, 2.8f, 0};
  ExpectStillOnceArmed("stage 6", column);
  SettleCamera();
  Picture("aiji_6", {column, Where("AiJiLeave6", "ANuBiSi")});
  ASSERT_TRUE(ShootUntil(column, [&] { return l6->Ended(); })) << "stage 6 solved";

  // Stage 7: the ghost ship rams the boat on the way; the bot just sails on.
  ASSERT_TRUE(SailUntil([&] { return ghostStage && ghostStage->IsPushing(); }, 30)) << "the ghost ship came";
  StepSeconds(0.5);
  Picture("aiji_7", {});
  ASSERT_TRUE(SailUntil([&] { return !ghostStage || ghostStage->HasHit(); }, 10)) << "the ghost ship rammed the boat";

  // Stage 8: the head wind holds the boat; a tap on the sail furls it and it works to the mark.
  ASSERT_TRUE(SailIntoStage()) << "the wind took the boat";
  ASSERT_TRUE(StepUntil([&] { return l8->FingerClick->ActiveSelf(); }, 3)) << "the hint points at the sail";
  StepSeconds(1.2);
  Picture("aiji_8_wind", {});
  engine::GameObject* sail = ship_->ShouFan.Get();
  ASSERT_NE(sail, nullptr);
  engine::Input::InjectTap(ScreenOf(sail->GetTransform()->Position()));
  ASSERT_TRUE(StepUntil([&] { return l8->move; }, 1)) << "the tap on the sail furled it";
  ASSERT_TRUE(StepUntil([&] { return cannon_->GetGunState() == GunState::Idel; }, 10)) << "the boat reached the mark";
  const engine::Vector3 windGod = Where("AiJiLeave8", "FengShen/Face");
  SettleCamera();
  Picture("aiji_8", {windGod});
  ASSERT_TRUE(ShootUntil(windGod, [&] { return l8->Ended(); })) << "stage 8 solved";

  // Stage 10, framed wide: both gods, the river god first; a shell at a god breaks its pillar.
  ASSERT_TRUE(SailIntoStage()) << "stage 10 took the boat";
  const engine::Vector3 riverPillar = Where("AiJiLeave10", "HeShen2/Face");
  const engine::Vector3 dogPillar = Where("AiJiLeave10", "GouShen/Face");
  ASSERT_TRUE(StepUntil([&] { return cannon_->GetGunState() == GunState::Idel; }, 5));
  SettleCamera();
  EXPECT_LT(Cam()->GetTransform()->Position().z, -25) << "the wide framing";
  Picture("aiji_10", {riverPillar, dogPillar});
  ASSERT_TRUE(ShootUntil(riverPillar, [&] { return l10->heshen; })) << "the river god is down";
  EXPECT_FALSE(l10->Ended());
  ASSERT_TRUE(ShootUntil(dogPillar, [&] { return l10->goushen; })) << "the dog god is down";
  EXPECT_TRUE(l10->Ended());

  // The finale sails to the chest; a tap bounces it; it opens and the win overlay shows.
  ASSERT_TRUE(StepUntil([&] { return finale->GetChestState() != S::None; }, 25)) << "the boat reached the chest";
  engine::GameObject* chest = finale->skeletonAnimation->GetGameObject();
  StepSeconds(0.6);  // the chest opens by itself 1.5 s after the arrival
  Picture("aiji_11_chest", {chest->GetTransform()->Position()});
  engine::Input::InjectTap(ScreenOf(chest->GetTransform()->Position() + engine::Vector3{0, 1.0f, 0}));
  Step(4);
  EXPECT_FALSE(chest->GetComponent<engine::BoxCollider2D>()->Enabled()) << "the tap on the chest took";
  ASSERT_TRUE(StepUntil([&] { return win->Shown(); }, 5)) << "the open chest starts the win";
  StepSeconds(0.9);
  Picture("aiji_12_win", {});

  MgrLevel* level = App::GetMgrLevel();
  ASSERT_TRUE(StepUntil([&] { return level->isLoading; }, 5)) << "the world asks for ship-select";
  EXPECT_EQ(level->targetScene, "selectship");
  EXPECT_LT(Now() - t0_, kGameLimit) << "the world took too long to play";
  RecordProperty("game_seconds", std::to_string(Now() - t0_));
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

}  // namespace
}  // namespace game
