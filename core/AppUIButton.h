// The round corner button (home or back) of a scene's UI: placed in the top-left or top-right
// corner (further in on long screens), inert for its first second, and on a tap it runs what the
// designers bound to `_Event` or, with nothing bound, loads `_NextLevel`. After a tap it is busy for
// 0.5 s. Both waits count game time, so a stopped clock keeps the button inert.
#pragma once
#include <string>

#include "core/MgrLevel.h"
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {
class Collider2D;
}

namespace game {

class AppUIButton : public engine::Behaviour, public engine::UIEventReceiver {
  ENGINE_COMPONENT(AppUIButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AppUIButton>& t);

  enum class Side { TopLeft = 0, TopRight = 1 };

  // The UI event system calls it when the button's collider is clicked.
  void OnClick() override;
  // Moves the button to (-50, 0, 0): the top-right corner on a long screen.
  void MoveInForLongScreen();
  // Clear the busy flag: the first arming, and the re-arming after a tap.
  void Arm();
  void ReArm();

  bool IsBusy() const { return busy_; }

  void Start() override;

  Side _Side = Side::TopLeft;
  LevelLoadType _LoadType = LevelLoadType::LoadingCacheStreamFadeAsync;
  engine::Ref<engine::GameObject> back;
  std::string _NextLevel;
  engine::SceneEvent _Event;

 private:
  // After `seconds` of game time on the tool manager (dropped by a scene change).
  void Later(float seconds, void (AppUIButton::*fn)());

  bool busy_ = true;
  engine::Ref<engine::Collider2D> collider_;
};

}  // namespace game
