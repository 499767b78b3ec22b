// A looping staircase animation: "first" for 6 s, then "second" for 5 s, for ever, from the moment
// the staircase is in the scene.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class KeJiLouTi : public engine::Behaviour {
  ENGINE_COMPONENT(KeJiLouTi, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<KeJiLouTi>& t);

  enum class StairState { None = 0, Animation1 = 1, Animation2 = 2 };
  static constexpr float kFirstLength = 6;
  static constexpr float kSecondLength = 5;

  // Start rather than Awake: the skeleton beside it must have woken first.
  void Start() override { SetState(StairState::Animation1); }
  StairState GetState() const { return m_louTiState; }
  void SetState(StairState s);

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  StairState m_louTiState = StairState::None;

 private:
  void ToSecond();
  void ToFirst();
};

}  // namespace game
