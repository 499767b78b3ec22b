// A path tween through way-point objects (their local positions): the hostile crow statue sends its
// birds along these.
#pragma once
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class MyPathMove : public engine::Behaviour {
  ENGINE_COMPONENT(MyPathMove, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MyPathMove>& t);

  // Jump the moved object to the first way-point before starting.
  bool isStartOnPath = true;
  std::vector<engine::Ref<engine::Transform>> paths;
  std::vector<engine::Vector3> points;  // remade on every call
  engine::PathType pathType = engine::PathType::Linear;
  engine::PathMode pathMode = engine::PathMode::Ignore;
  // Look-ahead along the path (a fraction of it); 0 or less: the object keeps its rotation.
  float towardsRatio = 0;
  int resolution = 10;
  float duration = 1.5f;
  float delay = 0;
  engine::Ease ease = engine::Ease::Linear;
  engine::LoopType loopType = engine::LoopType::Yoyo;
  int loopTime = 1;  // passes; -1 endless
  bool updateType = false;  // true: real time

  // Builds and starts the tween on `target` and returns it (the caller may kill it).
  engine::TweenHandle CreatePathTween(engine::Transform* target);
  void PlayPath(engine::Transform* target) { CreatePathTween(target); }
};

// Turns its object so that one of its axes points at `cube`, every frame.
enum class LookAxis { up = 0, down = 1, left = 2, right = 3 };

class SphereLookAtCube : public engine::Behaviour {
  ENGINE_COMPONENT(SphereLookAtCube, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<SphereLookAtCube>& t);

  engine::Ref<engine::Transform> cube;
  LookAxis m_From = LookAxis::up;

  void Update() override;
  // The rotation that turns `axis` onto `direction` (both 3D, any length).
  static engine::Quaternion FromTo(engine::Vector3 axis, engine::Vector3 direction);
};

}  // namespace game
