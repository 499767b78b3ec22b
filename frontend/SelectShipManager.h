// The ship-select scene's controller: its ambience, a fresh object pool, and the lock that takes
// every world button's collider away once a world has been chosen.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class SelectShipManager : public engine::Behaviour {
  ENGINE_COMPONENT(SelectShipManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<SelectShipManager>& t);

  void Start() override;
  // Locking disables every world button's collider; unlocking only clears the flag. A repeat of
  // the current state does nothing.
  void LockButtons(bool lock);
  bool IsLocked() const { return locked_; }

  std::vector<engine::Ref<engine::BoxCollider2D>> boxCollider2D_Btn;

 private:
  bool locked_ = false;
};

}  // namespace game
