// Sets the sorting order of its object's mesh renderer when the object starts.
#pragma once
#include "engine/core/Component.h"

namespace game {

class MeshRenderOredrHelp : public engine::Behaviour {
  ENGINE_COMPONENT(MeshRenderOredrHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MeshRenderOredrHelp>& t);
  void Start() override;

  int Order = 0;
};

}  // namespace game
