// The gate demo scene's button: a click opens the parental gate and the status label tells how the
// gate ended (passed, cancelled, or could not open).
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {
class UILabel;
}

namespace game {

class DemoGateButton : public engine::Behaviour, public engine::UIEventReceiver {
  ENGINE_COMPONENT(DemoGateButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<DemoGateButton>& t);

  void OnClick() override;

  engine::Ref<engine::UILabel> status;
  // Opens "Lock/DeferredPayNumLockView" instead of "Lock/NumLockView".
  bool deferredVariant = false;

  int Passed() const { return passed_; }
  int Cancelled() const { return cancelled_; }

 private:
  void Show(const char* text);
  int passed_ = 0;
  int cancelled_ = 0;
};

}  // namespace game
