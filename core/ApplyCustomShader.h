// When its object starts, gives each shared material of the object's renderer the shader of the
// same name that the running app has (materials made elsewhere may carry a stale shader object).
// The materials are shared, so every other user of them sees the change too.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

class ApplyCustomShader : public engine::Behaviour {
  ENGINE_COMPONENT(ApplyCustomShader, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ApplyCustomShader>&) {}
  void Start() override;

 private:
  std::vector<std::shared_ptr<engine::Material>> materials_;
  std::vector<std::string> shaderNames_;
};

}  // namespace game
