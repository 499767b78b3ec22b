// The line drawn through a set of vine segments: the direct children of its object, in child order.
// Every frame the points follow the segments; once one of them has fallen below y = -30 the whole
// holder (line and segments) removes itself.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class LineRenderer;
class Material;
class Transform;
}  // namespace engine

namespace game {

class TengWanHelp : public engine::Behaviour {
  ENGINE_COMPONENT(TengWanHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TengWanHelp>& t);

  std::vector<engine::Ref<engine::Transform>> Chains;
  engine::Ref<engine::LineRenderer> LineRend;

  // A new holder object `name` under `parent` with a line (the material, sorting order, start width
  // 0.5) and a TengWanHelp drawing it; its Chains start empty.
  static TengWanHelp* Create(engine::GameObject* parent, const std::string& name, std::shared_ptr<engine::Material> material,
                             int sortingOrder);

  // Refills Chains with the object's current direct children and redraws the line through them.
  void RebuildLine();

  void Update() override;

  // Below this height a falling part is gone for good.
  static constexpr float kLostBelowY = -30;

 private:
  bool removing_ = false;
};

}  // namespace game
