// The long-screen test (very wide or very tall screens, such as 19.5:9 phones) and the fixed
// inward offsets of corner elements on such screens, in the UI root's units.
#pragma once
#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class Detection {
 public:
  enum class Orientation { LandScape = 0, Portrait = 1 };
  enum class Target { None = 0, Home = 1, Ad = 2, AdClose = 3, Rate = 4 };

  // The main camera's width / height is above 2.0 or below 0.5 (exactly 2.0 and 0.5 are not long).
  // False, with a warning, when there is no main camera.
  static bool IsLongScreen();
  // Runs the action on a long screen. The orientation is not used.
  static void IfLongScreen(const std::function<void()>& action, Orientation orientation);
  // ApplyOffset on a long screen.
  static void OffsetOnLongScreen(engine::GameObject* go, Target target, Orientation orientation);
  // Sets the coordinates the table gives for the target and orientation (others, and z, stay):
  //   Home     Portrait x = 20, y = -20         LandScape x = 50
  //   Ad       Portrait x = -90                 LandScape x = -170
  //   AdClose  Portrait x = -425.3, y = -100    LandScape x = -432.3
  //   Rate     Portrait x = -1.44               LandScape x = -3.5
  // Nothing for None or an orientation outside the two.
  static void ApplyOffset(engine::GameObject* go, Target target, Orientation orientation);
};

}  // namespace game
