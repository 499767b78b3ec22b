// In-app store page bridge. Its native side is not part of this build: the opener does nothing, and
// the four result methods are only reached when a native message names the object "StoreProductView".
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class StoreProductView : public engine::Behaviour {
  ENGINE_COMPONENT(StoreProductView, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<StoreProductView>& t);

  // The recorded instance; creates an object "StoreProductView" with the component when none is.
  static StoreProductView* Instance();

  // Does nothing in this build.
  void OpenAppStoreWithId(const std::string& appStoreId);

  // Native results. Success logs its name and runs AppStoreSuccess once (then clears it); the other
  // three log their names and run AppStoreFinished once at the end of the frame (then clear it).
  void OnOpenAppStoreSuccess(const std::string& result);
  void OnOpenAppStoreFinished(const std::string& result);
  void OnOpenAppStoreSuccessURL(const std::string& result);
  void OnOpenAppStoreFailed(const std::string& result);

  void Awake() override;

  std::function<void(const std::string&)> onOpenAppStore;  // no native side raises it in this build
  std::function<void()> AppStoreFinished;
  std::function<void()> AppStoreSuccess;

 private:
  void FinishAtEndOfFrame(const char* name);
  engine::Routine FinishedRoutine();

  static engine::Ref<StoreProductView> _instance;
};

}  // namespace game
