// Lays the backdrop strips out in a row from a random starting slot when the scene starts and makes
// the strip on slot 0 the visible one. Made for six strips; any other number (at least one) is laid
// out over as many slots, and logged.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class MapMoveScript;

class MapRandom : public engine::Behaviour {
  ENGINE_COMPONENT(MapRandom, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MapRandom>& t);

  void Start() override;
  // Lays the strips out from start slot `s` (Start draws it).
  void Place(int s);
  // The start slot Start draws: 0 to count - 2 (the last slot never starts), 0 for one strip.
  static int DrawStart(int count);

  std::vector<engine::Ref<MapMoveScript>> Scenes;
  std::vector<int> Pos_Xs = {0, 80, 160, 240, 320, 400};
  engine::Ref<engine::MeshRenderer> meshRenderer;
};

}  // namespace game
