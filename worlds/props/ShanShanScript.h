// A flash that removes itself: 1.8 s after it is created its object is destroyed.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class ShanShanScript : public engine::Behaviour {
  ENGINE_COMPONENT(ShanShanScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShanShanScript>& t);

  static constexpr float kLifetime = 1.8f;

  void Awake() override;

  std::vector<engine::Ref<engine::GameObject>> gameObjects_shan;  // not read
};

}  // namespace game
