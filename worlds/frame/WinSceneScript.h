// The win sequence of a world scene. Place one per world scene with `winscene` set to the win
// overlay template ("winscene") and `audioName` to the world's looping music; the world's finale
// calls ShowWin when its chest has opened. The overlay hangs 10 in front of the main camera, the
// win is counted for the store's review prompt after 2 s and the ship-select scene is asked for
// after 4 s, unless the player has left the world by then. Everything counts game time.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class WinSceneScript : public engine::Behaviour {
  ENGINE_COMPONENT(WinSceneScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<WinSceneScript>& t);

  static constexpr float kReviewAfter = 2;
  static constexpr float kReturnAfter = 4;
  static constexpr const char* kReturnScene = "selectship";

  // Runs the win sequence; a second call in the same scene does nothing.
  void ShowWin();
  bool Shown() const { return shown_; }
  // The overlay made by ShowWin (none before, or once it is gone).
  engine::GameObject* Overlay() const { return overlay_.Get(); }

  engine::Ref<engine::GameObject> winscene;
  std::string audioName;

 private:
  engine::Routine WinSoundRoutine();
  bool shown_ = false;
  engine::Ref<engine::GameObject> overlay_;
};

}  // namespace game
