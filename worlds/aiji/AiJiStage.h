// What every Egypt stage shares on top of Stage: the rotating iron cannon under its scene name
// "zhuanTiePaoScript", and the world's habits: the stage's targets are retagged, the cannon is armed
// at once, and the hand-back (1 s after the end) never sets the boat's drive to Inertia.
#pragma once
#include "engine/core/Object.h"
#include "worlds/frame/Stage.h"

namespace game {

class DaPaoShipScript;
class ZhuanTiePaoScript;

class AiJiStage : public Stage {
  ENGINE_COMPONENT(AiJiStage, Stage)
 public:
  static void Reflect(engine::TypeBuilder<AiJiStage>& t);

  AiJiStage();

  engine::Ref<ZhuanTiePaoScript> zhuanTiePaoScript;

 protected:
  BoatTool* Tool() const override;
  // The Egypt boat (its sail, its sail button); null when `ship` is not one.
  DaPaoShipScript* Boat() const;
};

}  // namespace game
