// One segment of the robot arm's cable or of a rope a stage holds still or lets go: it remembers where
// it started (the arm reels segments back to that place) and switches its body between kinematic and
// dynamic with all motion cleared.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

// Which end of a chain a segment is: the arm attaches the start segment to its claw and leaves the end
// segment fixed at the arm.
enum class SegmentKind { None = 0, Start = 1, End = 2 };

class SegmentHelp : public engine::Behaviour {
  ENGINE_COMPONENT(SegmentHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<SegmentHelp>& t);

  SegmentKind m_Type = SegmentKind::None;
  // Local position when the level starts.
  engine::Vector3 StartLocalPosition;
  engine::Ref<engine::Rigidbody2D> m_rigidbody2D;
  // The segment's first child, moved beside the segment at start so it no longer follows it.
  engine::Ref<engine::GameObject> startObj;

  // Kinematic / dynamic, velocity and angular velocity zero. A segment without a body logs once.
  void SetKinematic();
  void SetDynamic();

  void Awake() override;

 private:
  engine::Rigidbody2D* Body();
  bool warned_ = false;
  bool captured_ = false;
};

}  // namespace game
