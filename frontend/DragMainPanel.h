// A panel the player drags with one finger inside borders: past a border the drag gets heavier
// (elastic resistance over `bufferLength` × 1.1), the panel never goes further than `bufferLength`
// beyond it, and on release it springs back inside, or snaps to the nearest of `nearPoints`.
// The drag direction (`dragDirection`) holds for the whole drag, past the borders included. A
// second finger is ignored until the first one lifts.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {
class TweenPosition;
class Transform;
}  // namespace engine

namespace game {

class DragMainPanel : public engine::Behaviour, public engine::UIEventReceiver {
  ENGINE_COMPONENT(DragMainPanel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<DragMainPanel>& t);

  enum class DragDirection { Normal = 0, Horizontal = 1, Vertical = 2 };

  void Start() override;
  void Update() override;
  void OnPress(bool pressed) override;
  void OnDrag(engine::Vector2 delta) override;

  // Tweens the target's local position to `target` with the panel's position tween.
  void TweenTo(engine::Vector3 target);
  // Moves the target as a drag of `delta` (world units) would, without any touch.
  void DragStep(engine::Vector2 delta);

  // The drag factor per axis in use now (the configured one, masked by the direction and resisted
  // beyond the borders).
  engine::Vector2 CurrentDragScale() const { return m_dragScale; }
  bool IsPressed() const { return pressed_; }

  DragDirection dragDirection = DragDirection::Horizontal;
  engine::Ref<engine::Transform> dragTarget;
  bool canDrag = true;
  engine::Vector2 dragScale{1, 1};
  engine::Vector2 minBorder{0, 0};
  engine::Vector2 maxBorder{0, 120};
  float bufferLength = 100;
  std::vector<engine::Vector2> nearPoints;

 private:
  engine::Transform* Target() const;
  // dragScale with the locked axis zeroed.
  engine::Vector2 LockedScale() const;
  void Move(engine::Vector3 worldOffset);

  engine::Ref<engine::TweenPosition> tween_;
  engine::Vector2 m_dragScale{1, 0};
  engine::Vector3 position_;
  float resistanceLength_ = 110;
  engine::Vector2 outerMin_, outerMax_;
  int touchId_ = -100;
  bool pressed_ = false;
  bool stepped_ = false;
  engine::Vector3 lastPoint_;
};

}  // namespace game
