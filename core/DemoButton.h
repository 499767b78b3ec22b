// The demo scene's button: a click plays its sound as an interface one-shot and bounces the button.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class DemoButton : public engine::Behaviour {
  ENGINE_COMPONENT(DemoButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<DemoButton>& t);

  // The sound played on a click (a name under "Audios/").
  std::string sound = "button_press";

  // Called by the UI event system on a click of this object's collider.
  void OnClick();
  // Clicks received so far.
  int Clicks() const { return clicks_; }

 private:
  int clicks_ = 0;
};

}  // namespace game
