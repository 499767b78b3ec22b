// A tapping finger: a finger, its contact dot and two spreading circles. The hint stays invisible
// (scale 0) for its first second, grows in over 0.5 s, and half a second later plays the tweens the
// scene set up on its parts. Everything counts game time.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Renderer;
}

namespace game {

class FingerGuideClick : public engine::Behaviour {
  ENGINE_COMPONENT(FingerGuideClick, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FingerGuideClick>& t);

  // Each carries a scale tween and, except the finger, an alpha tween, set up in the scene.
  engine::Ref<engine::GameObject> finger;
  engine::Ref<engine::GameObject> fingerPoint;
  engine::Ref<engine::GameObject> circular1;
  engine::Ref<engine::GameObject> circular2;
  // The pictures faded out by Hide.
  std::vector<engine::Ref<engine::Renderer>> widgets;

  void Show();
  // Fades the hint out over 0.3 s and destroys it; a second call does nothing.
  void Hide();

  void Start() override;

 private:
  engine::Routine ShowLater();
  engine::Routine PlayRoutine();
  bool hidden_ = false;
};

}  // namespace game
