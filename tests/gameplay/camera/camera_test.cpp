#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/camera/CameraFollow.h"
#include "gameplay/camera/FollowPlayer.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class FollowPlayerTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Build();
  }
  void Build() {
    boat_ = GameObject::Create("Boat")->GetTransform();
    follow_ = GameObject::Create("Main Camera")->AddComponent<FollowPlayer>();
    follow_->player = boat_;
    // A factor of speed x dt = 1 puts the camera exactly on its target each frame.
    follow_->speed = 60;
    follow_->offPos = {0, 1, -14};
    follow_->MinCameraX = -10;
    follow_->MaxCameraX = 10;
    follow_->MinCameraY = 0;
    follow_->MaxCameraY = 5;
    follow_->AddPosBool = false;
  }
  Vector3 Cam() const { return follow_->GetTransform()->Position(); }

  engine::Transform* boat_ = nullptr;
  FollowPlayer* follow_ = nullptr;
};

TEST_F(FollowPlayerTest, TheCameraStaysInsideItsRangeButZFollowsFreely) {
  struct Case {
    Vector3 boat;
    Vector3 camera;
  } cases[] = {
      {{2, 1, 0}, {2, 2, -14}},
      {{25, 1, 0}, {10, 2, -14}},   // beyond MaxCameraX
      {{-30, 1, 0}, {-10, 2, -14}}, // beyond MinCameraX
      {{0, 9, 0}, {0, 5, -14}},     // above MaxCameraY
      {{0, -9, 0}, {0, 0, -14}},
      {{0, 1, 40}, {0, 2, 26}},     // z is not limited
  };
  for (const auto& c : cases) {
    boat_->SetPosition(c.boat);
    Step();
    EXPECT_NEAR(Cam().x, c.camera.x, 1e-4);
    EXPECT_NEAR(Cam().y, c.camera.y, 1e-4);
    EXPECT_NEAR(Cam().z, c.camera.z, 1e-4);
  }
}

TEST_F(FollowPlayerTest, TheFollowEasesBySpeedTimesDeltaTime) {
  follow_->speed = 2;
  follow_->GetTransform()->SetPosition({0, 1, -14});
  boat_->SetPosition({6, 0, 0});
  Step();
  // One frame moves 2/60 of the way.
  EXPECT_NEAR(Cam().x, 6 * (2.0 / 60), 1e-4);
}

TEST_F(FollowPlayerTest, TheWorkingOffsetSlidesByAFixedStepPerFrameAndTheFollowLagsOneFrame) {
  follow_->AddPos_Speed = 0.5f;
  follow_->AddPos = {2, 0, 0};
  follow_->AddPosBool = true;
  Step();
  // The follow used the offset from before the slide.
  EXPECT_NEAR(Cam().x, 0, 1e-4);
  EXPECT_NEAR(follow_->AddPos_intime.x, 0.5f, 1e-5);
  Step(3);
  EXPECT_NEAR(follow_->AddPos_intime.x, 2, 1e-5);
  EXPECT_TRUE(follow_->AddPosBool) << "the arrival is noticed on the next frame";
  EXPECT_NEAR(Cam().x, 1.5f, 1e-4);
  Step();
  EXPECT_FALSE(follow_->AddPosBool);
  EXPECT_NEAR(Cam().x, 2, 1e-4);
}

TEST_F(FollowPlayerTest, ARedirectedSlideStartsFromWhereTheOffsetIs) {
  follow_->AddPos_Speed = 1;
  follow_->AddPos = {4, 0, 0};
  follow_->AddPosBool = true;
  Step(2);
  follow_->AddPos = {0, 3, 0};
  Step();
  Vector3 expect = Vector3::MoveTowards({2, 0, 0}, {0, 3, 0}, 1);
  EXPECT_NEAR(follow_->AddPos_intime.x, expect.x, 1e-5);
  EXPECT_NEAR(follow_->AddPos_intime.y, expect.y, 1e-5);
}

TEST_F(FollowPlayerTest, WithNoSlideSpeedTheOffsetNeverMovesAndTheFlagStays) {
  follow_->AddPos_Speed = 0;
  follow_->AddPos = {3, 0, 0};
  follow_->AddPosBool = true;
  Step(120);
  EXPECT_EQ(follow_->AddPos_intime, (Vector3{0, 0, 0}));
  EXPECT_TRUE(follow_->AddPosBool);
  // Unless it is already within 0.01 of the wanted framing.
  follow_->AddPos = {0.005f, 0, 0};
  Step();
  EXPECT_FALSE(follow_->AddPosBool);
  EXPECT_EQ(follow_->AddPos_intime, (Vector3{0.005f, 0, 0}));
}

TEST_F(FollowPlayerTest, WritingAddPosWithoutTheFlagChangesNothingUntilAHelperSetsIt) {
  auto* help = GameObject::Create("Framing")->AddComponent<FollowPlayerHelp>();
  help->followPlayer = follow_;
  help->onmove = {1, 2, 0};
  help->onleave = {-3, 0, 0};
  follow_->AddPos_Speed = 100;
  follow_->AddPos = {5, 5, 0};
  Step(3);
  EXPECT_EQ(follow_->AddPos_intime, (Vector3{0, 0, 0}));
  help->SetOnLeave();
  Step();
  EXPECT_EQ(follow_->AddPos_intime, (Vector3{-3, 0, 0}));
  help->SetOnMove();
  EXPECT_EQ(follow_->AddPos, (Vector3{1, 2, 0}));
  EXPECT_TRUE(follow_->AddPosBool);
}

// Framed on a stage's mark, the camera stops following the boat's x: it settles while the boat is
// still coming in, the boat's drift after its brake does not move it, and the sailing framing
// follows the boat again.
TEST_F(FollowPlayerTest, AStageFramingHeldOnItsMarkIgnoresTheBoatsDrift) {
  follow_->speed = 2;
  follow_->MaxCameraX = 100;
  auto* help = GameObject::Create("Framing")->AddComponent<FollowPlayerHelp>();
  help->followPlayer = follow_;
  help->onleave = {5, 0, 0};
  follow_->AddPos_Speed = 1;
  engine::Transform* mark = GameObject::Create("Mark")->GetTransform();
  mark->SetPosition({20, 0, 0});
  boat_->SetPosition({14, 1, 0});
  help->SetOnLeaveAt(mark);
  EXPECT_TRUE(follow_->IsHeld());
  // The boat comes in at 7 a second and drifts 1.4 past the mark; the camera goes to the mark's framing.
  for (int frame = 0; frame < 90; ++frame) {
    boat_->SetPosition({std::min(21.4f, 14 + 7 * frame / 60.0f), 1, 0});
    Step();
  }
  EXPECT_NEAR(Cam().x, 25, 0.01f) << "settled on the mark plus the stage offset in a second and a half";
  const float held = Cam().x;
  boat_->SetPosition({22, 1, 0});
  Step(30);
  EXPECT_NEAR(Cam().x, held, 0.01f) << "the boat's drift does not pan the picture";

  help->SetOnMove();
  EXPECT_FALSE(follow_->IsHeld());
  Step(120);
  EXPECT_NEAR(Cam().x, 22, 0.1f) << "sailing, it follows the boat again";
  help->SetOnLeaveAt(nullptr);
  EXPECT_FALSE(follow_->IsHeld()) << "no mark, no hold";
}

// A slow device must see the same glide: held on the mark, the camera reaches the stage framing in
// the same game time at 60, 40 and 30 frames a second, before the boat (here 0.9 s after the trigger)
// is braked at the mark and the tool armed, and then it stays.
TEST_F(FollowPlayerTest, AHeldStageFramingSettlesInTheSameGameTimeAtAnyFrameRate) {
  const Vector3 framing{5, 0, -4};
  Vector3 halfway[3];
  const int rates[] = {60, 40, 30};
  for (int r = 0; r < 3; ++r) {
    engine::EngineOptions o;
    o.clock = std::make_shared<engine::VirtualClock>(1.0 / rates[r]);
    Restart(o);
    Build();
    follow_->speed = 2;
    follow_->MaxCameraX = 100;
    follow_->AddPos_Speed = 0.1f;  // the sliding copy steps per frame; the hold does not wait for it
    auto* help = GameObject::Create("Framing")->AddComponent<FollowPlayerHelp>();
    help->followPlayer = follow_;
    help->onleave = framing;
    engine::Transform* mark = GameObject::Create("Mark")->GetTransform();
    mark->SetPosition({20, 0, 0});
    // Sailing in at 7 a second behind a lagging camera; the trigger 6 before the mark.
    float x = 0;
    while (x < 14) {
      x += 7 * static_cast<float>(E().Time().deltaTime > 0 ? E().Time().deltaTime : 1.0 / rates[r]);
      boat_->SetPosition({x, 1, 0});
      Step();
    }
    help->SetOnLeaveAt(mark);
    const double t0 = E().Time().time;
    const Vector3 goal{20 + framing.x, 2, -14 + framing.z};
    while (E().Time().time - t0 < 2) {
      const double t = E().Time().time - t0;
      boat_->SetPosition({std::min(20.4f, x + 7 * static_cast<float>(t) * (1 - static_cast<float>(t) / 2)), 1, 0});
      Step();
      if (halfway[r].z == 0 && E().Time().time - t0 >= 0.5 - 1e-6) halfway[r] = Cam();
      if (E().Time().time - t0 >= 0.9 - 1e-6) {
        EXPECT_LT((Cam() - goal).Magnitude(), 0.1f) << rates[r] << " fps, " << t << " s after the trigger";
      }
    }
    EXPECT_LT((Cam() - goal).Magnitude(), 0.01f) << rates[r] << " fps";
  }
  EXPECT_LT((halfway[1] - halfway[0]).Magnitude(), 0.15f) << "40 fps glides as 60 fps does";
  EXPECT_LT((halfway[2] - halfway[0]).Magnitude(), 0.15f) << "30 fps glides as 60 fps does";
}

TEST_F(FollowPlayerTest, ChangeCameraYMovesTheRangeOverTimeAndLandsExactly) {
  follow_->ChangeCameraY(2, 8, 0.5f, 0.25f);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(follow_->MinCameraY, 0);
  StepSeconds(0.3);
  EXPECT_GT(follow_->MinCameraY, 0.1f);
  EXPECT_LT(follow_->MinCameraY, 2);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(follow_->MinCameraY, 2);
  EXPECT_FLOAT_EQ(follow_->MaxCameraY, 8);
}

TEST_F(FollowPlayerTest, ChangeCameraYWithNoDurationSetsTheRangeWhenTheDelayEnds) {
  follow_->ChangeCameraY(-1, 1, 0, 0.1f);
  int frames = 0;
  while (follow_->MaxCameraY == 5 && frames < 30) {
    Step();
    ++frames;
  }
  // One jump, no frame in between, once the 0.1 s have passed.
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 7);
  EXPECT_FLOAT_EQ(follow_->MaxCameraY, 1);
  EXPECT_FLOAT_EQ(follow_->MinCameraY, -1);
}

class CameraFollowTest : public engine::test::EngineTest {
 protected:
  CameraFollow* Make(engine::Vector2 minXY, engine::Vector2 maxXY) {
    GameObject* go = GameObject::Create("Camera");
    go->SetActive(false);
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    cam->SetAspect(16.0f / 9.0f);
    auto* f = go->AddComponent<CameraFollow>();
    f->MinXAndY = minXY;
    f->MaxXAndY = maxXY;
    target_ = GameObject::Create("Target")->GetTransform();
    f->Target = target_;
    go->SetActive(true);
    return f;
  }
  engine::Transform* target_ = nullptr;
};

TEST_F(CameraFollowTest, BothBoundsZeroFollowsWithoutLimits) {
  CameraFollow* f = Make({0, 0}, {0, 0});
  EXPECT_FALSE(f->IsBounded());
  target_->SetPosition({-50, 40, 0});
  StepSeconds(1.1);  // the factor t x smooth has reached 1
  EXPECT_NEAR(f->GetTransform()->Position().x, -50, 1e-3);
  EXPECT_NEAR(f->GetTransform()->Position().y, 40, 1e-3);
}

TEST_F(CameraFollowTest, AOneSidedBoundKeepsTheOtherSidesZeroAsALimit) {
  // Only a maximum is set: the minimum (0, 0) is a real limit, narrowed by the wider screen.
  CameraFollow* f = Make({0, 0}, {20, 10});
  ASSERT_TRUE(f->IsBounded());
  float extra = (16.0f / 9.0f - 1024.0f / 768.0f) * 5;
  EXPECT_NEAR(f->MaxXAndY.x, 20 - extra, 1e-4);
  EXPECT_NEAR(f->MinXAndY.x, extra, 1e-4);
  target_->SetPosition({-5, -5, 0});
  StepSeconds(1.1);
  EXPECT_NEAR(f->GetTransform()->Position().x, extra, 1e-3);
  EXPECT_NEAR(f->GetTransform()->Position().y, 0, 1e-3);
}

}  // namespace
}  // namespace game
