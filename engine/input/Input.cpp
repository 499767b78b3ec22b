/*
 * Forwards game code's static input calls to the current engine's input module, which is looked up
 * again on each call. Reads return the state that the module's last poll left. Injections only
 * fill the module's queues or schedules, so nothing readable changes until a later poll applies
 * them. Without a module, reads report an idle state and injections are dropped with a warning.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputModule.h"

namespace engine {
namespace {
// Touches() returns a reference, so the empty list must outlive the call; a local one would
// dangle.
const std::vector<Touch>& NoTouches() {
  static const std::vector<Touch> none;
  return none;
}

// Game code may run in an engine built without the input module (a test that disabled it);
// reading then gives "nothing pressed" and injecting is logged once per call site kind.
InputModule* ModuleFor(const char* what) {
  InputModule* m = Engine::Current().Input();
  if (!m) Log::Warningf("Input: {} without an input module (disabled in this engine)", what);
  return m;
}
}  // namespace

int Input::TouchCount() {
  InputModule* m = Engine::Current().Input();
  return m ? static_cast<int>(m->Touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
  const auto& t = Touches();
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Log::Errorf("Input.GetTouch({}): there are {} touches this frame", index, t.size());
    // A default Touch would read as finger 0 in phase Began, a real press, so both fields are
    // overwritten.
    Touch none;
    none.fingerId = -1;
    none.phase = TouchPhase::Canceled;
    return none;
  }
  return t[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() {
  InputModule* m = Engine::Current().Input();
  return m ? m->Touches() : NoTouches();
}

// The result points into the module's touch list; the next poll may erase or move entries, so
// don't keep it across frames.
const Touch* Input::FindTouch(int fingerId) {
  InputModule* m = Engine::Current().Input();
  return m ? m->FindTouch(fingerId) : nullptr;
}

Vector3 Input::MousePosition() {
  InputModule* m = Engine::Current().Input();
  return m ? Vector3(m->PointerPosition()) : Vector3{};
}

bool Input::GetMouseButton(int b) {
  InputModule* m = Engine::Current().Input();
  return m && m->MouseButton(b);
}
bool Input::GetMouseButtonDown(int b) {
  InputModule* m = Engine::Current().Input();
  return m && m->MouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
  InputModule* m = Engine::Current().Input();
  return m && m->MouseButtonUp(b);
}

bool Input::GetKey(KeyCode k) {
  InputModule* m = Engine::Current().Input();
  return m && m->Key(k);
}
bool Input::GetKeyDown(KeyCode k) {
  InputModule* m = Engine::Current().Input();
  return m && m->KeyDown(k);
}
bool Input::GetKeyUp(KeyCode k) {
  InputModule* m = Engine::Current().Input();
  return m && m->KeyUp(k);
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
  InputModule* m = ModuleFor("InjectTouch");
  if (!m) return;
  switch (phase) {
    case TouchPhase::Began: m->QueuePointer(fingerId, InputModule::PointerKind::Down, position); break;
    case TouchPhase::Moved: m->QueuePointer(fingerId, InputModule::PointerKind::Move, position); break;
    // Nothing to queue: the poll itself makes a touch Stationary when no event changes it.
    case TouchPhase::Stationary: break;
    case TouchPhase::Ended: m->QueuePointer(fingerId, InputModule::PointerKind::Up, position); break;
    case TouchPhase::Canceled: m->QueuePointer(fingerId, InputModule::PointerKind::Cancel, position); break;
  }
}

void Input::InjectTap(Vector2 position, int fingerId, int holdFrames) {
  InputModule* m = ModuleFor("InjectTap");
  if (!m) return;
  int64_t f = m->NextFrame();
  m->SchedulePointer(f, fingerId, InputModule::PointerKind::Down, position);
  // With the frame count at 10 and holdFrames 2, Down is due in frame 11 and Up in 13; a
  // holdFrames of 0 or less counts as 1.
  m->SchedulePointer(f + std::max(1, holdFrames), fingerId, InputModule::PointerKind::Up, position);
}

void Input::InjectKey(KeyCode key, bool down) {
  if (InputModule* m = ModuleFor("InjectKey")) m->QueueKey(key, down);
}

void Input::InjectKeyPress(KeyCode key) {
  InputModule* m = ModuleFor("InjectKeyPress");
  if (!m) return;
  int64_t f = m->NextFrame();
  m->ScheduleKey(f, key, true);
  m->ScheduleKey(f + 1, key, false);
}

void Input::InjectMouseMove(Vector2 position) {
  // The final true marks the mouse, which lets the pointer move while finger 0 is up;
  // ApplyPointers ignores such a move from a finger.
  if (InputModule* m = ModuleFor("InjectMouseMove")) m->QueuePointer(0, InputModule::PointerKind::Move, position, true);
}

void Input::InjectMouseButton(int button, bool down, Vector2 position) {
  if (InputModule* m = ModuleFor("InjectMouseButton")) m->QueueMouseButton(button, down, position);
}

}  // namespace engine
