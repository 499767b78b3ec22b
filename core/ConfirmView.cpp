/*
 * Runs the popup from opening to destruction: OnViewStart stops the clock and binds the buttons, a
 * press goes through BeginClosing into the CloseLater routine, and CloseByBack takes the short way
 * out. These paths share `closing_`, so whichever comes first wins and the later ones do nothing.
 * Both ways out set the time scale back to 1 before the view is destroyed.
 */
#include "core/ConfirmView.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UIEventListener.h"

namespace game {

void ConfirmView::Reflect(engine::TypeBuilder<ConfirmView>& t) {
  t.Field("closeButton", &ConfirmView::closeButton)
      .Field("trueButton", &ConfirmView::trueButton)
      .Field("_BackLevelName", &ConfirmView::_BackLevelName)
      .Method("CloseByBack", &ConfirmView::CloseByBack);
}

// A non-empty onConfirm takes the place of the scene load, so the level name and load type then go
// unused.
void ConfirmView::Setup(const std::string& backLevelName, LevelLoadType loadType, std::function<void()> onConfirm) {
  _BackLevelName = backLevelName;
  loadType_ = loadType;
  onConfirm_ = std::move(onConfirm);
}

void ConfirmView::OnViewStart() {
  ViewBase::OnViewStart();
  engine::Time::SetTimeScale(0);
  Bind(true);
  if (MgrTool* tool = App::GetMgrTool()) tool->GuardColliders(GetGameObject());
}

void ConfirmView::Bind(bool on) {
  // A repeated call with the same state does nothing, so no handler is added twice.
  if (on == bound_) return;
  bound_ = on;
  struct Pair {
    engine::Ref<engine::GameObject>& button;
    void (ConfirmView::*handler)(engine::GameObject*);
    const char* name;
  };
  for (const Pair& p : {Pair{closeButton, &ConfirmView::OnCloseClick, "closeButton"}, Pair{trueButton, &ConfirmView::OnTrueClick, "trueButton"}}) {
    engine::GameObject* go = p.button.Get();
    if (!go) {
      // Reported only when binding; a button missing at unbinding is skipped silently.
      if (on) engine::Log::Errorf("ConfirmView: {} is not set", p.name);
      continue;
    }
    engine::UIEventListener* l = engine::UIEventListener::Get(go);
    if (on) l->onClick.Add(this, p.handler);
    else l->onClick.Remove(this, p.handler);
  }
}

bool ConfirmView::BeginClosing(engine::GameObject* pressed) {
  if (closing_) return false;
  closing_ = true;
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("button_press", 1, 1, true);
  if (MgrTool* tool = App::GetMgrTool()) tool->ButtonPulse(pressed, 0, true);
  // Unbound at once, so further clicks during the 0.4 s wait reach no handler.
  Bind(false);
  return true;
}

void ConfirmView::OnCloseClick(engine::GameObject*) {
  if (BeginClosing(closeButton.Get())) StartRoutine(CloseLater(false));
}

void ConfirmView::OnTrueClick(engine::GameObject*) {
  if (BeginClosing(trueButton.Get())) StartRoutine(CloseLater(true));
}

engine::Routine ConfirmView::CloseLater(bool confirmed) {
  // Real time: the game clock stands still while the view is open.
  co_await engine::WaitForSecondsRealtime(0.4);
  // Restarted before the action runs: the fade overlay of a scene change advances by game time and
  // would stand still at scale 0.
  engine::Time::SetTimeScale(1);
  if (confirmed) {
    if (onConfirm_) {
      onConfirm_();
    } else if (MgrLevel* level = App::GetMgrLevel()) {
      level->LoadLevel(_BackLevelName, 0, loadType_);
    } else {
      engine::Log::Error("ConfirmView: no scene loader for \"" + _BackLevelName + "\"");
    }
  }
  engine::Destroy(GetGameObject());
}

void ConfirmView::CloseByBack() {
  // After a button press CloseLater finishes the job, so a late back key is ignored and a
  // confirmed action still runs.
  if (closing_) return;
  closing_ = true;
  Bind(false);
  engine::Time::SetTimeScale(1);
  engine::Destroy(GetGameObject());
}

ENGINE_REGISTER_COMPONENT(ConfirmView)

}  // namespace game
