// A rope laid out in the level: a chain of segment bodies joined by joints. At run time it only draws
// one line through its segments (their own pictures are hidden) and removes itself once its last
// segment is gone. The builder settings are kept with the rope for the level tools; the run time does
// not read them.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
class Material;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class Rope : public engine::Behaviour {
  ENGINE_COMPONENT(Rope, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<Rope>& t);

  enum class SegmentSelectionMode { RoundRobin = 0, Random = 1 };
  enum class LengthOverflowMode { Round = 0, Shrink = 1, Extend = 2 };

  // ---- Builder settings (level tools only) ----
  std::vector<engine::Ref<engine::SpriteRenderer>> SegmentsPrefabs;
  SegmentSelectionMode SegmentsMode = SegmentSelectionMode::RoundRobin;
  LengthOverflowMode OverflowMode = LengthOverflowMode::Round;
  bool useBendLimit = true;
  int bendLimit = 45;
  bool HangFirstSegment = false;
  engine::Vector2 FirstSegmentConnectionAnchor;
  engine::Vector2 LastSegmentConnectionAnchor;
  bool HangLastSegment = false;
  bool BreakableJoints = false;
  float BreakForce = 100;
  float overlapFactor = 0;
  std::vector<engine::Vector3> nodes{{-3, 0, 0}, {3, 0, 0}};
  bool EnablePhysics = true;

  // ---- Run time ----
  bool UseLineRenderer = false;
  float Width = 0;
  int RenderOrder = 0;
  std::shared_ptr<engine::Material> RopeMaterial;

  // The segments the line runs through, in order; the object's direct children when left empty.
  std::vector<engine::Ref<engine::Transform>> segments;

  engine::LineRenderer* Line() const { return line_.Get(); }

  void Start() override;
  void Update() override;

 private:
  // Line points through the segments still alive, in list order: a segment taken out of the rope
  // simply drops out of the line instead of pinning it to a stale place.
  void DrawLine();
  engine::Ref<engine::LineRenderer> line_;
  bool started_ = false;
};

}  // namespace game
