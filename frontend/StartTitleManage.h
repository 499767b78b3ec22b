// The title scene's controller: drops the object pool, plays the home music, shows the title
// artwork of the player's language and, after that artwork has fallen in, the start button, which
// leads to the ship-select scene "selectship".
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class StartTitleManage : public engine::Behaviour {
  ENGINE_COMPONENT(StartTitleManage, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<StartTitleManage>& t);

  void Start() override;
  // Bound to the start button's click; the button takes one click only.
  void OnStartClick();

  // Title artwork per language, inactive in the scene.
  engine::Ref<engine::GameObject> chineseTitle;
  engine::Ref<engine::GameObject> englishTitle;
  engine::Ref<engine::GameObject> japaneseTitle;
  engine::Ref<engine::GameObject> chineseTrTitle;
  // The start button, inactive in the scene: a circle collider and a scale tween.
  engine::Ref<engine::GameObject> btn;
  int index = 0;

 private:
  // Shows `go` after `seconds` of game time (dropped if the scene changes first).
  void ShowLater(engine::GameObject* go, float seconds);
  engine::Routine LoadSelectLater();
};

}  // namespace game
