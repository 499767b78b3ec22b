// The engine's HTTP service: one HttpClient, polled once a frame in the platform phase, so
// requests sent during frame N finish at the earliest in frame N+1. Network reachability starts
// from the setting "offline" ("1" or "true" means unreachable; the --offline flag).
#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Module.h"
#include "engine/io/HttpClient.h"

namespace engine {

class Engine;

class HttpModule : public Module {
 public:
  explicit HttpModule(Engine& e);
  const char* Name() const override { return "HttpModule"; }
  void Poll(Engine& e) override;

  HttpClient& Client() { return client_; }

 private:
  HttpClient client_;
  ServiceHold<HttpModule> service_;
};

}  // namespace engine
