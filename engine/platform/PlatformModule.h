// The platform services of one engine: link opening, the store stand-ins and native messages.
// Once a frame (platform poll) it delivers native messages, completes review operations and
// collects finished opener processes. Headless engines record links instead of opening them.
#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Module.h"
#include "engine/platform/InAppReview.h"
#include "engine/platform/NativeMessages.h"
#include "engine/platform/StoreActivity.h"
#include "engine/platform/UrlOpener.h"

namespace engine {

class Engine;

class PlatformModule : public Module {
 public:
  explicit PlatformModule(Engine& e);
  const char* Name() const override { return "PlatformModule"; }
  void Poll(Engine& e) override;

  UrlOpener& Urls() { return urls_; }
  InAppReview& Review() { return review_; }
  StoreActivity& Activity() { return activity_; }
  NativeMessages& Messages() { return messages_; }


 private:
  UrlOpener urls_;
  InAppReview review_;
  StoreActivity activity_;
  NativeMessages messages_;
  ServiceHold<PlatformModule> service_;
};

}  // namespace engine
