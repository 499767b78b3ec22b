// The grown-ups' corner button of the front-end screens: opens the parent view. Inert for its first
// second and for 0.5 s after each tap (game time); opening the view is never gated.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {
class Collider2D;
}

namespace game {

class ParentButton : public engine::Behaviour, public engine::UIEventReceiver {
  ENGINE_COMPONENT(ParentButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ParentButton>& t);
  enum class Side { TopLeft = 0, TopRight = 1 };

  void OnClick() override;
  // Opens a built-in template as a view; the back key switches the gestures on again and closes it.
  engine::GameObject* OpenPanel(const std::string& templateName);
  bool IsBusy() const { return busy_; }

  void Start() override;

  Side _Side = Side::TopRight;
  engine::Ref<engine::GameObject> back;

 private:
  void ClearBusyLater(float seconds);
  bool busy_ = true;
  engine::Ref<engine::Collider2D> collider_;
};

}  // namespace game
