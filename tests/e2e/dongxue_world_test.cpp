// The sea-cave world played headless by a bot from injected touches alone: it sails with taps right
// of the boat and aims the laser by holding a finger where the beam must go. It reads the beam pieces'
// places from the scene and works out the direction through the mirrors (each mirror reflects the
// target into the point to aim at); the finger goes down where the laser's tap depth of 10 turns the
// gun that way and then moves to where its follow depth of 14 holds it there. It knocks out the
// towers' heart crystals, lights the prism and sails on after the teleport, lights the three gems of
// the last stage, taps the chest and waits for the world to ask for ship-select, all within five
// minutes of game time. At every stage it takes a screenshot that must not be blank nor the same as
// the one before, with the stage's pieces on screen and within the finger's reach.
//
// A second test takes the front end's road into the world: the sea-cave boat in the ship select leads
// through the travel scene into "game6_haishangdongxue".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MgrData.h"
#include "core/MgrLevel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "frontend/GuoChangManager.h"
#include "frontend/SeletMapScript.h"
#include "gameplay/beams/BaoShiJieShouScript.h"
#include "gameplay/beams/BaoShiScript.h"
#include "gameplay/beams/SanLengJingJieShouScript.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "gameplay/ship/JiGuangShipScript.h"
#include "support/EngineTest.h"
#include "worlds/dongxue/HaiShangDongXueLeaveWater.h"
#include "worlds/dongxue/HaiShangDongXueLeaves.h"
#include "worlds/finale/HaiShangDongXueLeave8.h"
#include "worlds/frame/GameStartScript.h"
#include "worlds/frame/WinSceneScript.h"
#include "worlds/towers/MoFaTaScript.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Vector2;
using engine::Vector3;
using LaserState = JiGuangPaoScript::State;
using S = HaiShangDongXueLeave8::BaoXiangState;

class DongXueWorldPlay : public engine::test::EngineTest {
 protected:
  static constexpr double kGameLimit = 300;
  static constexpr float kTapDepth = 10;
  static constexpr float kFollowDepth = 14;

  void SetUp() override {
    EngineTest::SetUp();
    // BOAT_E2E_SIZE=1024x768 plays it on another screen shape (the pictures for a 4:3 tablet).
    if (const char* size = std::getenv("BOAT_E2E_SIZE")) {
      int w = 0, h = 0;
      if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) E().SetScreenSize(w, h);
    }
    ASSERT_TRUE(E().Scenes().LoadSceneNow("game6_haishangdongxue"));
    engine::Log::SetEnabled(true);
    t0_ = Now();
    auto* start = engine::FindObjectOfType<GameStartScript>();
    ASSERT_NE(start, nullptr);
    ship_ = dynamic_cast<JiGuangShipScript*>(start->ship.Get());
    laser_ = engine::FindObjectOfType<JiGuangPaoScript>();
    ASSERT_TRUE(ship_ && laser_);
  }

  double Now() { return E().Time().time; }
  template <class F> bool StepUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
    return done();
  }
  engine::Camera* Cam() const { return engine::Camera::Main(); }
  Vector2 ScreenOf(Vector3 world) const { return Vector2(Cam()->WorldToScreenPoint(world)); }
  bool OnScreen(Vector2 s) { return s.x > 0 && s.y > 0 && s.x < E().ScreenWidth() && s.y < E().ScreenHeight(); }
  engine::Transform* Find(const std::string& stage, const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find(stage);
    EXPECT_NE(root, nullptr) << stage;
    engine::Transform* t = root ? root->GetTransform()->Find(path) : nullptr;
    EXPECT_NE(t, nullptr) << stage << "/" << path;
    return t;
  }

  // Where to aim for a beam that runs through `chain` (mirrors, gems, ending at the target): a gem
  // passes the beam straight on, so the aim ends at the last gem; each mirror before it reflects the
  // aim point across its surface.
  Vector3 AimPoint(const std::vector<engine::Transform*>& chain) {
    size_t last = chain.size() - 1;
    for (size_t i = 0; i + 1 < chain.size(); ++i)
      if (auto* g = chain[i]->GetGameObject()->GetComponent<BaoShiScript>(); g && g->baoShiType == GemKind::BaoShi) last = i;
    Vector3 aim = chain[last]->Position();
    for (size_t i = last; i-- > 0;) {
      engine::Transform* m = chain[i];
      const float a = m->EulerAngles().z * 3.14159265f / 180;
      const Vector3 c = m->Position();
      const Vector3 u{std::cos(a), std::sin(a), 0};
      const Vector3 d = aim - c;
      const float along = d.x * u.x + d.y * u.y;
      aim = c + u * (2 * along) - d;
    }
    return aim;
  }
  // A screen point whose world point `depth` in front of the camera lies on the ray from the gun
  // toward `aim`.
  Vector2 FingerFor(Vector3 aim, float depth) {
    const Vector3 gun = laser_->GetTransform()->Position();
    Vector3 dir = aim - gun;
    dir.z = 0;
    dir = dir.Normalized();
    // As far out along the ray as the screen allows: the boat's bobbing then turns the beam least.
    const float z = Cam()->GetTransform()->Position().z + depth;
    Vector2 s;
    for (float t = 14; t >= 3; t -= 0.5f) {
      const Vector3 p = gun + dir * t;
      s = ScreenOf({p.x, p.y, z});
      if (OnScreen(s)) break;
    }
    return s;
  }
  // Holds the beam on the chain until `done`: the finger goes down at the tap depth's point, moves
  // to the follow depth's point once the gun fires, and comes back after a tower's jam.
  bool Beam(const std::vector<engine::Transform*>& chain, const std::function<bool()>& done, double seconds = 30) {
    const double end = Now() + seconds;
    bool down = false;
    while (!done() && Now() < end) {
      const Vector3 aim = AimPoint(chain);
      if (!down && laser_->GetState() == LaserState::Idle) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, FingerFor(aim, kTapDepth));
        down = true;
        Step();
        if (!StepUntil([&] { return laser_->GetState() != LaserState::Zhuan; }, 3)) return false;
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, FingerFor(aim, kFollowDepth));
      } else if (down && laser_->GetState() != LaserState::Fire) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, FingerFor(aim, kFollowDepth));
        down = false;
      } else if (down) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, FingerFor(aim, kFollowDepth));
      }
      Step();
    }
    if (down) {
      engine::Input::InjectTouch(0, engine::TouchPhase::Ended, FingerFor(AimPoint(chain), kFollowDepth));
      Step();
    }
    return done();
  }
  static bool Burst(engine::Transform* receiver) {
    auto* r = receiver ? receiver->GetGameObject()->GetComponent<BaoShiJieShouScript>() : nullptr;
    return !r || r->IsShattering();
  }

  // Holds a finger right of the boat until something takes the boat (or `seconds` pass).
  bool SailUntil(const std::function<bool()>& done, double seconds) {
    const double end = Now() + seconds;
    while (!done() && Now() < end) {
      if (ship_->IsUserControl()) {
        Vector2 b = ScreenOf(ship_->GetTransform()->Position());
        engine::Input::InjectTap({b.x + 300, 300}, 0, 40);
      }
      StepUntil(done, 0.8);
    }
    return done();
  }
  bool SailIntoStage(HaiShangDongXueStage* stage) {
    if (!StepUntil([&] { return ship_->IsUserControl(); }, 4)) {
      ADD_FAILURE() << "not handed back; the boat at x " << ship_->GetTransform()->Position().x;
      return false;
    }
    if (!SailUntil([&] { return stage->Started(); }, 45)) {
      ADD_FAILURE() << "the stage never started; the boat at x " << ship_->GetTransform()->Position().x;
      return false;
    }
    return StepUntil([&] { return laser_->GetState() == LaserState::Idle; }, 8);
  }

  fs::path ShotDir() const {
    const char* env = std::getenv("BOAT_E2E_SHOTS");
    fs::path dir = env && *env ? fs::path(env) : data_->Path() / "shots";
    fs::create_directories(dir);
    return dir;
  }
  // Saves the frame, checks it is a picture and not the previous one again, and that every piece is
  // on screen with its aiming points within the finger's reach.
  void Picture(const std::string& name, const std::vector<std::vector<engine::Transform*>>& chains) {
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
    render->UseNullTarget();
    for (const auto& chain : chains) {
      for (engine::Transform* t : chain)
        EXPECT_TRUE(OnScreen(ScreenOf(t->Position()))) << name << ": " << t->GetGameObject()->Name() << " is off screen";
      const Vector3 aim = AimPoint(chain);
      EXPECT_TRUE(OnScreen(FingerFor(aim, kTapDepth)) && OnScreen(FingerFor(aim, kFollowDepth)))
          << name << ": the aim at " << chain.back()->GetGameObject()->Name() << " is out of the finger's reach";
    }
  }
  void SettleCamera() {
    Vector3 last = Cam()->GetTransform()->Position();
    for (int i = 0; i < 600; ++i) {
      Step();
      Vector3 p = Cam()->GetTransform()->Position();
      if ((p - last).Magnitude() < 0.002f) break;
      last = p;
    }
  }

  JiGuangShipScript* ship_ = nullptr;
  JiGuangPaoScript* laser_ = nullptr;
  double t0_ = 0;
  std::vector<uint32_t> previous_;
};

// One stage of the bot's table: its beam chains in the order the bot lights them.
struct Shot {
  std::vector<std::string> chain;  // paths under the stage object; the last one is the receiver
};
struct StageRow {
  std::string name;
  std::vector<Shot> shots;
};

TEST_F(DongXueWorldPlay, TheBotPlaysTheSeaCaveFromTheEntryToShipSelectWithTouchesAlone) {
  auto* finale = engine::FindObjectOfType<HaiShangDongXueLeave8>();
  auto* win = engine::FindObjectOfType<WinSceneScript>();
  auto* passage = engine::FindObjectOfType<HaiShangDongXueLeaveWater>();
  ASSERT_TRUE(finale && win && passage);

  ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 12)) << "handed over at the start marker";
  Picture("dongxue_0_entry", {});

  const std::vector<StageRow> table = {
      {"HaiShangDongXueLeave1", {{{"JieShou"}}}},
      {"HaiShangDongXueLeave2", {{{"JingZi", "JieShou"}}}},
      {"HaiShangDongXueLeave3", {{{"BaoShi", "JieShou"}}}},
      {"HaiShangDongXueLeave4", {{{"XinZang"}}, {{"JingZi", "JieShou"}}}},
      {"HaiShangDongXueLeave5", {{{"SanLengJing"}}}},
      {"HaiShangDongXueLeave6", {{{"XinZang"}}, {{"JingZi1", "JingZi2", "JieShou"}}}},
      {"HaiShangDongXueLeave7", {{{"BaoShiRed", "JieShouRed"}}, {{"BaoShiYellow", "JieShouYellow"}}, {{"BaoShiBlue", "JieShouBlue"}}}},
  };
  int n = 0;
  for (const StageRow& row : table) {
    ++n;
    SCOPED_TRACE(row.name);
    engine::GameObject* go = engine::GameObject::Find(row.name);
    ASSERT_NE(go, nullptr);
    auto* stage = go->GetComponent<HaiShangDongXueStage>();
    engine::Ref<HaiShangDongXueStage> alive(stage);
    if (n == 4) {
      ASSERT_TRUE(SailUntil([&] { return passage->UnderWater(); }, 40)) << "the boat dives into the passage";
      StepSeconds(0.8);
      Picture("dongxue_passage", {});
      ASSERT_TRUE(StepUntil([&] { return !passage->UnderWater() && ship_->IsUserControl(); }, 20)) << "it surfaces";
    }
    ASSERT_TRUE(SailIntoStage(stage)) << "the stage took the boat and armed the laser";
    if (n == 1) EXPECT_TRUE(stage->FingerClick && stage->FingerClick->ActiveSelf()) << "the first stage shows its hint";
    std::vector<std::vector<engine::Transform*>> chains;
    for (const Shot& s : row.shots) {
      std::vector<engine::Transform*> chain;
      for (const std::string& p : s.chain) chain.push_back(Find(row.name, p));
      chains.push_back(chain);
    }
    SettleCamera();
    Picture("dongxue_" + std::to_string(n), chains);
    if (n == 5) {
      auto* prism = chains[0][0]->GetGameObject()->GetComponent<SanLengJingJieShouScript>();
      ASSERT_TRUE(Beam(chains[0], [&] { return prism->GetActive() == PrismState::Full; })) << "the prism filled";
      ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 14)) << "the prism handed the boat back";
      StepSeconds(0.5);
      Picture("dongxue_5_through", {});  // the boat beyond the wall
      EXPECT_FALSE(stage->Ended()) << "the stage waits for the boat to sail on";
      ASSERT_TRUE(SailUntil([&] { return stage->Ended(); }, 10)) << "sailing on ends the prism stage";
      continue;
    }
    for (const auto& chain : chains) {
      const bool burst = Beam(chain, [&] { return Burst(chain.back()); });
      if (!burst) Picture("dongxue_failed", {});
      ASSERT_TRUE(burst) << chain.back()->GetGameObject()->Name() << " burst; the laser in state "
                         << static_cast<int>(laser_->GetState()) << " ends on "
                         << (laser_->GetHitObj() ? laser_->GetHitObj()->Name() : std::string("nothing"));
    }
    ASSERT_TRUE(StepUntil([&] { return !alive || stage->Ended(); }, 3)) << "the stage ended";
    if (n == 4 || n == 6) {
      auto* tower = static_cast<HaiShangDongXueTowerStage*>(stage)->moFaTaScript.Get();
      EXPECT_EQ(tower->GetPaoState(), PaoState::death) << "the tower is down";
    }
  }

  // The finale sails to the chest; a tap bounces it; it opens and the win overlay shows.
  ASSERT_TRUE(StepUntil([&] { return finale->GetChestState() != S::None; }, 30)) << "the boat reached the chest";
  engine::GameObject* chest = finale->skeletonAnimation->GetGameObject();
  StepSeconds(0.6);
  Picture("dongxue_8_chest", {});
  EXPECT_TRUE(OnScreen(ScreenOf(chest->GetTransform()->Position()))) << "the chest is in sight";
  engine::Input::InjectTap(ScreenOf(chest->GetTransform()->Position() + Vector3{0, 1.0f, 0}));
  Step(4);
  ASSERT_TRUE(StepUntil([&] { return win->Shown(); }, 6)) << "the open chest starts the win";
  StepSeconds(0.9);
  Picture("dongxue_9_win", {});

  MgrLevel* level = App::GetMgrLevel();
  ASSERT_TRUE(StepUntil([&] { return level->isLoading; }, 5)) << "the world asks for ship-select";
  EXPECT_EQ(level->targetScene, "selectship");
  EXPECT_LT(Now() - t0_, kGameLimit) << "the world took too long to play";
  RecordProperty("game_seconds", std::to_string(Now() - t0_));
  for (const auto& line : log_->Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

class DongXueRoad : public engine::test::EngineTest {
 protected:
  template <class F> bool StepUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
    return done();
  }
  std::string Active() { return E().Scenes().ActiveSceneName(); }
};

TEST_F(DongXueRoad, TheSeaCaveBoatInTheShipSelectLeadsThroughTheTravelSceneIntoTheWorld) {
  ASSERT_TRUE(App::EnsureInstance());
  ASSERT_TRUE(GuoChangManager::SceneInBuild("game6_haishangdongxue"));
  App::GetMgrLevel()->LoadLevel("selectship", 0, LevelLoadType::LoadingCacheStreamFadeAsync);
  ASSERT_TRUE(StepUntil([&] { return Active() == "selectship" && !App::GetMgrLevel()->isLoading; }, 10));
  Step(60);
  SeletMapScript* cave = nullptr;
  for (auto* b : engine::FindObjectsOfType<SeletMapScript>())
    if (b->mapName == MgrData::MapName::game6_haishangdongxue) cave = b;
  ASSERT_NE(cave, nullptr);
  const Vector3 p = cave->GetTransform()->Position();
  const Vector2 off = cave->m_boxCollider2D->Offset();
  // The boats scroll; bring the sea-cave boat into view by tapping it wherever it is drawn now.
  engine::Input::InjectTap(Vector2(engine::Camera::Main()->WorldToScreenPoint({p.x + off.x, p.y + off.y, 0})));
  ASSERT_TRUE(StepUntil([&] { return Active() == "guochang"; }, 8)) << "the travel scene";
  ASSERT_TRUE(StepUntil([&] { return Active() == "game6_haishangdongxue"; }, 10)) << "the sea cave";
  Step(60);
  EXPECT_NE(engine::FindObjectOfType<HaiShangDongXueLeave1>(), nullptr);
}

}  // namespace
}  // namespace game
