/*
 * Places a corner button and turns a tap into either its bound event or a level load. Start()
 * positions the collider and artwork for the chosen side and schedules Arm(). OnClick() sets
 * busy_, schedules ReArm() and then acts. Both delays run through Later() on the tool manager, and
 * busy_ is the flag that ties these steps together.
 */
#include "core/AppUIButton.h"

#include "core/App.h"
#include "core/Detection.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace game {

void AppUIButton::Reflect(engine::TypeBuilder<AppUIButton>& t) {
  t.Field("_Side", &AppUIButton::_Side)
      .Field("_LoadType", &AppUIButton::_LoadType)
      .Field("back", &AppUIButton::back)
      .Field("_NextLevel", &AppUIButton::_NextLevel)
      .Field("_Event", &AppUIButton::_Event)
      .Method("OnClick", &AppUIButton::OnClick)
      .Method("MoveInForLongScreen", &AppUIButton::MoveInForLongScreen)
      .Method("Arm", &AppUIButton::Arm)
      .Method("ReArm", &AppUIButton::ReArm);
}

void AppUIButton::Start() {
  collider_ = GetComponent<engine::Collider2D>();
  if (!collider_) engine::Log::Errorf("AppUIButton: \"{}\" has no 2D collider and cannot be tapped", Name());
  engine::GameObject* art = back.Get();
  if (!art) engine::Log::Errorf("AppUIButton: \"{}\" has no artwork (back)", Name());
  if (_Side == Side::TopRight) {
    // Collider and artwork get the same offset so that the tap area stays on the picture. On a
    // long screen the button itself then moves to x = -50, which puts the collider's centre at -50
    // - 57 = -107, if unscaled.
    if (collider_) collider_->SetOffset({-57, -57});
    GetTransform()->SetLocalPosition({0, 0, 0});
    if (art) art->GetTransform()->SetLocalPosition({-57, -57, 0});
    engine::Ref<AppUIButton> self(this);
    // The callback holds a Ref and tests it, so it does not call into a button that is gone by the
    // time it runs.
    Detection::IfLongScreen([self] {
      if (self) self->MoveInForLongScreen();
    }, Detection::Orientation::LandScape);
  } else if (_Side == Side::TopLeft) {
    if (collider_) collider_->SetOffset({57, -57});
    Detection::OffsetOnLongScreen(GetGameObject(), Detection::Target::Home, Detection::Orientation::LandScape);
    if (art) art->GetTransform()->SetLocalPosition({57, -57, 0});
  }
  Later(1, &AppUIButton::Arm);
}

// Without a tool manager fn never runs and busy_ keeps its value, which is true for both uses
// here.
void AppUIButton::Later(float seconds, void (AppUIButton::*fn)()) {
  MgrTool* tool = App::GetMgrTool();
  if (!tool) {
    engine::Log::Error("AppUIButton: no MgrTool; the button stays inert");
    return;
  }
  // On the manager: a scene change's reset drops it, hiding the button does not.
  tool->After(seconds, this, [this, fn] { (this->*fn)(); });
}

void AppUIButton::OnClick() {
  if (busy_) return;
  // Set before the event is invoked, so a click raised from inside a handler is ignored.
  busy_ = true;
  Later(0.5f, &AppUIButton::ReArm);
  if (MgrTool* tool = App::GetMgrTool()) tool->ButtonBounce(back.Get(), 0, true);
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("button_press", false, 1, false);
  if (_Event.HasAny()) {
    _Event.Invoke();
    return;
  }
  // busy_ guards this button alone; the block lasts the same 0.5 that is passed to LoadLevel.
  if (MgrTool* tool = App::GetMgrTool()) tool->BlockUiInput(0.5f);
  if (MgrLevel* level = App::GetMgrLevel()) level->LoadLevel(_NextLevel, 0.5f, _LoadType);
}

void AppUIButton::MoveInForLongScreen() { GetTransform()->SetLocalPosition({-50, 0, 0}); }

void AppUIButton::Arm() { busy_ = false; }
void AppUIButton::ReArm() { busy_ = false; }

ENGINE_REGISTER_COMPONENT(AppUIButton)

}  // namespace game
