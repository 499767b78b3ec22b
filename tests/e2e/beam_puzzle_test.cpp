// The laser fixture played from touches: a finger held on the first mirror fires the sea-cave boat's
// laser; two mirrors carry the beam to the gem receiver, which fills, cracks and shatters; the beam
// then falls on the prism behind it, which teleports the boat and hands it back to the player.
#include <gtest/gtest.h>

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
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderModule.h"
#include "gameplay/beams/BaoShiJieShouScript.h"
#include "gameplay/beams/BaoShiScript.h"
#include "gameplay/beams/SanLengJingJieShouScript.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "gameplay/ship/JiGuangShipScript.h"
#include "support/GameTest.h"

namespace game {
namespace {

// The fixture loads the beam_test scene and looks up its actors once, so the test can drive input,
// poll their states and compare them with what is drawn. Shot runs a frame and reads it back;
// BeamPixels then samples that same image, so world positions passed to it should be read close to
// the shot.
class BeamSceneTest : public game::test::GameTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(LoadScene("beam_test"));
    SceneObjectPool::ClearInstance();
    gun_ = engine::FindObjectOfType<JiGuangPaoScript>();
    boat_ = engine::FindObjectOfType<JiGuangShipScript>();
    receiver_ = engine::FindObjectOfType<BaoShiJieShouScript>();
    prism_ = engine::FindObjectOfType<SanLengJingJieShouScript>();
    // Both mirrors are BaoShiScript components, so a lookup by type could not tell them apart;
    // their object names do.
    mirrorA_ = engine::GameObject::Find("MirrorA")->GetComponent<BaoShiScript>();
    mirrorB_ = engine::GameObject::Find("MirrorB")->GetComponent<BaoShiScript>();
    // A fatal failure in SetUp keeps the test body from running, which is why the body uses these
    // pointers without null checks.
    ASSERT_TRUE(gun_ && boat_ && receiver_ && prism_ && mirrorA_ && mirrorB_);
    StepSeconds(1);
  }
  // Captures the frame, checks it is a picture, and returns it.
  engine::Image Shot(const std::string& name) {
    auto* render = E().Render();
    const std::filesystem::path dir = std::filesystem::path(BOAT_BIN_DIR) / ".." / "e2e_shots";
    std::filesystem::create_directories(dir);
    render->CaptureScreenshot((dir / name).string());
    Step();
    engine::Image frame;
    // ASSERT macros need a function returning void, so a failed read here is recorded and the
    // helper carries on.
    EXPECT_TRUE(render->ReadFrame(frame));
    std::set<uint32_t> colours;
    for (int y = 0; y < frame.height; y += 8)
      for (int x = 0; x < frame.width; x += 8) {
        const engine::Color c = engine::RenderModule::PixelAt(frame, x, y);
        // Packs each channel into 5 bits, so near-identical shades count once: (1, 0.5, 0) becomes
        // 31, 15, 0 and is stored as 31744 + 480 = 32224.
        colours.insert((static_cast<uint32_t>(c.r * 31) << 10) | (static_cast<uint32_t>(c.g * 31) << 5) | static_cast<uint32_t>(c.b * 31));
      }
    EXPECT_GT(colours.size(), 40u) << name << " is not a blank frame";
    return frame;
  }
  // Bright, warm pixels (the beam's core and glow) near the middle of a segment.
  int BeamPixels(const engine::Image& frame, engine::Vector3 a, engine::Vector3 b) {
    int n = 0;
    // In single precision t takes 0.3, 0.4, 0.5 and 0.6, then rounds to just above 0.7f and ends
    // the loop. That makes four samples, so a caller asking for at least 4 requires every one to
    // be lit.
    for (float t = 0.3f; t <= 0.7f; t += 0.1f) {
      const engine::Vector2 s = ScreenOf(a + (b - a) * t);
      const engine::Color c = engine::RenderModule::PixelAt(frame, static_cast<int>(s.x), static_cast<int>(s.y));
      // The blue floor rejects plain orange: (1, 0.5, 0.5) counts, (1, 0.5, 0.2) does not.
      if (c.r > 0.85f && c.b > 0.4f && c.g > 0.3f) ++n;
    }
    return n;
  }

  JiGuangPaoScript* gun_ = nullptr;
  JiGuangShipScript* boat_ = nullptr;
  BaoShiJieShouScript* receiver_ = nullptr;
  SanLengJingJieShouScript* prism_ = nullptr;
  BaoShiScript* mirrorA_ = nullptr;
  BaoShiScript* mirrorB_ = nullptr;
};

TEST_F(BeamSceneTest, AHeldFingerCarriesTheBeamOverTwoMirrorsFillsTheReceiverAndThePrismTeleportsTheBoat) {
  ASSERT_EQ(gun_->GetState(), JiGuangPaoScript::State::Idle) << "the fixture stage armed the laser";
  const engine::Vector2 finger = ScreenOf(mirrorA_->GetTransform()->Position());
  // No Ended phase follows until the prism is Full, so the finger stays down through all the waits
  // between.
  engine::Input::InjectTouch(0, engine::TouchPhase::Began, finger);
  ASSERT_TRUE(StepUntil([&] { return gun_->GetState() == JiGuangPaoScript::State::Fire; }, 3)) << "the tap turned the gun";
  ASSERT_TRUE(StepUntil([&] { return receiver_->GetActive() == BeamTargetState::Active; }, 4))
      << "gun -> mirror A -> mirror B -> receiver";
  EXPECT_EQ(mirrorA_->GetActive(), BeamTargetState::Active);
  EXPECT_EQ(mirrorB_->GetActive(), BeamTargetState::Active);
  // Waiting past 40 leaves a margin over the crack at 30, while the picture is still taken before
  // the wait for shattering.
  StepUntil([&] { return receiver_->value > 40; }, 3);

  const engine::Image lit = Shot("beam_lit.png");
  const engine::Vector3 muzzle = gun_->StartPos->GetTransform()->Position();
  const engine::Vector3 onA = mirrorA_->StartObj->GetTransform()->Position();
  const engine::Vector3 onB = mirrorB_->StartObj->GetTransform()->Position();
  EXPECT_GE(BeamPixels(lit, muzzle, onA), 4) << "the beam shows from the gun to the first mirror";
  EXPECT_GE(BeamPixels(lit, onA, onB), 4) << "and on to the second";
  EXPECT_TRUE(receiver_->MaskPlane->ActiveSelf()) << "the fill shows";
  EXPECT_TRUE(receiver_->lieWen1->ActiveSelf()) << "cracked past 30";

  ASSERT_TRUE(StepUntil([&] { return receiver_->IsShattering(); }, 4));
  ASSERT_TRUE(StepUntil([&] { return prism_->GetActive() != PrismState::Idle; }, 3))
      << "with the receiver gone the beam reaches the prism";
  ASSERT_TRUE(StepUntil([&] { return prism_->GetActive() == PrismState::Full; }, 3));
  engine::Input::InjectTouch(0, engine::TouchPhase::Ended, finger);
  EXPECT_TRUE(receiver_->HuiSeiLieWenDiaoLuo->ActiveSelf()) << "the receiver lies in pieces";

  // Taken before the wait for the handover, since the distance travelled is measured from here.
  const engine::Vector3 start = boat_->GetTransform()->Position();
  // The result is not asserted; this wait only times the picture to fall partway through the
  // dissolve.
  StepUntil([&] { return prism_->dissolve > 0.6f; }, 5);
  Shot("beam_teleport.png");
  const engine::Vector3 dest = prism_->ChuXianPos->GetTransform()->Position();
  ASSERT_TRUE(StepUntil([&] { return boat_->IsUserControl(); }, 13)) << "handed back to the player";
  const engine::Vector3 end = boat_->GetTransform()->Position();
  EXPECT_GT((end - start).Magnitude(), 4) << "the boat moved through the portal";
  // Only x is compared: with a destination at x = 20, anything from 18.5 to 21.5 passes.
  EXPECT_NEAR(end.x, dest.x, 1.5f);
  EXPECT_EQ(gun_->GetState(), JiGuangPaoScript::State::None) << "the prism disarmed the laser";
}

}  // namespace
}  // namespace game
