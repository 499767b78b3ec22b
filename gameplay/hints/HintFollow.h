// Keeps a hint on what it points at: every frame the hint moves so that its `tip` (a point in the
// hint's own space, where the finger touches) lies on the centre of the target's collider (or on the
// target itself without one), however the target sails, rocks or is carried. The hint keeps its
// own depth, so it stays drawn in front. `targetPath` names a child of `target`, for a button inside
// a template the scene cannot reference directly (the sail button of the boat).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class HintFollow : public engine::Behaviour {
  ENGINE_COMPONENT(HintFollow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<HintFollow>& t);

  engine::Ref<engine::Transform> target;
  std::string targetPath;
  engine::Vector3 tip;

  // The object pointed at (target or its child at targetPath), or null.
  engine::Transform* Target() const;
  // World point the hint must touch: the centre of the target's collider, else its position.
  bool TargetPoint(engine::Vector3& out) const;
  // World point the hint touches now.
  engine::Vector3 TipPoint() const;
  // Moves the hint onto its target now.
  void Follow();

  void OnEnable() override;
  void LateUpdate() override;

 private:
  bool warned_ = false;
};

}  // namespace game
