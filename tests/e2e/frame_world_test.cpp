// The frame's fixture world played from taps alone: the boat drives in and is handed over, a tap
// sails it into the stage, a tap on the stage's button ends it, the finale sails to the chest, a tap
// bounces the chest, which opens and shows the win overlay, and the scene asks for ship-select.
// Screenshots of the open chest and of the overlay go to $BOAT_E2E_SHOTS (else the test's data
// folder, removed afterwards) and must not be blank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "core/App.h"
#include "core/MgrLevel.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "gameplay/ship/Ship.h"
#include "support/GameTest.h"
#include "worlds/finale/AiJiLeave11.h"
#include "worlds/frame/FrameTestLeave.h"
#include "worlds/frame/GameStartScript.h"
#include "worlds/frame/WinSceneScript.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using S = TreasureChestFinale::BaoXiangState;

class FrameWorldPlay : public game::test::GameTest {
 protected:
  engine::Vector2 ScreenOf(engine::Vector3 world) const {
    engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  fs::path ShotDir() const {
    const char* env = std::getenv("BOAT_E2E_SHOTS");
    fs::path dir = env && *env ? fs::path(env) : data_->Path() / "shots";
    fs::create_directories(dir);
    return dir;
  }
  // Saves this frame and checks the picture is a scene, not one flat colour.
  void Shoot(const std::string& name) {
    fs::path path = ShotDir() / name;
    fs::remove(path);
    E().Render()->CaptureScreenshot(path.string());
    Step();
    auto tex = engine::Texture::LoadFile(path);
    ASSERT_TRUE(tex) << path;
    std::set<uint32_t> colours;
    for (int y = 0; y < tex->Height(); y += 16)
      for (int x = 0; x < tex->Width(); x += 16) colours.insert(tex->GetPixel(x, y).ToRGBA32() >> 8);
    EXPECT_GT(colours.size(), 40u) << name << " looks blank";
  }
};

TEST_F(FrameWorldPlay, TheWorldIsPlayedFromTheEntryToTheWinByTapsAlone) {
  ASSERT_TRUE(LoadScene("frame_test"));
  auto* start = engine::FindObjectOfType<GameStartScript>();
  auto* stage = engine::FindObjectOfType<FrameTestLeave>();
  auto* finale = engine::FindObjectOfType<AiJiLeave11>();
  auto* win = engine::FindObjectOfType<WinSceneScript>();
  ASSERT_TRUE(start && stage && finale && win);
  Ship* ship = start->ship.Get();
  engine::Transform* boat = ship->GetTransform();

  // The boat drives in by itself and is handed over at the marker.
  ASSERT_TRUE(StepUntil([&] { return ship->IsUserControl(); }, 10)) << "handed over";

  // The player sails right until the stage trigger takes the boat.
  for (int i = 0; i < 8 && ship->IsUserControl(); ++i) {
    engine::Vector2 b = ScreenOf(boat->Position());
    engine::Input::InjectTap({b.x + 300, 300}, 0, 60);
    StepUntil([&] { return !ship->IsUserControl(); }, 2.5);
  }
  ASSERT_FALSE(ship->IsUserControl()) << "the stage took the boat";

  // Once armed, a tap on the stage's button is the goal.
  engine::GameObject* button = stage->AnNiu.Get();
  ASSERT_TRUE(StepUntil([&] { return button->GetComponent<engine::BoxCollider2D>()->Enabled(); }, 8)) << "the stage armed";
  StepSeconds(0.5);
  EXPECT_TRUE(stage->FingerClick->ActiveSelf()) << "the first stage shows its hint";
  engine::Input::InjectTap(ScreenOf(button->GetTransform()->Position()));
  ASSERT_TRUE(StepUntil([&] { return finale->Started(); }, 3)) << "the goal ended the stage and the finale began";
  EXPECT_FALSE(ship->IsUserControl()) << "the last stage keeps the boat";

  // The finale sails to the chest; the chest idles, and a tap bounces it.
  ASSERT_TRUE(StepUntil([&] { return finale->GetChestState() != S::None; }, 25)) << "the boat reached the chest";
  engine::GameObject* chest = finale->skeletonAnimation->GetGameObject();
  StepSeconds(0.2);
  engine::Vector3 chestBase = chest->GetTransform()->Position();
  engine::Input::InjectTap(ScreenOf(chestBase + engine::Vector3{0, 1.5f, 0}));
  Step(4);
  EXPECT_FALSE(chest->GetComponent<engine::BoxCollider2D>()->Enabled()) << "the tap took";

  ASSERT_TRUE(StepUntil([&] { return finale->GetChestState() == S::Open; }, 3)) << "the chest opens by itself";
  StepSeconds(0.8);
  Shoot("frame_chest_open.png");

  ASSERT_TRUE(StepUntil([&] { return win->Shown(); }, 3)) << "the open chest starts the win";
  StepSeconds(0.9);  // the mascot is cheering
  ASSERT_NE(win->Overlay(), nullptr);
  Shoot("frame_win_overlay.png");

  MgrLevel* level = App::GetMgrLevel();
  ASSERT_TRUE(StepUntil([&] { return level->isLoading; }, 4)) << "the world asks for ship-select";
  EXPECT_EQ(level->targetScene, "selectship");
}

}  // namespace
}  // namespace game
