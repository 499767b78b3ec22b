// Scene art: fills its object's MeshFilter with a band of sea whose top edge rolls in slow waves.
// Vertex colours shade it from `topColor` to `bottomColor`; the renderer's material colour tints
// the whole band, so a strip of the select backdrop can recolour the sea.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Mesh;
}

namespace game {

class SeaMesh : public engine::Behaviour {
  ENGINE_COMPONENT(SeaMesh, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<SeaMesh>& t);

  void Awake() override;
  void Update() override;

  float width = 60;
  float depth = 10;
  float waveHeight = 0.15f;
  float waveLength = 6;
  float waveSpeed = 1;
  int segments = 60;
  engine::Color topColor{1, 1, 1, 1};
  engine::Color bottomColor{0.55f, 0.6f, 0.7f, 1};

 private:
  void Build(double t);
  std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace game
