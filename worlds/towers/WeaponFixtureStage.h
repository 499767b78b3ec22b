// The stage of the weapon fixture scenes: at start it arms the boat's gun as a seabed or sea-cave
// stage does (handlers on, Idle) and switches the scene's towers on; a tower that dies is logged.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace game {

class DianCiPaoScript;
class FangYuTaScript;
class JiGuangPaoScript;
class MoFaTaScript;

class WeaponFixtureStage : public engine::Behaviour {
  ENGINE_COMPONENT(WeaponFixtureStage, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<WeaponFixtureStage>& t);

  engine::Ref<JiGuangPaoScript> laser;
  engine::Ref<DianCiPaoScript> emgun;
  std::vector<engine::Ref<FangYuTaScript>> seabedTowers;
  std::vector<engine::Ref<MoFaTaScript>> caveTowers;

  void Start() override;
};

}  // namespace game
