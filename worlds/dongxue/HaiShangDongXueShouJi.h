// A treasure hanging on a rope in the cave. Collected, it lets go of its rope, stops swinging and
// flies into `parent` (a slot on the boat) over `time` seconds while its `go2` part hops; on arrival
// the boat plays its collect effect and the treasure's object goes.
//
// A treasure flies once: a second Collect (a repeated stage end) is logged and ignored. It is not a
// child of its stage, and its flight is capped at kMaxFlight seconds, so the stage's removal 6 s after
// its end never takes a treasure still on its way.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class LineRenderer;
class TweenPosition;
}  // namespace engine

namespace game {

class Ship;

class HaiShangDongXueShouJi : public engine::Behaviour {
  ENGINE_COMPONENT(HaiShangDongXueShouJi, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueShouJi>& t);

  static constexpr float kMaxFlight = 5;

  engine::Ref<Ship> ship;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::GameObject> go1;
  engine::Ref<engine::GameObject> go2;
  float y = 1;
  float time = 1;
  engine::Ref<engine::TweenPosition> tweenPosition;
  engine::Ref<engine::LineRenderer> lineRenderer_BaoXian;

  void Collect();
  bool Collected() const { return collected_; }

 private:
  void Arrive();

  bool collected_ = false;
};

}  // namespace game
