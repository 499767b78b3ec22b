#include "core/DemoButton.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"

namespace game {

void DemoButton::Reflect(engine::TypeBuilder<DemoButton>& t) { t.Field("sound", &DemoButton::sound).Method("OnClick", &DemoButton::OnClick); }

void DemoButton::OnClick() {
  ++clicks_;
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot(sound, true);
  // Real time: the button answers even while a panel has stopped the game clock.
  if (MgrTool* tool = App::GetMgrTool()) tool->ButtonBounce(GetGameObject(), 0, true);
}

ENGINE_REGISTER_COMPONENT(DemoButton)

}  // namespace game
