// Layout aids for level designers. The two guide drawers show their frames and markers in the
// physics debug view (`--physics-debug`), which is this game's authoring view; the speed probe and the
// layer logger work in any run.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

using GuideLine = std::pair<engine::Vector3, engine::Vector3>;

class MyGizmosTool : public engine::Behaviour {
  ENGINE_COMPONENT(MyGizmosTool, engine::Behaviour)
 public:
  // 不画框 (none), 摄像机框 (the camera's screen), 当前物体画框 (a frame around the object).
  enum class FrameMode { None = 0, CameraFrame = 1, ObjectFrame = 2 };
  static void Reflect(engine::TypeBuilder<MyGizmosTool>& t);

  float frameWidth = 0;   // 当前物体画框宽度
  float frameHeight = 0;  // 当前物体画框高度
  engine::Color m_color = engine::Color::White();
  FrameMode DrawType = FrameMode::None;

  // The guide's segments now, and their colour.
  std::vector<GuideLine> Lines() const;
  engine::Color LineColor() const { return DrawType == FrameMode::ObjectFrame ? m_color : engine::Color::White(); }
  void LateUpdate() override;
};

class RaycasterPoint : public engine::Behaviour {
  ENGINE_COMPONENT(RaycasterPoint, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<RaycasterPoint>&) {}
  static constexpr float kRadius = 0.5f;
  std::vector<GuideLine> Lines() const;
  void LateUpdate() override;
};

class CheckRigidbody2DTool : public engine::Behaviour {
  ENGINE_COMPONENT(CheckRigidbody2DTool, engine::Behaviour)
 public:
  enum class CheckType { Velocity = 0, AngularVelocity = 1 };
  static void Reflect(engine::TypeBuilder<CheckRigidbody2DTool>& t);

  CheckType checkType = CheckType::Velocity;
  // Units per second.
  float velocity = 0;
  // Degrees per frame (not per second).
  float angularVelocity = 0;
  engine::Vector3 lastPos, currentPos;
  engine::Vector3 currentAng, lastAng;
  engine::Vector3 offsetV3Angle;

  void Start() override;
  void Update() override;
};

class MyWdsCompoment : public engine::Behaviour {
  ENGINE_COMPONENT(MyWdsCompoment, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MyWdsCompoment>& t);
  int32_t layer = 0;
  bool IsLayerSet(int n) const { return n >= 0 && n < 32 && ((static_cast<uint32_t>(layer) >> n) & 1u) != 0; }
  void Start() override;
};

}  // namespace game
