/*
 * Runs coroutines in steps, driven by the frame phases. Starting one wraps its handle in a
 * RoutineState and resumes it at once; when it reaches a co_await, the awaitable's await_suspend
 * writes into that state what it waits for and in which frame. The phase methods later walk the
 * list, test those conditions and resume the routines that are ready. Stopped and finished entries
 * stay in the list until Compact runs at the end of ResumeFrame, so indices and RoutineState
 * pointers hold while routines start or stop others in mid-loop.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Waits end no earlier than the frame after they began, and with a little slack for float sums of 1/60.
constexpr double kSlack = 1e-7;

// The pointer is null until StartInternal sets it, which happens before the first resume, so the
// awaitables below can rely on it.
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
Engine& Eng() { return Engine::Current(); }
}  // namespace

bool RoutineHandle::IsRunning() const {
  Engine* e = Engine::CurrentOrNull();
  return id != 0 && e && e->Routines().IsRunning(id);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  auto& s = StateOf(h);
  s.wait = WaitKind::Seconds;
  s.due = Eng().Time().time + seconds;
  // WaitForSeconds(0) begun in frame 10 is due at once, but this frame number holds it back until
  // frame 11.
  s.frame = Eng().FrameCount();
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  auto& s = StateOf(h);
  s.wait = WaitKind::Realtime;
  s.due = Eng().Time().unscaledTime + seconds;
  s.frame = Eng().FrameCount();
}
void NextFrame::await_suspend(Routine::Handle h) const {
  auto& s = StateOf(h);
  s.wait = WaitKind::NextFrame;
  s.frame = Eng().FrameCount();
}
void WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
  auto& s = StateOf(h);
  s.wait = WaitKind::FixedStep;
  s.frame = Eng().FrameCount();
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
  auto& s = StateOf(h);
  s.wait = WaitKind::EndOfFrame;
  s.frame = Eng().FrameCount();
}
void WaitUntil::await_suspend(Routine::Handle h) {
  auto& s = StateOf(h);
  s.wait = WaitKind::Until;
  s.until = std::move(pred);
  s.frame = Eng().FrameCount();
}
void WaitWhile::await_suspend(Routine::Handle h) {
  auto& s = StateOf(h);
  s.wait = WaitKind::Until;
  auto p = std::move(pred);
  // Stored as the negated condition, so that the scheduler handles both kinds of wait as Until.
  s.until = [p] { return !p(); };
  s.frame = Eng().FrameCount();
}
void WaitFor::await_suspend(Routine::Handle h) {
  auto& s = StateOf(h);
  s.wait = WaitKind::Async;
  s.op = std::move(op);
  s.frame = Eng().FrameCount();
}
void WaitForRoutine::await_suspend(Routine::Handle h) const {
  auto& s = StateOf(h);
  s.wait = WaitKind::Routine;
  s.waitingFor = routine.id;
  s.frame = Eng().FrameCount();
}

// The child runs to its first wait inside StartInternal, while the parent's wait is still None. If
// the child ends there, Finish sees no waiting parent and leaves it alone, and returning false
// lets the parent continue from here. Without that check in Finish the parent would be resumed
// from two places.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  auto& ps = StateOf(parent);
  auto& sched = Eng().Routines();
  Component* owner = ps.owner.Get();
  uint64_t id = sched.StartInternal(owner, child.Release(), ps.id);
  if (!sched.IsRunning(id)) return false;  // finished synchronously: carry on at once
  ps.wait = WaitKind::Routine;
  ps.waitingFor = id;
  ps.frame = Eng().FrameCount();
  return true;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  // A RoutineState does not destroy its coroutine frame by itself, so this must happen before the
  // states are dropped or the frames would leak.
  for (auto& s : routines_)
    if (s->handle) { s->handle.destroy(); s->handle = {}; }
  routines_.clear();
}

// On the early returns r still owns the coroutine frame and destroys it; Release hands it to the
// scheduler. An id comes back even when the routine has already ended in its first run, and the
// handle then tests as not running.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine r) {
  if (!r.Valid()) return {};
  if (!owner) {
    Log::Error("Cannot start a routine without an owner");
    return {};
  }
  if (!owner->GetGameObject() || !owner->GetGameObject()->ActiveInHierarchy()) {
    Log::Errorf("Routine couldn't be started because the object '{}' is inactive", owner->Name());
    return {};
  }
  uint64_t id = StartInternal(owner, r.Release(), 0);
  return RoutineHandle{id};
}

uint64_t RoutineScheduler::StartInternal(Component* owner, Routine::Handle h, uint64_t parent) {
  auto st = std::make_unique<RoutineState>();
  RoutineState* s = st.get();
  s->id = nextId_++;
  s->handle = h;
  s->owner = owner;
  s->ownerObject = owner ? owner->GetGameObject() : nullptr;
  s->parent = parent;
  h.promise().state = s;
  // The state must be listed and linked to the promise before Resume, because the first run writes
  // its wait there and may look itself up by id.
  routines_.push_back(std::move(st));
  Resume(s);
  return s->id;
}

bool RoutineScheduler::OwnerGone(const RoutineState* s) const {
  GameObject* go = s->ownerObject.Get();
  return !s->owner || !go || !go->ActiveInHierarchy();
}

void RoutineScheduler::Resume(RoutineState* s) {
  if (s->finished || !s->handle) return;
  // The old wait is cleared first, since the coroutine records its next one while it runs.
  s->wait = WaitKind::None;
  s->until = nullptr;
  s->op.reset();
  s->running = true;
  ++depth_;
  s->handle.resume();
  --depth_;
  s->running = false;
  if (s->finished) {
    // Stopped while it ran: the frame is ours to drop now that it has suspended.
    if (s->handle) { s->handle.destroy(); s->handle = {}; }
    return;
  }
  if (s->handle.done()) Finish(s);
}

void RoutineScheduler::Finish(RoutineState* s) {
  if (auto err = s->handle.promise().error) {
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& ex) {
      Log::Errorf("Routine on '{}' failed: {}", s->ownerObject ? s->ownerObject->Name() : std::string("?"), ex.what());
    } catch (...) {
      Log::Errorf("Routine on '{}' failed with an unknown error", s->ownerObject ? s->ownerObject->Name() : std::string("?"));
    }
  }
  s->handle.destroy();
  s->handle = {};
  s->finished = true;
  uint64_t parent = s->parent;
  uint64_t me = s->id;
  // A parent waiting for this child goes on at once, in the same phase.
  if (parent) {
    RoutineState* p = Find(parent);
    if (p && !p->finished && p->wait == WaitKind::Routine && p->waitingFor == me && !OwnerGone(p)) Resume(p);
  }
}

// A routine stopped by itself or by something it calls is still executing, and its frame must not
// be destroyed under it. It is then just marked finished, and Resume drops the frame once control
// comes back.
void RoutineScheduler::Kill(RoutineState* s) {
  if (s->finished) return;
  s->finished = true;
  if (!s->running && s->handle) {
    s->handle.destroy();
    s->handle = {};
  }
}

void RoutineScheduler::Stop(RoutineHandle h) {
  if (RoutineState* s = Find(h.id)) Kill(s);
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineState* s = routines_[i].get();
    if (!s->finished && s->owner.Identity() == owner) Kill(s);
  }
}

void RoutineScheduler::StopInactive() {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineState* s = routines_[i].get();
    if (!s->finished && OwnerGone(s)) Kill(s);
  }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
  RoutineState* s = Find(id);
  return s && !s->finished;
}

size_t RoutineScheduler::RunningCount() const {
  size_t n = 0;
  for (auto& s : routines_) n += !s->finished;
  return n;
}

size_t RoutineScheduler::RunningCount(const Component* owner) const {
  size_t n = 0;
  for (auto& s : routines_) n += !s->finished && s->owner.Identity() == owner && s->owner;
  return n;
}

RoutineState* RoutineScheduler::Find(uint64_t id) const {
  if (id == 0) return nullptr;
  // Ids grow with the list, so a binary search finds them.
  auto it = std::lower_bound(routines_.begin(), routines_.end(), id, [](const std::unique_ptr<RoutineState>& s, uint64_t v) { return s->id < v; });
  return it != routines_.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineScheduler::ResumeFixedStep() {
  // The count is taken up front, so routines started during the pass are not visited in it.
  // Growing the vector moves the unique_ptrs, not the states they point to.
  size_t n = routines_.size();
  int64_t frame = Eng().FrameCount();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->finished || s->wait != WaitKind::FixedStep) continue;
    if (OwnerGone(s)) { Kill(s); continue; }
    (void)frame;
    Resume(s);
  }
}

void RoutineScheduler::ResumeFrame() {
  auto& t = Eng().Time();
  int64_t frame = Eng().FrameCount();
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->finished) continue;
    if (OwnerGone(s)) { Kill(s); continue; }
    if (s->frame >= frame) continue;
    bool ready = false;
    switch (s->wait) {
      // A wait of 0.05 begun at 1.0 is due at 1.05. If the frame times add up to 1.04999999, the
      // slack still ends it in that frame.
      case WaitKind::Seconds: ready = t.time + kSlack >= s->due; break;
      case WaitKind::Realtime: ready = t.unscaledTime + kSlack >= s->due; break;
      case WaitKind::NextFrame: ready = true; break;
      case WaitKind::Until: {
        bool ok = false;
        try {
          ok = !s->until || s->until();
        } catch (const std::exception& ex) {
          Log::Errorf("Routine wait condition failed: {}", ex.what());
          Kill(s);
          continue;
        }
        ready = ok;
        break;
      }
      case WaitKind::Async: ready = !s->op || s->op->IsDone(); break;
      // Finish wakes a parent directly. This poll serves WaitForRoutine, which sets no parent id,
      // and children that were killed, since Kill wakes nobody.
      case WaitKind::Routine: ready = !IsRunning(s->waitingFor); break;
      // FixedStep and EndOfFrame waits land here and stay unready; their own phases resume them.
      default: break;
    }
    if (ready) Resume(s);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->finished || s->wait != WaitKind::EndOfFrame) continue;
    if (OwnerGone(s)) { Kill(s); continue; }
    Resume(s);
  }
}

// Does nothing inside a resume, when callers further up still use RoutineState pointers. erase_if
// keeps the order, which the binary search in Find needs.
void RoutineScheduler::Compact() {
  if (depth_ > 0) return;
  std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) { return s->finished && !s->running && !s->handle; });
}

}  // namespace engine
