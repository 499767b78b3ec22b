/*
 * Owns one HttpClient and polls it with a wait of 0, so the frame loop does not pause for sockets.
 */
#include "engine/io/HttpModule.h"

#include "engine/core/Engine.h"

namespace engine {

ENGINE_REGISTER_MODULE(HttpModule, 20)

HttpModule::HttpModule(Engine& e) {
  service_.Take(e.Services().http, this);
  std::string offline = e.Setting("offline");
  client_.SetReachable(!(offline == "1" || offline == "true"));
}

void HttpModule::Poll(Engine&) { client_.Poll(0); }


}  // namespace engine
