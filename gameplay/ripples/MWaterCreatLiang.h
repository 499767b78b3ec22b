// Ripples and spray where the straight line between two objects crosses water, every frame: each
// crossing of a collider tagged "Water2D" on physics layer 30 gets a pooled "lizi" effect and a
// ripple on `waterSurface` at the crossing point.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit2D.h"

namespace game {

class WaterSurface;

class MWaterCreatLiang : public engine::Behaviour {
  ENGINE_COMPONENT(MWaterCreatLiang, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MWaterCreatLiang>& t);

  static constexpr int kWaterLayer = 30;
  static constexpr const char* kSprayTemplate = "lizi";

  void Update() override;
  // Hits of the last cast.
  const std::vector<engine::RaycastHit2D>& Hits() const { return hits_; }

  engine::Ref<engine::GameObject> StartPoint;
  engine::Ref<engine::GameObject> EndPoint;
  engine::Ref<WaterSurface> waterSurface;
  // Strength of the ripples.
  float hight = 0;
  float width = 0;

 private:
  std::vector<engine::RaycastHit2D> hits_;
  bool warned_ = false;
};

}  // namespace game
