/*
 * Moves the listed tweens forward once per tween phase, turning clock differences into passes and
 * eased progress. UpdateTweens steps a copy of the list through Advance, and both a natural end
 * and a kill go through Finish. Ending only sets the finished flag; the entry is erased in a sweep
 * after the loop, so callbacks can safely change the list.
 */
#include "engine/anim/TweenModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_MODULE(TweenModule, 400)

namespace {
bool Alive(const TweenState& s) {
  if (s.hasTarget && !s.target) return false;
  if (s.alive && !s.alive()) return false;
  return true;
}

float Progress(const TweenState& s, float t) {
  if (s.curve) return s.curve->Evaluate(t);
  return Easing::Evaluate(s.ease, t);
}
}  // namespace


double TweenModule::Now(bool realtime) const { return realtime ? engine_.Time().unscaledTime : engine_.Time().time; }

TweenHandle TweenModule::Add(std::shared_ptr<TweenState> s) {
  s->lastClock = Now(s->realtime);
  tweens_.push_back(s);
  return TweenHandle(s);
}

void TweenModule::Finish(TweenState& s, bool complete) {
  if (s.finished) return;
  // Set before any callback, so one that kills this same tween returns at the check above and
  // nothing completes twice.
  s.finished = true;
  if (!complete || !Alive(s)) return;
  // Completed during its delay: the start value must still be read, because apply uses it.
  if (!s.started) {
    s.started = true;
    if (s.begin) s.begin();
  }
  // The end of the last pass: a yoyo with an even number of passes ends where it began.
  bool back = s.loopType == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0;
  if (s.apply) s.apply(Progress(s, back ? 0.0f : 1.0f));
  if (s.orient) s.orient(back ? 0.0f : 1.0f);
  if (s.onUpdate) s.onUpdate();
  // Checked again, since the steps above may have destroyed the target.
  if (s.onComplete && Alive(s)) s.onComplete();
}

void TweenModule::Advance(TweenState& s) {
  double now = Now(s.realtime);
  double dt = std::max(0.0, now - s.lastClock);
  // Stamped before the pause check, so paused time is never counted.
  s.lastClock = now;
  if (s.finished || s.paused) return;
  if (!Alive(s)) {
    s.finished = true;  // quietly: the target is gone
    return;
  }
  if (!s.started) {
    s.delayElapsed += dt;
    if (s.delayElapsed + 1e-9 < s.delay) return;
    // The part of the step beyond the delay counts as running time: a delay of 0.5 after two steps
    // of 0.3 leaves 0.1.
    dt = s.delayElapsed - s.delay;
    s.started = true;
    if (s.begin) s.begin();
  }
  s.elapsed += dt;
  bool done = false;
  double t;
  int pass = 0;
  if (s.duration <= 0) {
    // With endless loops a zero-length tween stays at its end value until killed.
    done = s.loops >= 0;
    t = 1;
  } else {
    double total = s.loops < 0 ? INFINITY : static_cast<double>(s.duration) * s.loops;
    // Sums of frame times miss exact ends by rounding; a microsecond counts as there.
    if (s.elapsed + 1e-6 >= total) {
      done = true;
      t = 1;
      pass = s.loops - 1;
    } else {
      // Duration 2 and 5 seconds run give pass 2 and t = 0.5.
      pass = static_cast<int>(std::floor((s.elapsed + 1e-9) / s.duration));
      t = (s.elapsed - pass * static_cast<double>(s.duration)) / s.duration;
    }
  }
  float local = static_cast<float>(std::clamp(t, 0.0, 1.0));
  if (s.loopType == LoopType::Yoyo && pass % 2 == 1) local = 1.0f - local;
  if (done) {
    Finish(s, true);
    return;
  }
  if (s.apply) s.apply(Progress(s, local));
  if (s.orient) s.orient(local);
  if (s.onUpdate) s.onUpdate();
}

void TweenModule::UpdateTweens(Engine&) {
  // Over a snapshot: callbacks may start or kill tweens.
  auto snapshot = tweens_;
  // Tweens added by callbacks are not in the copy and first move in the next phase.
  for (auto& s : snapshot) Advance(*s);
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->finished; });
}

int TweenModule::KillAll(bool complete) {
  auto snapshot = tweens_;
  int n = 0;
  for (auto& s : snapshot)
    if (!s->finished) {
      Finish(*s, complete);
      ++n;
    }
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->finished; });
  return n;
}

int TweenModule::Kill(const void* key, bool complete) {
  // Tweens without an owner have a null key; a null argument would otherwise match them all.
  if (!key) return 0;
  auto snapshot = tweens_;
  int n = 0;
  for (auto& s : snapshot)
    if (!s->finished && s->key == key) {
      Finish(*s, complete);
      ++n;
    }
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->finished; });
  return n;
}

bool TweenModule::IsTweening(const void* key) const {
  // A dead target is only noticed in Advance, so liveness is tested here too.
  for (auto& s : tweens_)
    if (!s->finished && s->key == key && Alive(*s)) return true;
  return false;
}

int TweenModule::ActiveCount() const {
  int n = 0;
  for (auto& s : tweens_) n += !s->finished;
  return n;
}

}  // namespace engine
