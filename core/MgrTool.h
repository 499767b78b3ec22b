// The tool manager on the persistent root: timed work for components that keep no timer of their
// own (delayed actions on either clock, end-of-frame actions, random-interval timers) and its reset
// before every scene change. Press effects, input guards and web helpers live on it too.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class MgrTool : public engine::Behaviour {
  ENGINE_COMPONENT(MgrTool, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrTool>& t);

  struct IntervalTimer {
    engine::Ref<engine::GameObject> owner;
    std::function<void()> callback;
    std::function<void(float)> callbackWithInterval;
    float elapsed = 0;
    float interval = 0;
    float minimum = 0;
    float maximum = 0;
  };

  // ---- Timed actions ----
  // Runs `action` after `seconds` (real time when `realtime`); never inside this call. Dropped by ResetAll.
  void DelayCall(float seconds, std::function<void()> action, bool realtime = false);
  // The same delayed action, unstarted, for the caller to run on a component of its own.
  static engine::Routine DelayCallRoutine(float seconds, std::function<void()> action, bool realtime = false);
  // Runs `action` once the current frame has been drawn.
  void CallAtEndOfFrame(std::function<void()> action);
  void AddIntervalTimer(engine::GameObject* owner, std::function<void()> action, float minimum, float maximum);
  void AddIntervalTimer(engine::GameObject* owner, std::function<void(float)> action, float minimum, float maximum);
  // Drops every timer and timed routine of the manager; none of them runs its action later.
  void ResetAll();
  void TickTimers();
  const std::vector<IntervalTimer>& Timers() const { return timers_; }

  void Update() override;

  // ---- Press effects and input guards ----
  // Objects whose bounce is running now.
  std::vector<engine::Ref<engine::GameObject>> _ShakeLists;
  engine::Ref<engine::GameObject> lastPressed;
  double lastPressTime = -1000;

  // ---- Web and file helpers ----

 private:
  static engine::Routine EndOfFrameRoutine(std::function<void()> action);
  std::vector<IntervalTimer> timers_;
};

}  // namespace game
