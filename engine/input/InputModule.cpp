/*
 * Turns pointer, key and mouse button events into one fixed input state per frame. Events from
 * SDL, injections and the tap settings end up in the same three queues, either directly or through
 * lists that wait for a frame number. Poll clears what lasts a single frame, moves due events into
 * the queues, drains SDL and then applies the queues to the state that the readers return. A press
 * or release that would be the second for a finger, key or button in one frame stays queued for
 * the next poll. DispatchInput passes on the resulting touches, so it relies on Poll having run.
 */
#include "engine/input/InputModule.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/FingerGestures.h"

namespace engine {

ENGINE_REGISTER_MODULE(InputModule, 200)

namespace {
bool Ended(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// FRAME:X:Y with an optional :HOLD (frames the finger stays down, at least 1; 2 by default).
bool ParseTap(const std::string& text, int64_t& frame, float& x, float& y, int64_t& hold) {
  auto a = text.find(':');
  // A missing first colon passes npos on to b, so the single test below catches either colon
  // missing.
  auto b = a == std::string::npos ? a : text.find(':', a + 1);
  if (b == std::string::npos) return false;
  auto c = text.find(':', b + 1);
  // Succeeds only if the number uses up the whole piece, so "10px", an empty piece or a fifth
  // field (left inside the hold text) refuses the tap.
  auto num = [](std::string_view s, auto& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  };
  std::string_view v(text);
  hold = 2;
  if (c != std::string::npos && (!num(v.substr(c + 1), hold) || hold < 1)) return false;
  // For "30:100:200:5" the colons are at 2, 6 and 10, giving frame 30, x 100, y 200 and hold 5.
  // Without a third colon, y takes the rest of the text.
  return num(v.substr(0, a), frame) && num(v.substr(a + 1, b - a - 1), x) &&
         num(v.substr(b + 1, c == std::string::npos ? c : c - b - 1), y);
}
}  // namespace

InputModule::InputModule(Engine& e) : engine_(e) {
  // Starts at the screen centre, so the pointer has an on-screen position before any event
  // arrives.
  pointer_ = {e.ScreenWidth() * 0.5f, e.ScreenHeight() * 0.5f};
  ReadSettings(e);
}

InputModule::~InputModule() = default;

InputModule* InputModule::Get() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetModule<InputModule>() : nullptr;
}

void InputModule::ReadSettings(Engine& e) {
  for (auto& [key, value] : e.Options().settings) {
    // A prefix test: rfind with position 0 can only match at the start of the key.
    if (key.rfind("tap.", 0) != 0) continue;
    int64_t frame = 0;
    float x = 0, y = 0;
    int64_t hold = 2;
    if (!ParseTap(value, frame, x, y, hold) || frame < 1) {
      Log::Errorf("Input: setting {} = \"{}\" is not FRAME:X:Y[:HOLD] (pixels from the bottom-left, frames from 1); no tap", key, value);
      continue;
    }
    SchedulePointer(frame, 0, PointerKind::Down, {x, y});
    // "10:50:60:3" presses in frame 10 and lifts in frame 13. Both events use finger 0, so a tap
    // whose Down comes due while an earlier one is still held starts no new touch.
    SchedulePointer(frame + hold, 0, PointerKind::Up, {x, y});
  }
}

int64_t InputModule::NextFrame() const { return engine_.FrameCount() + 1; }

void InputModule::QueuePointer(int fingerId, PointerKind kind, Vector2 position, bool mouse) {
  pointerQueue_.push_back({fingerId, kind, position, mouse});
}

void InputModule::SchedulePointer(int64_t frame, int fingerId, PointerKind kind, Vector2 position, bool mouse) {
  scheduledPointers_.push_back({frame, {fingerId, kind, position, mouse}});
}

void InputModule::QueueKey(KeyCode k, bool down) {
  // Index() of a queued key is used unchecked in ApplyKeys, so None and Count must be stopped here
  // and in ScheduleKey.
  if (Valid(k)) keyQueue_.push_back({k, down});
}

void InputModule::ScheduleKey(int64_t frame, KeyCode k, bool down) {
  if (Valid(k)) scheduledKeys_.push_back({frame, {k, down}});
}

void InputModule::QueueMouseButton(int button, bool down, Vector2 position) {
  if (button == 0) {
    QueuePointer(0, down ? PointerKind::Down : PointerKind::Up, position, true);
  } else if (button == 1 || button == 2) {
    // The left button carries its position in its own touch event; these buttons have no touch, so
    // a mouse move brings the pointer to the click.
    QueuePointer(0, PointerKind::Move, position, true);
    buttonQueue_.push_back({button, down});
  } else {
    Log::Warningf("Input: mouse button {} does not exist (0 left, 1 right, 2 middle)", button);
  }
}

const Touch* InputModule::FindTouch(int fingerId) const {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool InputModule::MouseButton(int b) const {
  if (b == 0) {
    const Touch* t = FindTouch(0);
    // Button 0 has no flags of its own: an ended touch stays listed for one frame, and there it
    // must count as up, not held.
    return t && !Ended(t->phase);
  }
  return b > 0 && b < 3 && buttonHeld_[b];
}

bool InputModule::MouseButtonDown(int b) const {
  if (b == 0) {
    const Touch* t = FindTouch(0);
    return t && t->phase == TouchPhase::Began;
  }
  return b > 0 && b < 3 && buttonDown_[b];
}

bool InputModule::MouseButtonUp(int b) const {
  if (b == 0) {
    const Touch* t = FindTouch(0);
    return t && Ended(t->phase);
  }
  return b > 0 && b < 3 && buttonUp_[b];
}

// Poll: the previous frame's ended touches go, every touch starts the frame stationary, then the
// queued events are applied in arrival order.
void InputModule::Poll(Engine& e) {
  // Must come before the reset below, which would otherwise turn ended touches into Stationary
  // ones that never go away.
  std::erase_if(touches_, [](const Touch& t) { return Ended(t.phase); });
  for (auto& t : touches_) {
    t.deltaPosition = {};
    t.phase = TouchPhase::Stationary;
  }
  // Only the edge flags are cleared; held_ and buttonHeld_ carry over until a release is applied.
  down_.fill(false);
  up_.fill(false);
  buttonDown_.fill(false);
  buttonUp_.fill(false);

  int64_t frame = e.FrameCount();
  // Scheduled injections join the queue in scheduling order once their frame has come.
  for (auto it = scheduledPointers_.begin(); it != scheduledPointers_.end();) {
    // Comparing with <= makes an event scheduled for a frame already past fire in this poll
    // instead of waiting forever. erase returns the next element, so only the other branch
    // advances.
    if (it->frame <= frame) { pointerQueue_.push_back(it->event); it = scheduledPointers_.erase(it); }
    else ++it;
  }
  for (auto it = scheduledKeys_.begin(); it != scheduledKeys_.end();) {
    if (it->frame <= frame) { keyQueue_.push_back(it->event); it = scheduledKeys_.erase(it); }
    else ++it;
  }
  // Platform events are read before the queues are applied, so they count in this same frame,
  // behind injected events already waiting.
  ReadPlatformEvents(e);
  ApplyPointers();
  ApplyKeys();
  ApplyButtons();
}

void InputModule::ApplyPointers() {
  // A finger that began or ended this frame takes no further event until the next frame, so a
  // quick tap still shows a Began frame and an Ended frame.
  std::set<int> settled;
  std::vector<PointerEvent> later;
  for (auto& ev : pointerQueue_) {
    // Once a finger is settled, all its later events wait, including moves, which keeps their
    // order. Down, Up, Down in one poll gives Began, then Ended, then Began over three frames.
    if (settled.count(ev.fingerId)) {
      later.push_back(ev);
      continue;
    }
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == ev.fingerId; });
    Touch* t = it == touches_.end() ? nullptr : &*it;
    switch (ev.kind) {
      case PointerKind::Down:
        if (t) break;  // already down: a repeated down changes nothing
        // Sets both position and start position. Since the finger is now settled, no move can
        // alter them or the zero delta during the Began frame.
        touches_.push_back(Touch{ev.fingerId, ev.position, ev.position, {}, TouchPhase::Began, ev.mouse});
        settled.insert(ev.fingerId);
        break;
      case PointerKind::Move:
        if (!t) break;
        if (ev.position != t->position) {
          // Several moves in one frame add up: from x 10 to 15 to 25 gives a delta of 15. A move
          // to the same position leaves the touch Stationary.
          t->deltaPosition += ev.position - t->position;
          t->position = ev.position;
          t->phase = TouchPhase::Moved;
        }
        break;
      case PointerKind::Up:
      case PointerKind::Cancel:
        if (!t) break;
        // The release may come at a new position, so its last step still counts in the delta of
        // the Ended frame.
        t->deltaPosition += ev.position - t->position;
        t->position = ev.position;
        t->phase = ev.kind == PointerKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        settled.insert(ev.fingerId);
        break;
    }
    // Deferred events skip this line and the pointer update below, so they take effect only in the
    // poll that applies them.
    mouseSeen_ = mouseSeen_ || ev.mouse;
    // Finger 0 and the hovering mouse are the primary pointer.
    if (ev.fingerId == 0 && (t || ev.kind == PointerKind::Down || ev.mouse)) pointer_ = ev.position;
  }
  // Deferred events become the front of the queue, ahead of anything added before the next poll.
  pointerQueue_ = std::move(later);
}

void InputModule::ApplyKeys() {
  std::array<bool, kKeys> settled{};
  std::vector<KeyEvent> later;
  for (auto& ev : keyQueue_) {
    size_t i = Index(ev.key);
    if (settled[i]) {
      later.push_back(ev);
      continue;
    }
    // Only a real change settles the key. A second down while held, or an up while not held, is
    // dropped and doesn't delay the events behind it.
    if (ev.down && !held_[i]) {
      held_[i] = down_[i] = settled[i] = true;
    } else if (!ev.down && held_[i]) {
      held_[i] = false;
      up_[i] = settled[i] = true;
    }
  }
  keyQueue_ = std::move(later);
}

void InputModule::ApplyButtons() {
  std::array<bool, 3> settled{};
  std::vector<ButtonEvent> later;
  for (auto& ev : buttonQueue_) {
    // Only 1 and 2 can get here, because QueueMouseButton turns button 0 into a touch and rejects
    // other numbers.
    size_t b = static_cast<size_t>(ev.button);
    if (settled[b]) {
      later.push_back(ev);
      continue;
    }
    if (ev.down && !buttonHeld_[b]) {
      buttonHeld_[b] = buttonDown_[b] = settled[b] = true;
    } else if (!ev.down && buttonHeld_[b]) {
      buttonHeld_[b] = false;
      buttonUp_[b] = settled[b] = true;
    }
  }
  buttonQueue_ = std::move(later);
}

// Finds the lowest id that is neither in the touch list, nor mapped to an SDL finger, nor waiting
// in a queued Down. The list still holds a finger that ended this frame, and the queue covers one
// that went down and up within this batch, whose mapping is already erased. With the mouse button
// held as finger 0, the first finger gets 1.
int InputModule::FreeFingerId() const {
  for (int id = 0;; ++id) {
    bool used = FindTouch(id) != nullptr;
    for (auto& [sdl, ours] : sdlFingers_) used = used || ours == id;
    for (auto& ev : pointerQueue_) used = used || (ev.fingerId == id && ev.kind == PointerKind::Down);
    if (!used) return id;
  }
}

void InputModule::ReadPlatformEvents(Engine& e) {
  // The render module opens the window; without one (headless, tests) there are no platform events.
  if (e.Options().headless || !SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) HandleSdlEvent(e, ev);
}

Vector2 InputModule::WindowToScreen(Engine& e, float x, float y) const {
  // Window coordinates are top-left based and may differ from the drawable size on high-DPI screens.
  float sx = 1, sy = 1;
  // With no focused window the scale stays 1 and only the vertical flip is applied.
  SDL_Window* w = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
  if (w) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx = static_cast<float>(e.ScreenWidth()) / ww;
      sy = static_cast<float>(e.ScreenHeight()) / wh;
    }
  }
  // For a 400x300 window on an 800x600 screen, window point (100, 50) scales to (200, 100) and
  // flips to (200, 500).
  return {x * sx, e.ScreenHeight() - y * sy};
}

void InputModule::HandleSdlEvent(Engine& e, const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT:
      e.RequestQuit();
      break;
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) break;  // SDL's copy of a finger: the finger counts
      QueuePointer(0, PointerKind::Move, WindowToScreen(e, static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)), true);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Without this filter a finger would also press the left button, and so finger 0, a second
      // time.
      if (ev.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = ev.type == SDL_MOUSEBUTTONDOWN;
      Vector2 p = WindowToScreen(e, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
      if (ev.button.button == SDL_BUTTON_LEFT) QueueMouseButton(0, down, p);
      else if (ev.button.button == SDL_BUTTON_RIGHT) QueueMouseButton(1, down, p);
      else if (ev.button.button == SDL_BUTTON_MIDDLE) QueueMouseButton(2, down, p);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger coordinates are normalised with a top-left origin.
      Vector2 p{ev.tfinger.x * e.ScreenWidth(), (1.0f - ev.tfinger.y) * e.ScreenHeight()};
      int64_t key = static_cast<int64_t>(ev.tfinger.fingerId);
      auto it = sdlFingers_.find(key);
      if (ev.type == SDL_FINGERDOWN) {
        // A mapped finger is already down. Motion or lift of an unmapped one is ignored too, as
        // happens after a focus loss has cleared the map.
        if (it != sdlFingers_.end()) break;
        int id = FreeFingerId();
        sdlFingers_[key] = id;
        QueuePointer(id, PointerKind::Down, p);
      } else if (it != sdlFingers_.end()) {
        QueuePointer(it->second, ev.type == SDL_FINGERUP ? PointerKind::Up : PointerKind::Move, p);
        // The mapping can go at once: the queued Up carries our id, and the touch keeps that id
        // reserved until it is removed.
        if (ev.type == SDL_FINGERUP) sdlFingers_.erase(it);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (ev.key.repeat) break;
      QueueKey(FromScancode(ev.key.keysym.scancode), ev.type == SDL_KEYDOWN);
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Fingers and keys held when the window loses focus never report their release.
        for (auto& t : touches_)
          if (!Ended(t.phase)) QueuePointer(t.fingerId, PointerKind::Cancel, t.position, t.isMouse);
        // Fingers still on the glass stay silent until they send a new down.
        sdlFingers_.clear();
        for (size_t i = 1; i < kKeys; ++i)
          if (held_[i]) QueueKey(static_cast<KeyCode>(i), false);
      }
      break;
    default:
      break;
  }
}

// The three ranges rely on KeyCode listing letters, 1 to 9 and F1 to F12 in SDL's order: scancode
// C is A + 2 and so becomes KeyCode::C. Zero needs its own case because SDL puts it after 9, while
// KeyCode puts Alpha0 before Alpha1.
KeyCode InputModule::FromScancode(int sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sc - SDL_SCANCODE_A));
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (sc - SDL_SCANCODE_1));
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sc - SDL_SCANCODE_F1));
  switch (sc) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;  // the Android back key arrives as AC_BACK
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_LEFT: return KeyCode::Left;
    case SDL_SCANCODE_RIGHT: return KeyCode::Right;
    case SDL_SCANCODE_UP: return KeyCode::Up;
    case SDL_SCANCODE_DOWN: return KeyCode::Down;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
  }
}

// Passes the live touch list, not a copy. Handlers may inject input during the walk, because that
// only fills queues and leaves touches_ alone.
void InputModule::DispatchInput(Engine& e) { FingerGestures::DispatchFrame(e, touches_); }

}  // namespace engine
