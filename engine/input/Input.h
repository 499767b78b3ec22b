// Touches, the primary pointer and keys as game code reads them, on the current engine's input module.
//
// Screen positions are pixels with the origin at the bottom-left corner. The mouse is finger 0: its
// left button makes a touch like a finger does; touch-screen fingers take the lowest free id. Every
// state here is the state of the current frame, fixed in the frame's platform poll.
//
// Tests and headless runs inject input; an injection is seen by the next frame's poll:
//   Input::InjectTouch(0, TouchPhase::Began, {100, 200}); engine.Step();   // phase Began this frame
//   Input::InjectTap({100, 200});   // down in the next frame, up two frames later
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // this frame
  Vector2 startPosition;  // where the touch began
  Vector2 deltaPosition;  // moved since the last frame
  TouchPhase phase = TouchPhase::Began;
  bool isMouse = false;   // made by the mouse's left button (the UI uses mouse thresholds for it)
};

// Keys the game reads. Escape is also the device's back key.
enum class KeyCode {
  None = 0,
  Escape, Space, Return, Backspace, Tab,
  Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl,
  Count
};

class Input {
 public:
  // Touches of this frame, including the ones that ended or were cancelled in it.
  static int TouchCount();
  // Null-safe: an index out of range gives an empty ended touch and a log line.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();
  // The touch with this finger id, or null.
  static const Touch* FindTouch(int fingerId);

  // The primary pointer: the mouse, or the last position of finger 0. z is always 0.
  static Vector3 MousePosition();
  // Button 0 follows finger 0 (the mouse's left button or the first finger); 1 and 2 are the
  // mouse's right and middle buttons.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);      // held
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame
  // The back key (Escape or the Android back key) went down this frame.
  static bool BackKeyDown() { return GetKeyDown(KeyCode::Escape); }

  // Injection, seen by the next frame's poll. Began on a finger that is down, or Moved/Ended on one
  // that is not, are ignored. Stationary injects nothing.
  static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
  // A tap: down in the next frame, up `holdFrames` frames after it, at the same place.
  static void InjectTap(Vector2 position, int fingerId = 0, int holdFrames = 2);
  static void InjectKey(KeyCode key, bool down);
  // Key down in the next frame, up in the one after.
  static void InjectKeyPress(KeyCode key);
  // The mouse: moving it with the left button up only moves the pointer (hover).
  static void InjectMouseMove(Vector2 position);
  static void InjectMouseButton(int button, bool down, Vector2 position);
};

}  // namespace engine
