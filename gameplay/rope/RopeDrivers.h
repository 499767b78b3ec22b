// Two drivers of a rope's first segment (the first child of the rope's object). Both take the rope on
// their own object when `rope` is not set, make that segment's body kinematic at start, and then move
// it every frame: one follows the pointer, the other swings it left and right.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class Rope;

class RopeFirstSegmentDriver : public engine::Behaviour {
  ENGINE_COMPONENT(RopeFirstSegmentDriver, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<RopeFirstSegmentDriver>& t);
  engine::Ref<Rope> rope;
  engine::Ref<engine::Transform> firstSegment;

  void Start() override;
};

// Drags the first segment to the pointer's world point.
class DragRopeWithMouse : public RopeFirstSegmentDriver {
  ENGINE_COMPONENT(DragRopeWithMouse, RopeFirstSegmentDriver)
 public:
  static void Reflect(engine::TypeBuilder<DragRopeWithMouse>& t);
  void Update() override;
};

// Swings the first segment: velocity (2 sin t, 0) with t the time since start.
class RopeSlefMovementControl : public RopeFirstSegmentDriver {
  ENGINE_COMPONENT(RopeSlefMovementControl, RopeFirstSegmentDriver)
 public:
  static void Reflect(engine::TypeBuilder<RopeSlefMovementControl>& t);
  float t = 0;
  void Update() override;
};

}  // namespace game
