// Routines: C++20 coroutines run by the engine on a component, resumed in the frame phases.
//
//   Routine Blink() { co_await WaitForSeconds(0.5f); ...; co_await NextFrame(); }
//   StartRoutine(Blink());
//
// A routine runs synchronously up to its first wait. It stops when its owner's object is deactivated
// or destroyed (not when the component is only disabled), or by StopRoutine/StopAllRoutines.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
struct RoutineState;

// Something a routine can wait for: an HTTP request, an archive load, a scene load.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
  virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Reset(); h_ = o.h_; o.h_ = {}; }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Reset(); }
  bool Valid() const { return static_cast<bool>(h_); }
  Handle Release() { Handle h = h_; h_ = {}; return h; }

  // co_await SomeRoutine(): runs it as a child on the same owner and waits until it ends.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  void Reset() { if (h_) { h_.destroy(); h_ = {}; } }
  Handle h_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.Valid(); }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Identifies a started routine. Stays valid (and tests not running) after the routine ends.
struct RoutineHandle {
  uint64_t id = 0;
  bool IsRunning() const;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, Seconds, Realtime, NextFrame, FixedStep, EndOfFrame, Until, Async, Routine };

// Internal bookkeeping of one running routine (owned by the scheduler).
struct RoutineState {
  uint64_t id = 0;
  Routine::Handle handle;
  Ref<Component> owner;
  Ref<GameObject> ownerObject;
  WaitKind wait = WaitKind::None;
  double due = 0;
  int64_t frame = 0;  // frame in which the wait began; waits never end in that frame
  std::function<bool()> until;
  std::shared_ptr<AsyncOperation> op;
  uint64_t waitingFor = 0;  // id of the routine this one waits for
  uint64_t parent = 0;      // id of the routine waiting for this one (child routines)
  bool running = false;
  bool finished = false;
};

// Awaitables. Each may only be awaited inside a Routine.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
struct WaitForSeconds : WaitBase {
  explicit WaitForSeconds(double s) : seconds(s) {}
  double seconds;
  void await_suspend(Routine::Handle h) const;
};
struct WaitForSecondsRealtime : WaitBase {
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  double seconds;
  void await_suspend(Routine::Handle h) const;
};
struct NextFrame : WaitBase { void await_suspend(Routine::Handle h) const; };
struct WaitForFixedUpdate : WaitBase { void await_suspend(Routine::Handle h) const; };
struct WaitForEndOfFrame : WaitBase { void await_suspend(Routine::Handle h) const; };
struct WaitUntil : WaitBase {
  explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  void await_suspend(Routine::Handle h);
};
struct WaitWhile : WaitBase {
  explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  void await_suspend(Routine::Handle h);
};
struct WaitFor : WaitBase {
  explicit WaitFor(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
  std::shared_ptr<AsyncOperation> op;
  bool await_ready() const noexcept { return !op || op->IsDone(); }
  void await_suspend(Routine::Handle h);
};
struct WaitForRoutine : WaitBase {
  explicit WaitForRoutine(RoutineHandle r) : routine(r) {}
  RoutineHandle routine;
  bool await_ready() const noexcept { return !routine.IsRunning(); }
  void await_suspend(Routine::Handle h) const;
};

// Runs routines in the frame phases. One per engine.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Starts r on owner and runs it up to its first wait. Logs and runs nothing when the owner
  // is missing or its object is inactive.
  RoutineHandle Start(Component* owner, Routine r);
  void Stop(RoutineHandle h);
  void StopAll(const Component* owner);
  // Stops routines whose owner died or whose owner's object is no longer active in the hierarchy.
  void StopInactive();
  bool IsRunning(uint64_t id) const;
  size_t RunningCount() const;
  size_t RunningCount(const Component* owner) const;

  // Frame phases.
  void ResumeFixedStep();
  void ResumeFrame();
  void ResumeEndOfFrame();
  // Drops everything without resuming (engine shutdown).
  void Clear();

  RoutineState* Find(uint64_t id) const;

 private:
  friend struct Routine::ChildAwaiter;
  uint64_t StartInternal(Component* owner, Routine::Handle h, uint64_t parent);
  void Resume(RoutineState* s);
  void Finish(RoutineState* s);
  void Kill(RoutineState* s);
  void Compact();
  bool OwnerGone(const RoutineState* s) const;

  std::vector<std::unique_ptr<RoutineState>> routines_;
  uint64_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
