// Draws its object's line through a list of transforms: point i follows Chains[i]. With no chains the
// line keeps the point count the designer gave it. Refreshed at start, on every physics step, and by
// the beam sources right after they move their line ends. An optional Glow line is laid through the
// same points and shown only while the line is, so a beam and its halo always move together.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

class LineRendererTool : public engine::Behaviour {
  ENGINE_COMPONENT(LineRendererTool, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<LineRendererTool>& t);

  std::vector<engine::Ref<engine::Transform>> Chains;
  engine::Ref<engine::Transform> Tr;
  int RenderOrder = 0;
  engine::Ref<engine::LineRenderer> Glow;

  void Start() override;
  void FixedUpdate() override;
  // Every line point to its chain transform's position (world space).
  void Refresh();
  engine::LineRenderer* Line() const { return line_.Get(); }

 private:
  engine::Ref<engine::LineRenderer> line_;
};

}  // namespace game
