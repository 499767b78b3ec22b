// One or more fingers that press and slide sideways, over and over: each hand grows in, the fingers
// press, the dots show, the hands slide `length` along x one after another (0.2 s apart) while their
// press tweens push them `depth` along y, and then everything snaps back and the loop starts again.
// It ends only with the hint. Everything counts game time.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Renderer;
class TweenPosition;
}  // namespace engine

namespace game {

struct MyFinger {
  engine::Ref<engine::GameObject> hand;             // moves
  engine::Ref<engine::TweenPosition> depthTween;    // presses the finger down
  engine::Ref<engine::GameObject> finger;           // the finger picture
  engine::Ref<engine::GameObject> fingerPoint;      // the contact dot
  static void ReflectFields(engine::RecordBuilder<MyFinger>& b);
};

class FingerGuideSlide : public engine::Behaviour {
  ENGINE_COMPONENT(FingerGuideSlide, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FingerGuideSlide>& t);

  float length = 3;
  float depth = -0.3f;
  float duration = 1;
  std::vector<MyFinger> myFinger;
  std::vector<engine::Ref<engine::Renderer>> widgets;

  void Show();
  void Hide();

  // How many slide cycles have begun (the loop's first step counts one).
  int Cycles() const { return cycles_; }

  void Start() override;

  static constexpr float kStepGap = 0.2f;

 private:
  engine::Routine ShowLater();
  engine::Routine SlideRoutine();
  void ResetCycle();
  bool hidden_ = false;
  int cycles_ = 0;
};

}  // namespace game
