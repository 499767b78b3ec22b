/*
 * Places the button in a top corner of the screen and turns a tap into an open parent view. A tap
 * marks the button busy, gives its feedback and then calls OpenPanel; ClearBusyLater ends both the
 * wait after start-up and the wait after a tap. The handler passed along with the template decides
 * how the back key closes the opened view.
 */
#include "frontend/parent/ParentButton.h"

#include "core/App.h"
#include "core/Detection.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "frontend/parent/ParentInterface.h"
#include "frontend/parent/ParentLinks.h"

namespace game {

void ParentButton::Reflect(engine::TypeBuilder<ParentButton>& t) {
  t.Field("_Side", &ParentButton::_Side).Field("back", &ParentButton::back).Method("OnClick", &ParentButton::OnClick);
}

void ParentButton::Start() {
  collider_ = GetComponent<engine::Collider2D>();
  if (!collider_) engine::Log::Errorf("ParentButton: \"{}\" has no 2D collider and cannot be tapped", Name());
  engine::GameObject* art = back.Get();
  if (_Side == Side::TopRight) {
    if (collider_) collider_->SetOffset({-57, -57});
    GetTransform()->SetLocalPosition({0, 0, 0});
    if (art) art->GetTransform()->SetLocalPosition({-57, -57, 0});
    engine::Ref<ParentButton> self(this);
    Detection::IfLongScreen([self] {
      if (self) self->GetTransform()->SetLocalPosition({-50, 0, 0});
    }, Detection::Orientation::LandScape);
  } else {
    if (collider_) collider_->SetOffset({57, -57});
    Detection::OffsetOnLongScreen(GetGameObject(), Detection::Target::Home, Detection::Orientation::LandScape);
    if (art) art->GetTransform()->SetLocalPosition({57, -57, 0});
  }
  ClearBusyLater(1);
}

// Without the manager there is no timer, so the flag is cleared at once and the button cannot stay
// locked. OnClick must therefore set busy_ before it calls this, not after.
void ParentButton::ClearBusyLater(float seconds) {
  MgrTool* tool = App::GetMgrTool();
  if (!tool) {
    busy_ = false;
    return;
  }
  // On the manager: the button is free again even if it is hidden meanwhile.
  tool->After(seconds, this, [this] { busy_ = false; });
}

void ParentButton::OnClick() {
  if (busy_) return;
  busy_ = true;
  MgrTool* tool = App::GetMgrTool();
  if (tool) tool->BlockUiInput(0.5f);
  ClearBusyLater(0.5f);
  if (tool) tool->ButtonBounce(back.Get(), 0, true);
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("button_press", 1, 1, true);
  OpenPanel("ParentInterface");
}

engine::GameObject* ParentButton::OpenPanel(const std::string& templateName) {
  return parent::OpenBuiltInView(templateName, [](engine::GameObject* view) {
    // A parent view has to go through its own Close(), which marks it as closing so that a press
    // still waiting for its opener is dropped. A template without that component gets the same two
    // steps here: gestures on, then destroy.
    if (ParentInterface* pi = view->GetComponent<ParentInterface>()) {
      pi->Close();
      return;
    }
    if (MgrTool* tool = App::GetMgrTool()) tool->EnableGestures(true);
    engine::Destroy(view);
  });
}

ENGINE_REGISTER_COMPONENT(ParentButton)

}  // namespace game
