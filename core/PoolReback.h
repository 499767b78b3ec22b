// Sends its own object back to the object pool `time` seconds of game time after the object is
// enabled (each time the pool hands it out again). The wait ends with the object's deactivation,
// so an object returned early by other code does not return twice.
#pragma once
#include "engine/core/Component.h"

namespace game {

class PoolReback : public engine::Behaviour {
  ENGINE_COMPONENT(PoolReback, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<PoolReback>& t);

  bool Auto = true;
  float time = 3;

  void OnEnable() override;

 private:
  engine::Routine ReturnLater();
};

}  // namespace game
