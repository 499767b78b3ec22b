// Raises `stageEvent_Visible` each time its object's renderer comes into view; in mode `Once` it then
// destroys its own object, so the event fires at most once.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "gameplay/triggers/TriggerTypes.h"

namespace game {

class VisibleDoSomeThing : public engine::Behaviour {
  ENGINE_COMPONENT(VisibleDoSomeThing, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<VisibleDoSomeThing>& t);

  void OnBecameVisible() override;

  engine::SceneEvent stageEvent_Visible;
  // Not read.
  int count = 0;
  // `Loop` and `YoYo` behave alike: the event fires on every return into view.
  VisibleMode tyep = VisibleMode::Once;
};

}  // namespace game
