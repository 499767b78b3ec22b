// Base of the UI tweens: a component that moves a value from `from` to `to` over `duration` seconds
// after `delay`, shaped by an easing method and an animation curve, played forward or in reverse.
//
// Time: with `ignoreTimeScale` (the default) the tween counts real time and runs while the game
// clock is stopped; without it, game time. Tweens advance in the engine's tween phase; an enabled
// tween plays, a finished one disables itself (style Once) and raises `onFinished`. Loop restarts,
// PingPong turns around at each end and never finishes. A zero duration jumps to the end at once.
//
//   TweenScale::Begin(go, 0.1f, {1.3f, 1.3f, 1.3f});   // adds or reuses the component, starts it
//   tween->PlayReverse(); tween->ResetToBeginning();
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/SceneEvent.h"

namespace engine {

enum class UITweenMethod { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
enum class UITweenStyle { Once = 0, Loop = 1, PingPong = 2 };

class UITweener : public Behaviour {
  ENGINE_COMPONENT(UITweener, Behaviour)
 public:
  static void Reflect(TypeBuilder<UITweener>& t);
  UITweener();

  UITweenMethod method = UITweenMethod::Linear;
  UITweenStyle style = UITweenStyle::Once;
  AnimationCurve animationCurve;
  bool ignoreTimeScale = true;
  float delay = 0;
  float duration = 1;
  bool steeperCurves = false;
  int tweenGroup = 0;
  // Raised when a Once tween reaches its end (forward or reverse).
  SceneEvent onFinished;

  // The tween whose onFinished is running (null otherwise).
  static UITweener* Current();

  // Position in [0, 1] before easing.
  float TweenFactor() const { return static_cast<float>(factor_); }
  void SetTweenFactor(float f);
  // Plays towards the end (forward) or the start (reverse) from where it is; enables the tween.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Turns the direction around and plays.
  void Toggle();
  bool IsForward() const { return forward_; }
  // Back to the start of the current direction (factor 0 forward, 1 reverse), applied at once; the
  // delay counts again.
  void ResetToBeginning();
  // Applies the value for a factor in [0, 1] (eased and curved) without changing the tween's state.
  void Sample(float factor, bool finished);

  // One frame of the tween (the UI module calls it in the tween phase).
  void Tick();

 protected:
  // Applies the eased position (0 at `from`, 1 at `to`; may overshoot for curves that do).
  virtual void OnUpdate(float eased, bool finished) = 0;
  // For Begin: restarts from the current state with a new duration.
  void Restart(float newDuration);
  template <class T> static T* BeginOn(GameObject* go, float duration);

  void OnEnable() override;

 private:
  double Now() const;
  double factor_ = 0;
  bool forward_ = true;
  bool started_ = false;
  double startTime_ = 0;
};

template <class T>
T* UITweener::BeginOn(GameObject* go, float duration) {
  if (!go) return nullptr;
  T* comp = go->GetComponent<T>();
  if (!comp) comp = go->AddComponent<T>();
  comp->Restart(duration);
  return comp;
}

}  // namespace engine
