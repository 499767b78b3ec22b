// The electromagnetic-gun fixture played from touches: the seabed tower attacks on its timer (the
// gun is jammed, the boat is stunned), lets go, and a held finger on the tower then pushes it over
// with the gun's field until it dies.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "gameplay/emgun/DianCiPaoScript.h"
#include "gameplay/ship/DianCiPaoShipScript.h"
#include "support/GameTest.h"
#include "worlds/towers/FangYuTaScript.h"

namespace game {
namespace {

// Loads the tower fixture scene, keeps pointers to its gun, boat and tower, and drives them by
// injected touches. The one test follows a single attack in order: jam, stun, release, then a held
// press until the tower dies. Screenshots along the way also check that the frame was really
// drawn.
class TowerSceneTest : public game::test::GameTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(LoadScene("tower_test"));
    SceneObjectPool::ClearInstance();
    gun_ = engine::FindObjectOfType<DianCiPaoScript>();
    boat_ = engine::FindObjectOfType<DianCiPaoShipScript>();
    tower_ = engine::FindObjectOfType<FangYuTaScript>();
    // A fatal failure here makes gtest skip the test body, which is why the test uses these
    // pointers without null checks.
    ASSERT_TRUE(gun_ && boat_ && tower_);
    Step(2);  // the fixture stage starts
  }
  // Costs one frame of game time, since the step runs between the capture request and the
  // read-back. A failed ASSERT returns from this helper only; the calling test goes on.
  void Shot(const std::string& name) {
    auto* render = E().Render();
    const std::filesystem::path dir = std::filesystem::path(BOAT_BIN_DIR) / ".." / "e2e_shots";
    std::filesystem::create_directories(dir);
    render->CaptureScreenshot((dir / name).string());
    Step();
    engine::Image frame;
    ASSERT_TRUE(render->ReadFrame(frame));
    std::set<uint32_t> colours;
    for (int y = 0; y < frame.height; y += 8)
      for (int x = 0; x < frame.width; x += 8) {
        const engine::Color c = engine::RenderModule::PixelAt(frame, x, y);
        // Packs 5 bits per channel, so near-identical shades merge: 0.5 becomes 15, and white
        // becomes 32767. A flat frame gives a single entry.
        colours.insert((static_cast<uint32_t>(c.r * 31) << 10) | (static_cast<uint32_t>(c.g * 31) << 5) | static_cast<uint32_t>(c.b * 31));
      }
    EXPECT_GT(colours.size(), 40u) << name << " is not a blank frame";
  }

  // Not owned. tower_ is still read after its death, so the dead tower's object has to stay in the
  // scene.
  DianCiPaoScript* gun_ = nullptr;
  DianCiPaoShipScript* boat_ = nullptr;
  FangYuTaScript* tower_ = nullptr;
};

TEST_F(TowerSceneTest, TheTowerJamsTheGunOnItsTimerThenTheHeldGunPushesItOverAndItDies) {
  ASSERT_EQ(tower_->GetPaoState(), PaoState::idel) << "the fixture stage switched the tower on";
  ASSERT_TRUE(StepUntil([&] { return tower_->GetPaoState() == PaoState::fire; }, 3));
  EXPECT_EQ(gun_->GetState(), DianCiPaoScript::State::CanNotFire) << "jammed";
  // Worked out once, while the tower stands; the later hold keeps this screen point even as the
  // tower tips.
  const engine::Vector2 finger = ScreenOf(tower_->GetTransform()->Position() + engine::Vector3{0, 0, -4});
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, finger);
  Step(2);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, finger);
  Step(2);
  EXPECT_EQ(gun_->GetState(), DianCiPaoScript::State::CanNotFire) << "a tap while jammed does nothing";
  ASSERT_TRUE(StepUntil([&] { return boat_->BeiJi_Bool; }, 3)) << "the boat is stunned";
  Shot("tower_attack.png");
  // The next press has to wait for Idle, because a press during the jam is ignored, as checked
  // above.
  ASSERT_TRUE(StepUntil([&] { return gun_->GetState() == DianCiPaoScript::State::Idle; }, 4)) << "released after the attack";

  engine::Input::InjectTouch(0, engine::TouchPhase::Began, finger);
  ASSERT_TRUE(StepUntil([&] { return gun_->GetState() == DianCiPaoScript::State::Fire; }, 3));
  // The result is not asserted: this wait only gives the screenshot some field to show.
  StepUntil([&] { return engine::FindObjectsOfType<DianCiPao>().size() >= 3; }, 2);
  Shot("tower_push.png");
  ASSERT_TRUE(StepUntil([&] { return tower_->GetPaoState() == PaoState::death; }, 6)) << "pushed over";
  // Held on: the field throws the dead tower off its reef.
  StepSeconds(1.5);
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, finger);
  StepSeconds(1);
  Shot("tower_down.png");
  const float z = tower_->GetTransform()->EulerAngles().z;
  // Folds the angle so a lean either way counts: 350 gives 10 and passes, 358 gives 2 and fails.
  EXPECT_GT(std::min(z, 360 - z), 3) << "it lies tilted";
  EXPECT_NE(gun_->GetState(), DianCiPaoScript::State::CanNotFire);
}

}  // namespace
}  // namespace game
