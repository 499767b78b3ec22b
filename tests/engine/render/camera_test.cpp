#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"

namespace engine::test {
namespace {

class CameraTest : public EngineTest {
 protected:
  Camera* Main() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition({0, 0, -14});
    return go->AddComponent<Camera>();
  }
};

void ExpectVec(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  GameObject* other = GameObject::Create("Other");
  other->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* c = Main();
  EXPECT_EQ(Camera::Main(), c);
  c->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

// Screen points at the two depths the weapons aim with land on the play plane (depth 14) or in
// front of it (depth 10), origin bottom-left, and come back unchanged.
TEST_F(CameraTest, ScreenToWorldAtDepthsRoundTripsWithBottomLeftOrigin) {
  Camera* cam = Main();
  struct Case { float depth; Vector3 screen; };
  const Case cases[] = {
      {14, {640, 360, 14}}, {14, {0, 0, 14}}, {14, {1280, 720, 14}}, {14, {100, 600, 14}},
      {10, {640, 360, 10}}, {10, {0, 0, 10}}, {10, {1280, 0, 10}}, {10, {333, 77, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "depth " << c.depth << " screen " << c.screen.x << "," << c.screen.y);
    Vector3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.z, -14 + c.depth, 1e-4f);
    float halfH = c.depth * std::tan(30 * Mathf::Deg2Rad);
    EXPECT_NEAR(w.y, (c.screen.y / 720 * 2 - 1) * halfH, 1e-3f);
    EXPECT_NEAR(w.x, (c.screen.x / 1280 * 2 - 1) * halfH * 1280 / 720, 1e-3f);
    ExpectVec(cam->WorldToScreenPoint(w), c.screen, 2e-3f);
  }
  // Bottom-left of the screen is down and to the left in the world.
  Vector3 bl = cam->ScreenToWorldPoint({0, 0, 14});
  EXPECT_LT(bl.x, 0);
  EXPECT_LT(bl.y, 0);
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
  Camera* cam = Main();
  E().SetScreenSize(800, 800);
  EXPECT_FLOAT_EQ(cam->Aspect(), 1.0f);
  Vector3 right = cam->ScreenToWorldPoint({800, 400, 14});
  Vector3 top = cam->ScreenToWorldPoint({400, 800, 14});
  EXPECT_NEAR(right.x, top.y, 1e-4f);
  ExpectVec(cam->WorldToScreenPoint(right), {800, 400, 14});
  cam->SetAspect(2);
  EXPECT_NEAR(cam->ScreenToWorldPoint({800, 400, 14}).x, 2 * top.y, 1e-4f);
}

TEST_F(CameraTest, PointBehindTheCameraHasNegativeDepth) {
  Camera* cam = Main();
  Vector3 s = cam->WorldToScreenPoint({1, 1, -20});
  EXPECT_NEAR(s.z, -6, 1e-4f);
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
  // Mirrored: a point up-right behind the camera projects down-left of the centre.
  EXPECT_LT(s.x, 640);
  EXPECT_LT(s.y, 360);
  // A point in the camera's own plane stays finite.
  Vector3 p = cam->WorldToScreenPoint({1, 0, -14});
  EXPECT_TRUE(std::isfinite(p.x));
  EXPECT_NEAR(p.z, 0, 1e-6f);
}

TEST_F(CameraTest, ViewportAndRays) {
  Camera* cam = Main();
  ExpectVec(cam->ViewportToWorldPoint({0.5f, 0.5f, 14}), {0, 0, 0});
  ExpectVec(cam->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 14});
  Ray r = cam->ScreenPointToRay({640, 360, 0});
  ExpectVec(r.direction, {0, 0, 1});
  // A ray through a screen point passes through that point's world position at every depth.
  Ray side = cam->ScreenPointToRay({100, 600, 0});
  Vector3 onPlane = cam->ScreenToWorldPoint({100, 600, 14});
  float t = (0 - side.origin.z) / side.direction.z;
  ExpectVec(side.GetPoint(t), onPlane, 2e-3f);
}

TEST_F(CameraTest, OrthographicMapsSizeToHalfHeight) {
  Camera* cam = Main();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(5);
  ExpectVec(cam->ScreenToWorldPoint({640, 720, 3}), {0, 5, -11});
  ExpectVec(cam->WorldToScreenPoint({-5 * 1280.0f / 720, -5, 0}), {0, 0, 14});
}

TEST_F(CameraTest, MovedAndTurnedCameraStillRoundTrips) {
  Camera* cam = Main();
  cam->GetTransform()->SetPosition({3, -2, -14});
  cam->GetTransform()->SetEulerAngles({0, 0, 30});
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{5, 2, 0}, Vector3{-4, 1, 3}}) {
    Vector3 s = cam->WorldToScreenPoint(p);
    ExpectVec(cam->ScreenToWorldPoint(s), p, 2e-3f);
  }
}

}  // namespace
}  // namespace engine::test
