#include "core/MgrTool.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

using engine::Routine;

void MgrTool::Reflect(engine::TypeBuilder<MgrTool>&) {}

void MgrTool::DelayCall(float seconds, std::function<void()> action, bool realtime) {
  StartRoutine(DelayCallRoutine(seconds, std::move(action), realtime));
}

Routine MgrTool::DelayCallRoutine(float seconds, std::function<void()> action, bool realtime) {
  // The wait is always taken, so the action never runs inside the scheduling call.
  if (realtime) co_await engine::WaitForSecondsRealtime(seconds);
  else co_await engine::WaitForSeconds(seconds);
  if (action) action();
}

void MgrTool::CallAtEndOfFrame(std::function<void()> action) { StartRoutine(EndOfFrameRoutine(std::move(action))); }

Routine MgrTool::EndOfFrameRoutine(std::function<void()> action) {
  co_await engine::WaitForEndOfFrame();
  if (action) action();
}

void MgrTool::AddIntervalTimer(engine::GameObject* owner, std::function<void()> action, float minimum, float maximum) {
  IntervalTimer t;
  t.callback = std::move(action);
  AddTimer(std::move(t), owner, minimum, maximum);
}

void MgrTool::AddIntervalTimer(engine::GameObject* owner, std::function<void(float)> action, float minimum, float maximum) {
  IntervalTimer t;
  t.callbackWithInterval = std::move(action);
  AddTimer(std::move(t), owner, minimum, maximum);
}

void MgrTool::AddTimer(IntervalTimer t, engine::GameObject* owner, float minimum, float maximum) {
  t.owner = owner;
  t.minimum = minimum;
  t.maximum = maximum;
  t.interval = engine::Random::Range(minimum, maximum);
  timers_.push_back(std::move(t));
}

void MgrTool::TickTimers() {
  for (size_t i = 0; i < timers_.size();) {
    IntervalTimer& t = timers_[i];
    if (!t.owner) {
      timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (t.elapsed > t.interval) {
      float elapsedInterval = t.interval;
      // Copies: a callback may add timers (moving the list) or reset the manager.
      auto cb = t.callback;
      auto cbi = t.callbackWithInterval;
      if (cb) cb();
      if (cbi) cbi(elapsedInterval);
      if (i >= timers_.size()) break;
      IntervalTimer& again = timers_[i];
      again.interval = engine::Random::Range(again.minimum, again.maximum);
      again.elapsed = 0;  // the overshoot is dropped
    } else {
      // The uncapped real duration: after a hitch the timer is as late as the wall clock says.
      t.elapsed += static_cast<float>(engine::Time::RealDeltaTime());
    }
    ++i;
  }
}

void MgrTool::Update() { TickTimers(); }

void MgrTool::ResetAll() {
  _ShakeLists.clear();
  timers_.clear();
  // Pending delayed actions, end-of-frame actions, bounces, input-block restores and web requests.
  StopAllRoutines();
}

ENGINE_REGISTER_COMPONENT(MgrTool)

}  // namespace game
