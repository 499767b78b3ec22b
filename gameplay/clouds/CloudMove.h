// Background cloud motion. Three movers: CloudMove drifts right and wraps inside a fixed width,
// CloudMoveTool drifts either way between two x bounds, and CloudSmartMove keeps a cloud near the
// camera through a long world, recycling it from one side of the view to the other. Each draws a new
// random speed at every wrap. None of them allocates while it runs.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CloudMove : public engine::Behaviour {
  ENGINE_COMPONENT(CloudMove, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<CloudMove>& t);

  int _MoveWidth = 4096;
  float _MinSpeed = 0.01f;
  float _MaxSpeed = 0.05f;
  float speed = 0;

  void Start() override;
  void Update() override;

 private:
  engine::Transform* self_ = nullptr;
};

enum class CloudDirection { Right = 0, Left = 1 };

class CloudMoveTool : public engine::Behaviour {
  ENGINE_COMPONENT(CloudMoveTool, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<CloudMoveTool>& t);

  // The per-frame mover, chosen at start by the direction.
  using MoveStep = void (CloudMoveTool::*)();

  int _MoveMinX = -100;
  int _MoveMaxX = 100;
  float _MinSpeed = 0.1f;
  float _MaxSpeed = 0.5f;
  float speed = 0;
  CloudDirection _Direction = CloudDirection::Right;

  void Start() override;
  void Update() override;
  void MoveRight();
  void MoveLeft();

 private:
  engine::Transform* self_ = nullptr;
  MoveStep mover_ = nullptr;
};

class CloudSmartMove : public engine::Behaviour {
  ENGINE_COMPONENT(CloudSmartMove, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<CloudSmartMove>& t);

  // The designer's width is for a 4:3 screen; at start it becomes the width for the camera's aspect.
  float _MoveWidth = 80;
  float _MinSpeed = 0.1f;
  float _MaxSpeed = 0.5f;
  float speed = 0;
  float heightOffset = 0;
  bool hidden = false;

  void Start() override;
  void FixedUpdate() override;

 private:
  void Recycle(float side);
  void ShowAgain(float side);
  void NewSpeedAndSize();

  engine::Transform* self_ = nullptr;
  engine::Ref<engine::Transform> camera_;
  engine::Ref<engine::SpriteRenderer> renderer_;
};

}  // namespace game
