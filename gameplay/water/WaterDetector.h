// The trigger band along a Water's surface: it reports every body that enters or leaves one of the
// water's surface segments to the water, as a splash at that segment's middle. Made by Water::Build
// as a child named "Trigger" holding one box over the whole band (each segment's stretch reaches
// from its rest height down by one unit), so a long water costs one trigger, not one per segment.
//
// Which segments a collider overlaps is worked out from its shapes when it enters the band, and again
// every physics step while it is inside (the water calls Sweep before it moves its surface); the
// segments it came into and those it left since then splash, with its body's velocity. When it
// leaves the band, every segment it still overlapped splashes. Only colliders with a rigid body
// (their own or a parent's) count.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Matrix4x4;
}

namespace game {

class Water;

class WaterDetector : public engine::Behaviour {
  ENGINE_COMPONENT(WaterDetector, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<WaterDetector>&) {}

  // The water of the parent object (null when the parent has none).
  Water* GetWater() const { return water_.Get(); }

  // Splashes the segments the colliders in the band came into or left since the last sweep.
  // Costs the number of colliders in the band and the segments they span, not the water's length.
  void Sweep();
  // The segments (ascending) the collider overlaps now, as last worked out; empty when it is not
  // in the band.
  std::vector<int> SegmentsOf(const engine::Collider2D* collider) const;
  // Colliders in the band now.
  size_t TrackedCount() const { return tracked_.size(); }

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  struct Tracked {
    engine::Ref<engine::Collider2D> collider;
    std::vector<int> segments;
  };
  // Every segment the collider's shapes overlap, ascending.
  void Overlapped(const engine::Collider2D& collider, const engine::Matrix4x4& worldToWater, std::vector<int>& out) const;
  // Moves a tracked collider onto the segments it overlaps now, splashing each change.
  void Update(Tracked& t, const engine::Matrix4x4& worldToWater);
  void SplashSegment(Water& water, int segment, engine::Vector2 velocity) const;

  engine::Ref<Water> water_;
  std::vector<Tracked> tracked_;
  std::vector<int> scratch_;
};

}  // namespace game
