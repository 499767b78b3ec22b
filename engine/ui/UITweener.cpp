/*
 * Advances a position factor_ between 0 and 1 each frame and hands its shaped value to the derived
 * class through OnUpdate. Tick moves the factor by frame time, applies the style at the ends and
 * calls Sample, which runs Ease and then the animation curve. Play, Toggle, Restart and
 * ResetToBeginning only set up the state that later ticks continue from. Clearing started_ makes
 * the next Tick count the delay anew.
 */
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UITweener)

namespace {
UITweener* g_current = nullptr;

// n is d squared, so the arcs join at height 1: at t = 2 / d the second one gives 0.25 + 0.75. The
// added constants are the low points of the bounces.
float Bounce(float t) {
  // Four falling parabolas of shrinking height (the classic bounce ease).
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Ease(UITweenMethod m, float v, bool steeper) {
  const float pi = Mathf::PI;
  switch (m) {
    case UITweenMethod::EaseIn:
      v = 1 - std::cos(v * pi * 0.5f);
      return steeper ? v * v : v;
    case UITweenMethod::EaseOut:
      v = std::sin(v * pi * 0.5f);
      if (steeper) { v = 1 - v; v = 1 - v * v; }
      return v;
    case UITweenMethod::EaseInOut:
      v = 0.5f - 0.5f * std::cos(v * pi);
      // Steeper pushes values away from the middle: 0.25 becomes 0.125, 0.75 becomes 0.875, and
      // 0.5 stays.
      if (steeper) {
        float s = v * 2 - 1;
        float sign = s < 0 ? -1.0f : 1.0f;
        float r = 1 - std::fabs(s);
        v = sign * (1 - r * r) * 0.5f + 0.5f;
      }
      return v;
    // BounceOut mirrored in time and value. The bounces ignore steeper.
    case UITweenMethod::BounceIn: return 1 - Bounce(1 - v);
    case UITweenMethod::BounceOut: return Bounce(v);
    case UITweenMethod::Linear:
    default: return v;
  }
}
}  // namespace

void UITweener::Reflect(TypeBuilder<UITweener>& t) {
  t.Field("method", &UITweener::method)
      .Field("style", &UITweener::style)
      .Field("animationCurve", &UITweener::animationCurve)
      .Field("ignoreTimeScale", &UITweener::ignoreTimeScale)
      .Field("delay", &UITweener::delay)
      .Field("duration", &UITweener::duration)
      .Field("steeperCurves", &UITweener::steeperCurves)
      .Field("tweenGroup", &UITweener::tweenGroup)
      .Field("onFinished", &UITweener::onFinished)
      .Method("PlayForward", &UITweener::PlayForward)
      .Method("PlayReverse", &UITweener::PlayReverse)
      .Method("Toggle", &UITweener::Toggle)
      .Method("ResetToBeginning", &UITweener::ResetToBeginning);
}

UITweener::UITweener() : animationCurve(AnimationCurve::Linear(0, 0, 1, 1)) {}

UITweener* UITweener::Current() { return g_current; }

// Must use the same clock as the frame time chosen in Tick, or the delay and the motion would run
// at different speeds.
double UITweener::Now() const {
  Engine& e = Engine::Current();
  return ignoreTimeScale ? e.Time().unscaledTime : e.Time().time;
}

void UITweener::OnEnable() {
  Behaviour::OnEnable();
  // An enabled tween waits its delay from the frame it next ticks in.
  started_ = false;
}

void UITweener::SetTweenFactor(float f) {
  factor_ = Mathf::Clamp01(f);
  Sample(static_cast<float>(factor_), false);
}

// Leaves factor_ alone. A tween already at 1 that is played forward finishes again at its first
// tick after the delay; ResetToBeginning replays it.
void UITweener::Play(bool forward) {
  forward_ = forward;
  SetEnabled(true);
}

void UITweener::Toggle() { Play(!forward_); }

void UITweener::ResetToBeginning() {
  started_ = false;
  factor_ = forward_ ? 0 : 1;
  Sample(static_cast<float>(factor_), false);
}

// Clears what an earlier use of a shared component left in style, curve, direction and position.
// The easing method, delay and onFinished listeners stay.
void UITweener::Restart(float newDuration) {
  duration = newDuration;
  factor_ = 0;
  forward_ = true;
  started_ = false;
  style = UITweenStyle::Once;
  animationCurve = AnimationCurve::Linear(0, 0, 1, 1);
  SetEnabled(true);
}

void UITweener::Sample(float factor, bool finished) {
  float v = Ease(method, Mathf::Clamp01(factor), steeperCurves);
  // A curve without keys is skipped, leaving the eased value.
  if (animationCurve.Length() > 0) v = animationCurve.Evaluate(v);
  OnUpdate(v, finished);
}

void UITweener::Tick() {
  Engine& e = Engine::Current();
  double now = Now();
  if (!started_) {
    started_ = true;
    startTime_ = now + delay;
  }
  if (now < startTime_ - 1e-9) return;
  // A whole frame's time from the first frame on, so a tween begun in an update has moved by one
  // frame when that frame is drawn.
  double dt = ignoreTimeScale ? e.Time().unscaledDeltaTime : e.Time().deltaTime;
  if (duration <= 0) factor_ = forward_ ? 1 : 0;
  else factor_ += (forward_ ? 1 : -1) * dt / duration;
  // Sums of frame times miss 1.0 by a rounding error; a millionth of slack ends on the right frame.
  const double eps = 1e-6;
  if (style == UITweenStyle::Loop) {
    // Keeps the overshoot so that loops do not drift: 1.05 continues at 0.05, and in reverse -0.1
    // continues at 0.9.
    if (factor_ >= 1 - eps) factor_ = std::max(0.0, factor_ - std::floor(factor_ + eps));
    else if (factor_ < 0) factor_ += 1 - std::floor(factor_ + 1);
  } else if (style == UITweenStyle::PingPong) {
    // The overshoot is reflected: 1.1 becomes 0.9 on the way back. The clamp covers a frame longer
    // than a whole pass.
    if (factor_ >= 1 - eps) { factor_ = std::clamp(2 - factor_, 0.0, 1.0); forward_ = false; }
    else if (factor_ <= eps && !forward_) { factor_ = std::clamp(-factor_, 0.0, 1.0); forward_ = true; }
  }
  bool done = style == UITweenStyle::Once && (forward_ ? factor_ >= 1 - eps : factor_ <= eps);
  if (!done) {
    Sample(static_cast<float>(factor_), false);
    return;
  }
  // Lands exactly on the end, so the last value applied carries no rounding error.
  factor_ = forward_ ? 1 : 0;
  Sample(static_cast<float>(factor_), true);
  // Disabled before the listeners run, so one that plays this tween again leaves it enabled.
  SetEnabled(false);
  // Saved and restored so that a nested finish gives Current() back to the outer tween.
  UITweener* prev = g_current;
  g_current = this;
  onFinished.Invoke();
  g_current = prev;
}

}  // namespace engine
