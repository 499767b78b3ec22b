// A stand-alone arcing mover: from where it starts it flies toward a designer-set target, rising and
// falling under a gravity of 9.8 and tilting from its climb angle down through level. It has no contacts
// and never stops.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class PaoDan2DScriptTool : public engine::Behaviour {
  ENGINE_COMPONENT(PaoDan2DScriptTool, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<PaoDan2DScriptTool>& t);

  float g = 0;  // not read
  engine::Ref<engine::GameObject> target;
  float speed = 10;
  float riseSpeed = 0;
  engine::Vector3 direction;
  float tiltRate = 0;
  float tiltAngle = 0;
  float elapsed = 0;

  void Start() override;
  void Update() override;

 private:
  bool moving_ = false;
};

}  // namespace game
