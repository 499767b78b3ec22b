// The scene's back-key handler: one per scene, holding the stack of open views. The back key closes
// the top view; with none open it does what the scene's designers chose (quit, load a scene, run a
// scene-bound action, or ask for confirmation first).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/MgrLevel.h"
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace game {

// One entry of the back-key stack: the view's object and what the back key does for it (none: the
// back key destroys the object).
struct QuitEvent {
  engine::Ref<engine::GameObject> go;
  std::function<void()> action;
};

class QuitApp : public engine::Behaviour {
  ENGINE_COMPONENT(QuitApp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<QuitApp>& t);

  enum class BackType { Defult = 0, Quit = 1, Title = 2, EXP = 3 };

  // The scene's back-key handler, or none.
  static QuitApp* Find();

  // Pushes an entry for an opening view (on top of the stack).
  void Register(engine::GameObject* view, std::function<void()> action);
  // Removes every entry whose view object has been destroyed (or is being destroyed this frame).
  void PruneDestroyed();
  // What one press of the back key does (Update calls it when the key went down this frame).
  void OnBackKey();

  void Update() override;

  BackType _BackType = BackType::Title;
  LevelLoadType _LoadType = LevelLoadType::LoadingCacheStreamFadeAsync;
  std::string LevelName = "title";
  // The stack, top last.
  std::vector<QuitEvent> _QuitEventLists;
  engine::SceneEvent _Event;

 private:
  void OpenConfirmation();
};

}  // namespace game
