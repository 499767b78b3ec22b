// The confirmation popup the back key opens on scenes that ask before leaving: it stops the game
// clock while open; its confirm button loads the designers' scene (or runs the scene-bound action),
// its close button and the back key just close it. Only the first press of either button counts.
#pragma once
#include <functional>
#include <string>

#include "core/MgrLevel.h"
#include "core/ViewBase.h"

namespace game {

class ConfirmView : public ViewBase {
  ENGINE_COMPONENT(ConfirmView, ViewBase)
 public:
  static void Reflect(engine::TypeBuilder<ConfirmView>& t);

  // Stores what the confirm button does; call before the view starts.
  void Setup(const std::string& backLevelName, LevelLoadType loadType, std::function<void()> onConfirm);
  // The back key's action: restarts the game clock and destroys the view at once (no sound, no delay).
  void CloseByBack();

  bool IsClosing() const { return closing_; }
  LevelLoadType LoadType() const { return loadType_; }

  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::GameObject> trueButton;
  std::string _BackLevelName = "title";

 protected:
  void OnViewStart() override;

 private:
  void OnCloseClick(engine::GameObject* button);
  void OnTrueClick(engine::GameObject* button);
  // Sound, pulse and unbinding shared by both buttons; false when the view is already closing.
  bool BeginClosing(engine::GameObject* pressed);
  void Bind(bool on);
  engine::Routine CloseLater(bool confirmed);

  bool closing_ = false;
  std::function<void()> onConfirm_;
  LevelLoadType loadType_ = LevelLoadType::LoadingCacheStreamFadeAsync;
  bool bound_ = false;
};

}  // namespace game
