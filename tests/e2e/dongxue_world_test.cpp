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
#include <initializer_list>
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
#include "support/WorldBot.h"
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

class DongXueWorldPlay : public test::WorldBot {
 protected:
  static constexpr float kTapDepth = 10;
  static constexpr float kFollowDepth = 14;

  void SetUp() override {
    WorldBot::SetUp();
    // BOAT_E2E_SIZE=1024x768 plays it on another screen shape (the pictures for a 4:3 tablet).
    if (const char* size = std::getenv("BOAT_E2E_SIZE")) {
      int w = 0, h = 0;
      if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) E().SetScreenSize(w, h);
    }
    ASSERT_TRUE(LoadWorld("game6_haishangdongxue"));
    laser_ = engine::FindObjectOfType<JiGuangPaoScript>();
    ASSERT_NE(laser_, nullptr);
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
    // Where that line crosses the first mirror: kept on its glass, so a boat braked a little off its
    // mark still lands the beam on the mirror (and near enough the pieces after it).
    if (last > 0) {
      engine::Transform* m = chain[0];
      const float a = m->EulerAngles().z * 3.14159265f / 180;
      const Vector3 c = m->Position();
      const Vector3 u{std::cos(a), std::sin(a), 0};
      const Vector3 p = laser_->GetTransform()->Position();
      const Vector3 d = aim - p;
      const float den = d.x * u.y - d.y * u.x;
      if (std::fabs(den) > 1e-4f) {
        const float s = ((c.x - p.x) * u.y - (c.y - p.y) * u.x) / den;  // p + d s lies on the mirror's line
        const Vector3 x = p + d * s;
        const float along = (x.x - c.x) * u.x + (x.y - c.y) * u.y;
        const float half = 0.8f;
        if (std::fabs(along) > half) return c + u * (along > 0 ? half : -half);
      }
    }
    return aim;
  }
  // A screen point whose world point `depth` in front of the camera lies on the ray from the gun
  // toward `aim`, as far out as the screen allows (the boat's bobbing then turns the beam least).
  Vector2 FingerFor(Vector3 aim, float depth) {
    const Vector3 gun = laser_->GetTransform()->Position();
    Vector3 dir = aim - gun;
    dir.z = 0;
    dir = dir.Normalized();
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
  void Beam(const std::vector<engine::Transform*>& chain, const std::function<bool()>& done, double seconds = 30) {
    const double end = Now() + seconds;
    bool down = false;
    while (!done() && Now() < end) {
      const Vector3 aim = AimPoint(chain);
      if (!down && laser_->GetState() == LaserState::Idle) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, FingerFor(aim, kTapDepth));
        down = true;
        Step();
        if (!StepUntil([&] { return laser_->GetState() != LaserState::Zhuan; }, 3)) break;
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
  }
  // The object at `path` ("HaiShangDongXueLeave2/JingZi"), or none.
  static engine::Transform* At(const std::string& path) {
    const auto slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root ? root->GetTransform() : nullptr;
    return root->GetTransform()->Find(path.substr(slash + 1));
  }
  // A move that lights the chain of pieces (paths) until the last one bursts.
  test::BotMove Light(std::vector<std::string> chain) {
    test::BotMove m;
    m.kind = test::BotMove::Kind::Act;
    m.target = {chain.back()};
    m.tries = 2;
    m.wait = 1;
    m.goal = [chain] {
      engine::Transform* t = At(chain.back());
      auto* r = t ? t->GetGameObject()->GetComponent<BaoShiJieShouScript>() : nullptr;
      return !r || r->IsShattering();
    };
    m.act = [this, chain, goal = m.goal](Vector3) {
      std::vector<engine::Transform*> pieces;
      for (const std::string& p : chain) {
        pieces.push_back(At(p));
        ASSERT_NE(pieces.back(), nullptr) << p;
      }
      Beam(pieces, goal);
      if (!goal()) {
        std::string lit;
        for (engine::Transform* t : pieces)
          if (auto* g = t->GetGameObject()->GetComponent<BaoShiScript>())
            lit += " " + t->GetGameObject()->Name() + (g->GetActive() == BeamTargetState::Active ? " lit" : " dark") + " ->" +
                   (g->GetHitObj() ? g->GetHitObj()->Name() : std::string("nothing"));
        ADD_FAILURE() << chain.back() << " did not burst; the laser in state " << static_cast<int>(laser_->GetState()) << " ends on "
                      << (laser_->GetHitObj() ? laser_->GetHitObj()->Name() : std::string("nothing")) << ";" << lit;
      }
    };
    return m;
  }
  static std::vector<test::BotTarget> Targets(std::initializer_list<const char*> paths) {
    std::vector<test::BotTarget> out;
    for (const char* p : paths) out.push_back({p});
    return out;
  }

  JiGuangPaoScript* laser_ = nullptr;
};

// At 60 frames a second and at 40, as on a slow device.
class DongXueWorldPlayAt : public DongXueWorldPlay, public ::testing::WithParamInterface<int> {
 protected:
  DongXueWorldPlayAt() { frameRate_ = GetParam(); }
};

TEST_P(DongXueWorldPlayAt, TheBotPlaysTheSeaCaveFromTheEntryToShipSelectWithTouchesAlone) {
  auto* l1 = engine::FindObjectOfType<HaiShangDongXueLeave1>();
  auto* l4 = engine::FindObjectOfType<HaiShangDongXueLeave4>();
  auto* l5 = engine::FindObjectOfType<HaiShangDongXueLeave5>();
  auto* l6 = engine::FindObjectOfType<HaiShangDongXueLeave6>();
  auto* l7 = engine::FindObjectOfType<HaiShangDongXueLeave7>();
  auto* passage = engine::FindObjectOfType<HaiShangDongXueLeaveWater>();
  auto* prism = engine::FindObjectOfType<SanLengJingJieShouScript>();
  auto* finale = engine::FindObjectOfType<HaiShangDongXueLeave8>();
  auto* win = engine::FindObjectOfType<WinSceneScript>();
  ASSERT_TRUE(l1 && l4 && l5 && l6 && l7 && passage && prism && finale && win);
  engine::Ref<HaiShangDongXueLeave4> stage4(l4);
  engine::Ref<HaiShangDongXueLeave6> stage6(l6);
  auto towerDown = [](engine::Component* s) {
    auto* t = s ? static_cast<HaiShangDongXueTowerStage*>(s)->moFaTaScript.Get() : nullptr;
    return t && t->GetPaoState() == PaoState::death;
  };

  test::BotWorld w;
  w.name = "dongxue";
  w.tool = "Ship/JiGuangPao";
  w.aimDepth = kFollowDepth;
  w.toolReady = [&] { return laser_->GetState() == LaserState::Idle; };
  using Stage = test::BotStage;
  using Move = test::BotMove;

  Stage s1{.name = "1", .targets = Targets({"HaiShangDongXueLeave1/JieShou"}),
           .check = [&] { EXPECT_TRUE(l1->FingerClick->ActiveSelf()) << "the first stage shows its hint"; },
           .moves = {Light({"HaiShangDongXueLeave1/JieShou"})}};
  Stage s2{.name = "2", .targets = Targets({"HaiShangDongXueLeave2/JingZi", "HaiShangDongXueLeave2/JieShou"}),
           .moves = {Light({"HaiShangDongXueLeave2/JingZi", "HaiShangDongXueLeave2/JieShou"})}};
  Stage s3{.name = "3", .targets = Targets({"HaiShangDongXueLeave3/BaoShi", "HaiShangDongXueLeave3/JieShou"}),
           .moves = {Light({"HaiShangDongXueLeave3/BaoShi", "HaiShangDongXueLeave3/JieShou"})}};
  // The passage: the boat drives itself under the roof and surfaces with control back.
  Stage dive{.name = "passage", .entry = Stage::Entry::Until, .arrived = [&] { return passage->UnderWater(); },
             .ready = [&] { return passage->UnderWater(); }, .pause = 0.8, .settle = false,
             .moves = {Move{.kind = Move::Kind::Sail, .goal = [&] { return !passage->UnderWater() && ship_->IsUserControl(); },
                            .wait = 20, .tries = 1}}};
  Stage s4{.name = "4", .targets = Targets({"HaiShangDongXueLeave4/XinZang", "HaiShangDongXueLeave4/JingZi", "HaiShangDongXueLeave4/JieShou"}),
           .moves = {Light({"HaiShangDongXueLeave4/XinZang"}), Light({"HaiShangDongXueLeave4/JingZi", "HaiShangDongXueLeave4/JieShou"})},
           .goal = [&] { return !stage4 || (stage4->Ended() && towerDown(stage4.Get())); }};
  Move through{.kind = Move::Kind::Sail, .goal = [&] { return l5->Ended(); }, .wait = 25, .tries = 1};
  Move prismFull{.kind = Move::Kind::Act, .target = {"HaiShangDongXueLeave5/SanLengJing"},
                 .goal = [&] { return prism->GetActive() == PrismState::Full; }, .wait = 1, .tries = 2,
                 .after = [&] {
                   ASSERT_TRUE(StepUntil([&] { return ship_->IsUserControl(); }, 14)) << "the prism handed the boat back";
                   EXPECT_FALSE(l5->Ended()) << "the stage waits for the boat to sail on";
                   StepSeconds(0.5);
                   Picture("dongxue_5_through", {}, kFollowDepth);  // the boat beyond the wall
                 }};
  prismFull.act = [&](Vector3) {
    Beam({At("HaiShangDongXueLeave5/SanLengJing")},
         [&] { return prism->GetActive() == PrismState::Full; });
  };
  Stage s5{.name = "5", .targets = Targets({"HaiShangDongXueLeave5/SanLengJing"}), .moves = {prismFull, through}};
  Stage s6{.name = "6",
           .targets = Targets({"HaiShangDongXueLeave6/XinZang", "HaiShangDongXueLeave6/JingZi1", "HaiShangDongXueLeave6/JingZi2",
                               "HaiShangDongXueLeave6/JieShou"}),
           .moves = {Light({"HaiShangDongXueLeave6/XinZang"}),
                     Light({"HaiShangDongXueLeave6/JingZi1", "HaiShangDongXueLeave6/JingZi2", "HaiShangDongXueLeave6/JieShou"})},
           .goal = [&] { return !stage6 || (stage6->Ended() && towerDown(stage6.Get())); }};
  Stage s7{.name = "7",
           .targets = Targets({"HaiShangDongXueLeave7/BaoShiRed", "HaiShangDongXueLeave7/JieShouRed", "HaiShangDongXueLeave7/BaoShiYellow",
                               "HaiShangDongXueLeave7/JieShouYellow", "HaiShangDongXueLeave7/BaoShiBlue", "HaiShangDongXueLeave7/JieShouBlue"}),
           .moves = {Light({"HaiShangDongXueLeave7/BaoShiRed", "HaiShangDongXueLeave7/JieShouRed"}),
                     Light({"HaiShangDongXueLeave7/BaoShiYellow", "HaiShangDongXueLeave7/JieShouYellow"}),
                     Light({"HaiShangDongXueLeave7/BaoShiBlue", "HaiShangDongXueLeave7/JieShouBlue"})},
           .goal = [&] { return l7->Ended(); }};
  // The finale sails to the chest; a tap bounces it; it opens and the win overlay shows.
  Stage chest{.name = "8_chest", .entry = Stage::Entry::Stay, .ready = [&] { return finale->GetChestState() != S::None; },
              .readyWithin = 30, .pause = 0.6, .settle = false, .targets = Targets({"HaiShangDongXueLeave8/BaoXiang"}),
              .moves = {Move{.kind = Move::Kind::Tap, .target = {"HaiShangDongXueLeave8/BaoXiang", {0, 1.0f, 0}},
                             .goal = [&] { return win->Shown(); }, .wait = 6}}};
  Stage won{.name = "9_win", .entry = Stage::Entry::Stay, .ready = [&] { return win->Shown(); }, .pause = 0.9, .settle = false};
  w.stages = {s1, s2, s3, dive, s4, s5, s6, s7, chest, won};
  Play(w);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DongXueWorldPlayAt, ::testing::Values(60, 40));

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
