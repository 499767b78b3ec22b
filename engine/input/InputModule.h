// The input module: turns platform events (SDL, when a window is open) and injected events into
// the per-frame input state, and hands this frame's fingers to the gesture library.
//
// Poll (phase 1): a finger goes through Began, Moved/Stationary, Ended/Canceled, one change of
// Began or Ended per frame: a down and up inside one frame show as Began in that frame and Ended in
// the next, so that no press is lost. Keys follow the same rule.
// DispatchInput (phase 3): finger down / finger up to the gesture library, before the UI.
//
// Settings: "tap.N" = "FRAME:X:Y" injects a tap at pixel (X, Y) (bottom-left origin): down in frame
// FRAME (the engine's frame count, the first frame being 1), up two frames later.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Module.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

class Engine;
class FingerGestures;

class InputModule : public Module {
 public:
  explicit InputModule(Engine& e);
  ~InputModule() override;
  const char* Name() const override { return "InputModule"; }
  void Poll(Engine& e) override;
  void DispatchInput(Engine& e) override;

  // The gesture library's root instance (FingerGestures::Instance()); one per engine.
  Ref<FingerGestures>& GestureRoot() { return gestureRoot_; }

  const std::vector<Touch>& Touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;
  Vector2 PointerPosition() const { return pointer_; }
  // True once the mouse has moved or clicked (the pointer is then a hovering mouse, not a finger).
  bool MouseSeen() const { return mouseSeen_; }
  bool MouseButton(int b) const;
  bool MouseButtonDown(int b) const;
  bool MouseButtonUp(int b) const;
  bool Key(KeyCode k) const { return Valid(k) && held_[Index(k)]; }
  bool KeyDown(KeyCode k) const { return Valid(k) && down_[Index(k)]; }
  bool KeyUp(KeyCode k) const { return Valid(k) && up_[Index(k)]; }

  enum class PointerKind { Down, Move, Up, Cancel };
  // Queues a pointer event for the next poll. `mouse` marks the mouse's left button (finger 0).
  void QueuePointer(int fingerId, PointerKind kind, Vector2 position, bool mouse = false);
  // Queues a pointer event for the poll of frame `frame` (engine frame count).
  void SchedulePointer(int64_t frame, int fingerId, PointerKind kind, Vector2 position, bool mouse = false);
  void QueueKey(KeyCode k, bool down);
  void ScheduleKey(int64_t frame, KeyCode k, bool down);
  void QueueMouseButton(int button, bool down, Vector2 position);
  int64_t NextFrame() const;

  // Maps an SDL scancode to our key; None for keys the game does not read.
  static KeyCode FromScancode(int scancode);
  // One platform event into the queues (the poll feeds every SDL event through it; tests feed
  // synthetic ones).
  void HandleSdlEvent(Engine& e, const SDL_Event& ev);

 private:
  struct PointerEvent {
    int fingerId;
    PointerKind kind;
    Vector2 position;
    bool mouse;
  };
  struct KeyEvent {
    KeyCode key;
    bool down;
  };
  struct ButtonEvent {
    int button;
    bool down;
  };
  template <class T> struct Scheduled {
    int64_t frame;
    T event;
  };

  static bool Valid(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }
  static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
  void ReadSettings(Engine& e);
  void ReadPlatformEvents(Engine& e);
  Vector2 WindowToScreen(Engine& e, float x, float y) const;
  int FreeFingerId() const;
  void ApplyPointers();
  void ApplyKeys();
  void ApplyButtons();

  Engine& engine_;
  std::vector<Touch> touches_;
  Vector2 pointer_;
  bool mouseSeen_ = false;
  std::vector<PointerEvent> pointerQueue_;
  std::vector<KeyEvent> keyQueue_;
  std::vector<ButtonEvent> buttonQueue_;
  std::vector<Scheduled<PointerEvent>> scheduledPointers_;
  std::vector<Scheduled<KeyEvent>> scheduledKeys_;
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  std::array<bool, kKeys> held_{}, down_{}, up_{};
  // Mouse buttons 1 and 2 (button 0 is finger 0).
  std::array<bool, 3> buttonHeld_{}, buttonDown_{}, buttonUp_{};
  std::map<int64_t, int> sdlFingers_;  // SDL finger id -> our finger id
  Ref<FingerGestures> gestureRoot_;
  ServiceHold<InputModule> service_;
};

}  // namespace engine
