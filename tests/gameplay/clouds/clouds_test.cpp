// Cloud drift and wrap for the three movers, and the smart cloud's recycling as the camera travels
// through a long world.
#include <gtest/gtest.h>

#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/clouds/CloudMove.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class CloudsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
  }
  engine::Camera* MakeCamera(float aspect) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition({0, 0, -14});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetAspect(aspect);
    return cam;
  }
  template <class T>
  T* MakeCloud(Vector3 at) {
    GameObject* go = GameObject::Create("cloud");
    go->GetTransform()->SetPosition(at);
    engine::ShapeSpec spec;
    spec.kind = engine::ShapeKind::Box;
    spec.size = {1, 1};
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::FromShape(spec));
    return go->AddComponent<T>();
  }
};

TEST_F(CloudsTest, DriftingCloudWrapsAtHalfItsWidthToMinusHalfWithZZero) {
  auto* c = MakeCloud<CloudMove>({2047.9f, 3, 5});
  c->_MinSpeed = c->_MaxSpeed = 6;  // 0.1 a frame
  Step();
  EXPECT_FLOAT_EQ(c->speed, 6);
  // One more frame carries it past 2048; it jumps back to -2048 keeping its height, at z 0.
  for (int i = 0; i < 3 && c->GetTransform()->LocalPosition().x > 0; ++i) Step();
  Vector3 p = c->GetTransform()->LocalPosition();
  EXPECT_NEAR(p.x, -2048, 0.2f);
  EXPECT_FLOAT_EQ(p.y, 3);
  EXPECT_FLOAT_EQ(p.z, 0);
}

TEST_F(CloudsTest, BoundedCloudWrapsOnTheSideItDrifts) {
  struct Case { CloudDirection dir; float start; float wrapsTo; };
  for (Case k : {Case{CloudDirection::Left, -99.95f, 100}, Case{CloudDirection::Right, 99.95f, -100}}) {
    auto* c = MakeCloud<CloudMoveTool>({k.start, 1, 0});
    c->_Direction = k.dir;
    c->_MinSpeed = c->_MaxSpeed = 6;
    Step(2);
    EXPECT_NEAR(c->GetTransform()->LocalPosition().x, k.wrapsTo, 0.11f) << static_cast<int>(k.dir);
    EXPECT_FLOAT_EQ(c->GetTransform()->LocalPosition().y, 1);
    // Between the bounds it drifts the chosen way.
    const float before = c->GetTransform()->LocalPosition().x;
    Step();
    const float moved = c->GetTransform()->LocalPosition().x - before;
    EXPECT_NEAR(moved, k.dir == CloudDirection::Left ? -0.1f : 0.1f, 1e-3f);
    engine::Destroy(c->GetGameObject());
    Step();
  }
}

TEST_F(CloudsTest, SmartCloudWidthFollowsTheScreenShape) {
  MakeCamera(16.0f / 9.0f);
  auto* c = MakeCloud<CloudSmartMove>({0, 0, 2});
  Step();
  EXPECT_NEAR(c->_MoveWidth, 106.67f, 0.01f);
}

TEST_F(CloudsTest, SmartCloudStaysNearTheCameraThroughALongWorld) {
  engine::Camera* cam = MakeCamera(4.0f / 3.0f);
  auto* c = MakeCloud<CloudSmartMove>({0, 0, 2});
  Step();
  ASSERT_FLOAT_EQ(c->_MoveWidth, 80);
  // The camera travels 1,000 units right; the cloud never ends up more than half the width behind
  // (it is recycled, or hidden and re-shown on the camera's side within 3 s).
  int hides = 0;
  bool wasHidden = false;
  for (int f = 0; f < 60 * 100; ++f) {
    cam->GetTransform()->SetPosition({f * (1000.0f / 6000.0f), 0, -14});
    Step();
    if (c->hidden && !wasHidden) ++hides;
    wasHidden = c->hidden;
    if (!c->hidden) {
      const float dx = c->GetTransform()->Position().x - cam->GetTransform()->Position().x;
      ASSERT_LE(std::abs(dx), 40 + 4) << "frame " << f;
      ASSERT_TRUE(c->GetComponent<engine::SpriteRenderer>()->Enabled());
      const float s = c->GetTransform()->LocalScale().x;
      ASSERT_GE(s, 0.8f);
      ASSERT_LE(s, 1.2f);
    } else {
      ASSERT_FALSE(c->GetComponent<engine::SpriteRenderer>()->Enabled());
    }
    EXPECT_FLOAT_EQ(c->GetTransform()->Position().z, 2);
  }
  EXPECT_GT(hides, 0);  // with a 30 % chance per recycle, 100 s of travel hides it at some point
}

TEST_F(CloudsTest, HiddenCloudStaysStillThenReturnsOnTheRightEdge) {
  engine::Camera* cam = MakeCamera(4.0f / 3.0f);
  auto* c = MakeCloud<CloudSmartMove>({0, 0, 0});
  c->_MinSpeed = c->_MaxSpeed = 0;
  Step();
  // Fell behind on the left again and again until a recycle hides it.
  int guard = 0;
  while (!c->hidden && guard++ < 200) {
    cam->GetTransform()->SetPosition({c->GetTransform()->Position().x + 41, 0, -14});
    Step(2);  // at least one physics step
    const float dx = c->GetTransform()->Position().x - cam->GetTransform()->Position().x;
    if (!c->hidden) EXPECT_NEAR(dx, 40, 1e-3f);  // recycled to the right edge
  }
  ASSERT_TRUE(c->hidden);
  const Vector3 parked = c->GetTransform()->Position();
  cam->GetTransform()->SetPosition({parked.x + 500, 7, -14});
  StepSeconds(2.5);
  EXPECT_TRUE(c->hidden);
  EXPECT_EQ(c->GetTransform()->Position().x, parked.x);
  StepSeconds(0.7);
  ASSERT_FALSE(c->hidden);
  EXPECT_TRUE(c->GetComponent<engine::SpriteRenderer>()->Enabled());
  EXPECT_NEAR(c->GetTransform()->Position().x - (parked.x + 500), 40, 1e-3f);
  EXPECT_NEAR(c->GetTransform()->Position().y, 7 + c->heightOffset, 1e-3f);
}

}  // namespace
}  // namespace game
