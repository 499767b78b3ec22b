// A collectible picked up with a tap: it hops and flies into the boat (`parent`), with a select
// sound, the boat's collect effect and a cheering captain on arrival. Once only: the tap switches
// the item's collider off.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class CaptainScript;
class Ship;

enum class PickUpKind { None = 0, Water = 1, ShowAll = 2 };

class PickUpTool : public engine::Behaviour, public engine::UIEventReceiver {
  ENGINE_COMPONENT(PickUpTool, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<PickUpTool>& t);

  static constexpr float kDestroyDelay = 5;

  void OnClick() override;
  bool PickedUp() const { return picked_; }

  engine::Ref<engine::Transform> parent;
  engine::Ref<engine::GameObject> go1;
  engine::Ref<engine::GameObject> go2;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  bool ChangeOrder = false;
  int sortingOrder = 0;
  float y = 1;
  float time = 1;
  engine::Ref<CaptainScript> captainScript;
  engine::Ref<Ship> ship;
  bool scale = false;
  engine::Ref<engine::GameObject> destoryObj;
  PickUpKind pickUpType = PickUpKind::None;  // not read

 private:
  void Arrived();
  void Landed();
  bool picked_ = false;
};

}  // namespace game
