/*
 * Turns native result messages into one-shot callbacks on a single recorded component. Instance()
 * finds or creates that component, and the reflected methods are the entry points a message
 * reaches by name. Success runs its callback straight away, while the other results share one
 * callback that a routine runs at the end of the frame.
 */
#include "core/StoreProductView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

engine::Ref<StoreProductView> StoreProductView::_instance;

void StoreProductView::Reflect(engine::TypeBuilder<StoreProductView>& t) {
  t.Method("OpenAppStoreWithId", &StoreProductView::OpenAppStoreWithId)
      .Method("OnOpenAppStoreSuccess", &StoreProductView::OnOpenAppStoreSuccess)
      .Method("OnOpenAppStoreFinished", &StoreProductView::OnOpenAppStoreFinished)
      .Method("OnOpenAppStoreSuccessURL", &StoreProductView::OnOpenAppStoreSuccessURL)
      .Method("OnOpenAppStoreFailed", &StoreProductView::OnOpenAppStoreFailed);
}

StoreProductView* StoreProductView::Instance() {
  if (StoreProductView* v = _instance.Get()) return v;
  engine::GameObject* go = engine::Engine::Current().CreateObject("StoreProductView");
  // The component's Awake records it.
  StoreProductView* v = go->AddComponent<StoreProductView>();
  // Records the component here if Awake has not done so by now.
  if (!_instance) _instance = v;
  return _instance.Get();
}

void StoreProductView::Awake() {
  // A further component leaves a recorded one in place.
  if (!_instance) _instance = this;
}

void StoreProductView::OpenAppStoreWithId(const std::string&) {}

void StoreProductView::OnOpenAppStoreSuccess(const std::string&) {
  engine::Log::Info("OnOpenAppStoreSuccess");
  if (!AppStoreSuccess) return;
  // Cleared before the call, so a callback that sets a new one keeps it.
  auto cb = std::move(AppStoreSuccess);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  AppStoreSuccess = nullptr;
  cb();
}

void StoreProductView::OnOpenAppStoreFinished(const std::string&) { FinishAtEndOfFrame("OnOpenAppStoreFinished"); }
void StoreProductView::OnOpenAppStoreSuccessURL(const std::string&) { FinishAtEndOfFrame("OnOpenAppStoreSuccessURL"); }
void StoreProductView::OnOpenAppStoreFailed(const std::string&) { FinishAtEndOfFrame("OnOpenAppStoreFailed"); }

void StoreProductView::FinishAtEndOfFrame(const char* name) {
  engine::Log::Info(name);
  // The test is made when the message arrives: with no callback set, no wait starts, and one set
  // later in the frame is not run for this message.
  if (AppStoreFinished) StartRoutine(FinishedRoutine());
}

engine::Routine StoreProductView::FinishedRoutine() {
  co_await engine::WaitForEndOfFrame();
  // Two messages in one frame start two waits; only the first still finds the callback.
  if (!AppStoreFinished) co_return;
  auto cb = std::move(AppStoreFinished);
  AppStoreFinished = nullptr;
  cb();
}

ENGINE_REGISTER_COMPONENT(StoreProductView)

}  // namespace game
