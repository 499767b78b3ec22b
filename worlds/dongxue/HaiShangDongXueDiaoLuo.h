// A block of the cave that falls when its stage ends: it rests on its edge collider until Drop swaps
// in its polygon collider and gives it a body of mass 30. A dropped block ignores later drops (two
// stages may share one, or a stage end may repeat), so it never carries two bodies.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class EdgeCollider2D;
class PolygonCollider2D;
}  // namespace engine

namespace game {

class HaiShangDongXueDiaoLuo : public engine::Behaviour {
  ENGINE_COMPONENT(HaiShangDongXueDiaoLuo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<HaiShangDongXueDiaoLuo>& t);

  static constexpr float kMass = 30;

  engine::Ref<engine::PolygonCollider2D> m_polygonCollider2D;
  engine::Ref<engine::EdgeCollider2D> m_edgeCollider2D;

  void Drop();
  bool Dropped() const { return dropped_; }

 private:
  bool dropped_ = false;
};

}  // namespace game
