/*
 * Routes a back key press either to the newest open view or to the scene's own fallback. Views put
 * themselves on _QuitEventLists through Register; OnBackKey first prunes dead entries, then pops
 * and runs the last one. Only when the list is empty does _BackType decide. The confirmation view
 * opened for EXP joins the same list, so the next press closes it like other views.
 */
#include "core/QuitApp.h"

#include <algorithm>

#include "core/App.h"
#include "core/ConfirmView.h"
#include "core/MgrLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITools.h"

namespace game {

void QuitApp::Reflect(engine::TypeBuilder<QuitApp>& t) {
  t.Field("_BackType", &QuitApp::_BackType)
      .Field("_LoadType", &QuitApp::_LoadType)
      .Field("LevelName", &QuitApp::LevelName)
      .Field("_Event", &QuitApp::_Event)
      .Method("OnBackKey", &QuitApp::OnBackKey)
      .Method("PruneDestroyed", &QuitApp::PruneDestroyed);
}

QuitApp* QuitApp::Find() { return engine::FindObjectOfType<QuitApp>(); }

void QuitApp::Register(engine::GameObject* view, std::function<void()> action) {
  if (!view) {
    engine::Log::Warning("QuitApp: Register of no view");
    return;
  }
  _QuitEventLists.push_back({view, std::move(action)});
}

void QuitApp::PruneDestroyed() {
  // A view whose destruction is pending this frame is as good as gone: it must not take the key.
  std::erase_if(_QuitEventLists, [](const QuitEvent& e) { return !e.go || e.go->IsDestroyPending(); });
}

void QuitApp::Update() {
  if (engine::Input::BackKeyDown()) OnBackKey();
}

void QuitApp::OnBackKey() {
  engine::Log::Info("back");
  // Must come before the empty check: if only destroyed views are listed, this press should reach
  // the _BackType fallback instead of being spent on a dead entry.
  PruneDestroyed();
  if (!_QuitEventLists.empty()) {
    // Taken off before the action runs: the action may open another view, which must stay.
    QuitEvent top = std::move(_QuitEventLists.back());
    _QuitEventLists.pop_back();
    if (top.action) top.action();
    else if (engine::GameObject* go = top.go.Get()) engine::Destroy(go);
    return;
  }
  switch (_BackType) {
    case BackType::Quit:
      engine::Log::Info("QuitApp: quit");
      engine::Engine::Current().RequestQuit();
      return;
    case BackType::EXP:
      OpenConfirmation();
      return;
    // Defult and Title both end here. A bound _Event takes precedence, and LevelName is loaded
    // only when there is none.
    default:
      if (_Event.HasAny()) {
        _Event.Invoke();
      } else if (MgrLevel* level = App::GetMgrLevel()) {
        level->LoadLevel(LevelName, 0, _LoadType);
      } else {
        engine::Log::Error("QuitApp: no scene loader for \"" + LevelName + "\"");
      }
      return;
  }
}

namespace {
// The scene's UI root object: the one named "UI Root", else the first root there is.
engine::GameObject* SceneUiRoot() {
  auto roots = engine::UIRoot::List();
  for (engine::UIRoot* r : roots)
    if (r->GetGameObject()->Name() == "UI Root") return r->GetGameObject();
  return roots.empty() ? nullptr : roots.front()->GetGameObject();
}
}  // namespace

void QuitApp::OpenConfirmation() {
  // The back key pops the confirmation's entry before closing it, so a further press can arrive
  // while that view still exists; this keeps a second one from opening.
  if (engine::FindObjectOfType<ConfirmView>()) return;
  engine::GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate("Confirm/ConfirmView");
  if (!tpl) {
    engine::Log::Error("QuitApp: the template \"Confirm/ConfirmView\" is missing");
    return;
  }
  engine::GameObject* root = SceneUiRoot();
  if (!root) {
    engine::Log::Error("QuitApp: the scene has no UI Root for the confirmation view");
    return;
  }
  engine::GameObject* go = engine::UITools::AddChild(root, tpl);
  ConfirmView* view = go ? go->GetComponent<ConfirmView>() : nullptr;
  if (!view) {
    engine::Log::Error("QuitApp: \"Confirm/ConfirmView\" has no ConfirmView");
    // The copy is already in the scene, so it is removed here instead of staying on screen without
    // a working view.
    if (go) engine::Destroy(go);
    return;
  }
  // Stays empty when no event is bound; Setup then has just LevelName and _LoadType to go by.
  std::function<void()> confirm;
  if (_Event.HasAny()) {
    // The event lives on this handler, which the loader destroys on its next load.
    engine::Ref<QuitApp> self(this);
    confirm = [self] {
      if (QuitApp* q = self.Get()) q->_Event.Invoke();
    };
  }
  view->Setup(LevelName, _LoadType, std::move(confirm));
  engine::Ref<ConfirmView> ref(view);
  // The entry holds a Ref, so it does nothing if the view has gone by the time the key is pressed.
  Register(go, [ref] {
    if (ConfirmView* v = ref.Get()) v->CloseByBack();
  });
}

ENGINE_REGISTER_COMPONENT(QuitApp)

}  // namespace game
