/*
 * Debug aids that read the scene and leave its objects as they are. The two drawers build a list
 * of world-space segments from their current position or the camera, then pass it to one shared
 * draw helper while physics debug drawing is on. The speed probe compares the transform with the
 * copy it kept from the frame before, and the layer logger writes its bits to the log once at
 * start.
 */
#include "gameplay/gizmos/GizmoTools.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MyGizmosTool)
ENGINE_REGISTER_COMPONENT(RaycasterPoint)
ENGINE_REGISTER_COMPONENT(CheckRigidbody2DTool)
ENGINE_REGISTER_COMPONENT(MyWdsCompoment)

namespace {

void Draw(const std::vector<GuideLine>& lines, engine::Color c) {
  // Without a render module nothing is drawn, so the callers need no check of their own.
  if (lines.empty() || !engine::Physics2D::DebugDrawEnabled()) return;
  auto* render = engine::Engine::Current().Render();
  if (!render) return;
  for (const GuideLine& l : lines) render->DrawLine(l.first, l.second, c, 0.04f);
}

}  // namespace

void MyGizmosTool::Reflect(engine::TypeBuilder<MyGizmosTool>& t) {
  // The frame size is registered under Chinese names, not the member names, so a lookup by name
  // must use those.
  t.Field("当前物体画框宽度", &MyGizmosTool::frameWidth)
      .Field("当前物体画框高度", &MyGizmosTool::frameHeight)
      .Field("m_color", &MyGizmosTool::m_color)
      .Field("DrawType", &MyGizmosTool::DrawType);
}

std::vector<GuideLine> MyGizmosTool::Lines() const {
  std::vector<GuideLine> out;
  if (DrawType == FrameMode::CameraFrame) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return out;
    const float W = static_cast<float>(engine::Engine::Current().ScreenWidth());
    const float H = static_cast<float>(engine::Engine::Current().ScreenHeight());
    // Halved as an integer, so a screen 1921 wide puts the middle line at 960.
    const float half = static_cast<float>(engine::Engine::Current().ScreenWidth() / 2);
    auto at = [cam](float x, float y) { return cam->ScreenToWorldPoint({x, y, 10}); };
    const engine::Vector3 a = at(0, 0), b = at(0, H), c = at(W, 0), d = at(W, H);
    // Four edges of the screen, then a vertical line down its middle.
    out = {{a, b}, {b, d}, {d, c}, {c, a}, {at(half, 0), at(half, H)}};
  } else if (DrawType == FrameMode::ObjectFrame) {
    const engine::Vector3 p = GetTransform()->Position();
    // The frame is centred on the object and ignores its rotation and scale: width 4 at x 10 runs
    // from 8 to 12.
    const float hw = frameWidth * 0.5f, hh = frameHeight * 0.5f;
    const engine::Vector3 ll{p.x - hw, p.y - hh, p.z}, lr{p.x + hw, p.y - hh, p.z}, ur{p.x + hw, p.y + hh, p.z}, ul{p.x - hw, p.y + hh, p.z};
    out = {{ll, lr}, {lr, ur}, {ur, ul}, {ul, ll}};
  }
  return out;
}

void MyGizmosTool::LateUpdate() {
  // Tested here as well as in Draw so that no list is built while the view is off.
  if (engine::Physics2D::DebugDrawEnabled()) Draw(Lines(), LineColor());
}

std::vector<GuideLine> RaycasterPoint::Lines() const {
  constexpr int kSegments = 24;
  std::vector<GuideLine> out;
  const engine::Vector3 p = GetTransform()->Position();
  for (int i = 0; i < kSegments; ++i) {
    // Each segment spans 15 degrees, and the last one ends at a full turn, which closes the
    // circle.
    const float a0 = 6.2831853f * i / kSegments, a1 = 6.2831853f * (i + 1) / kSegments;
    out.push_back({{p.x + kRadius * std::cos(a0), p.y + kRadius * std::sin(a0), p.z}, {p.x + kRadius * std::cos(a1), p.y + kRadius * std::sin(a1), p.z}});
  }
  return out;
}

void RaycasterPoint::LateUpdate() {
  if (engine::Physics2D::DebugDrawEnabled()) Draw(Lines(), engine::Color::White());
}

void CheckRigidbody2DTool::Reflect(engine::TypeBuilder<CheckRigidbody2DTool>& t) {
  t.Field("checkType", &CheckRigidbody2DTool::checkType);
}

void CheckRigidbody2DTool::Start() {
  // Seeded from the current pose so that the first Update does not measure a jump from the origin.
  lastPos = currentPos = GetTransform()->Position();
  lastAng = currentAng = GetTransform()->EulerAngles();
}

void CheckRigidbody2DTool::Update() {
  if (checkType == CheckType::Velocity) {
    currentPos = GetTransform()->Position();
    const engine::Vector3 d = currentPos - lastPos;
    // Moved on even in a frame of no time, so that movement is not counted in the next reading.
    lastPos = currentPos;
    // Only x and y count: a step of 0.3 and 0.4 in 0.02 s reads as 25.
    const double dt = engine::Time::DeltaTime();
    // A frame of no time (a stopped clock) has no speed to show.
    if (dt > 0) velocity = static_cast<float>(std::sqrt(d.x * d.x + d.y * d.y) / dt);
  } else {
    currentAng = GetTransform()->EulerAngles();
    offsetV3Angle = currentAng - lastAng;
    lastAng = currentAng;
    // The absolute value drops the direction of the turn.
    angularVelocity = std::fabs(offsetV3Angle.z);
  }
}

void MyWdsCompoment::Reflect(engine::TypeBuilder<MyWdsCompoment>& t) { t.Field("layer", &MyWdsCompoment::layer); }

void MyWdsCompoment::Start() {
  // Bits count from 0 but labels from 1: layer 5 logs True for Layer1 and Layer3 and False for the
  // other five.
  for (int n = 0; n < 7; ++n) engine::Log::Info("Layer" + std::to_string(n + 1) + (IsLayerSet(n) ? "True" : "False"));
}

}  // namespace game
