// The layout aids: the object frame and camera frame guides (drawn only in the physics debug view),
// the speed probe and the layer logger.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "gameplay/gizmos/GizmoTools.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// Checks the guides by calling Lines() directly, which returns their segments as pairs of points
// without a frame being run. The speed probe and the layer logger do their work during a frame, so
// those tests step the engine and then read a field or the log. Each test builds the objects it
// needs, and just the camera frame test has a camera.
class GizmosTest : public engine::test::EngineTest {};

TEST_F(GizmosTest, ObjectFrameRunsAnticlockwiseFromTheLowerLeft) {
  GameObject* go = GameObject::Create("frame");
  go->GetTransform()->SetPosition({1, 1, 0});
  auto* g = go->AddComponent<MyGizmosTool>();
  // The frame is centred on the object at (1, 1): x runs over 1 ± 2, so -1 to 3, and y over 1 ± 1,
  // so 0 to 2.
  g->frameWidth = 4;
  g->frameHeight = 2;
  g->DrawType = MyGizmosTool::FrameMode::ObjectFrame;
  auto lines = g->Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].first, (Vector3{-1, 0, 0}));
  EXPECT_EQ(lines[0].second, (Vector3{3, 0, 0}));
  EXPECT_EQ(lines[1].second, (Vector3{3, 2, 0}));
  EXPECT_EQ(lines[2].second, (Vector3{-1, 2, 0}));
  EXPECT_EQ(lines[3].second, (Vector3{-1, 0, 0}));
  g->DrawType = MyGizmosTool::FrameMode::None;
  EXPECT_TRUE(g->Lines().empty());
}

TEST_F(GizmosTest, CameraFrameOutlinesTheScreenWithACentreLine) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->GetTransform()->SetPosition({5, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  auto* g = GameObject::Create("frame")->AddComponent<MyGizmosTool>();
  g->DrawType = MyGizmosTool::FrameMode::CameraFrame;
  auto lines = g->Lines();
  ASSERT_EQ(lines.size(), 5u);
  // The 10 is the depth from the camera at z -10 to the plane z 0. Taking the corners from the
  // camera keeps the test independent of the screen size.
  const Vector3 ll = cam->ScreenToWorldPoint({0, 0, 10});
  const Vector3 ur = cam->ScreenToWorldPoint({static_cast<float>(E().ScreenWidth()), static_cast<float>(E().ScreenHeight()), 10});
  EXPECT_EQ(lines[0].first, ll);
  EXPECT_EQ(lines[1].second, ur);
  EXPECT_NEAR(lines[4].first.x, 5, 1e-3f);  // the centre line under the camera
  EXPECT_NEAR(lines[4].first.z, 0, 1e-3f);
}

TEST_F(GizmosTest, SpeedProbeMeasuresUnitsPerSecondAndDegreesPerFrame) {
  GameObject* go = GameObject::Create("probe");
  auto* p = go->AddComponent<CheckRigidbody2DTool>();
  Step();
  for (int i = 0; i < 5; ++i) {
    // Each frame moves 0.5 in the plane (0.3 and 0.4), so 60 frames a second give 30 units per
    // second.
    go->GetTransform()->SetPosition(go->GetTransform()->Position() + Vector3{0.3f, 0.4f, 9});
    Step();
  }
  EXPECT_NEAR(p->velocity, 0.5f * 60, 0.01f);  // z does not count

  p->checkType = CheckRigidbody2DTool::CheckType::AngularVelocity;
  go->GetTransform()->SetEulerAngles({0, 0, 359});
  Step();
  go->GetTransform()->SetEulerAngles({0, 0, 1});
  Step();
  // The plain difference of the two readings, 359 - 1, not the 2 degrees of the short way round.
  // It is per frame, with no factor of 60.
  EXPECT_NEAR(p->angularVelocity, 358, 1e-3f);
  go->GetTransform()->SetEulerAngles({0, 0, 3});
  Step();
  EXPECT_NEAR(p->angularVelocity, 2, 1e-3f);
}

TEST_F(GizmosTest, LayerLoggerWritesTheFirstSevenBits) {
  // 5 is binary 101, so the first and third bits are set and the other five are clear.
  GameObject::Create("layers")->AddComponent<MyWdsCompoment>()->layer = 5;
  Step();
  const char* want[] = {"Layer1True", "Layer2False", "Layer3True", "Layer4False", "Layer5False", "Layer6False", "Layer7False"};
  for (const char* w : want) EXPECT_TRUE(log_->Contains(w)) << w;
  EXPECT_FALSE(log_->Contains("Layer8"));
}

}  // namespace
}  // namespace game
