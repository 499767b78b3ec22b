// Runs HttpRequests on libcurl's multi interface. Nothing happens between polls: the engine's
// HTTP module calls Poll once a frame, so results arrive on the frame loop, never on another thread.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/HttpRequest.h"

namespace engine {

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();  // aborts whatever is still running
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the transfer. A request can be sent once; a second Send is logged and ignored. While
  // the network is unreachable, http and https requests end with a connection error at the next
  // poll (file URLs still work).
  void Send(const std::shared_ptr<HttpRequest>& request);
  // Advances every transfer and finishes the ones that ended. `waitMs` > 0 first waits up to that
  // long for socket activity (tests and tools; the frame loop passes 0).
  void Poll(int waitMs = 0);
  // Number of requests sent and not yet done.
  size_t ActiveCount() const { return active_.size() + failed_.size(); }

  // Network reachability as the device reports it; on by default, tests can switch it off.
  bool IsReachable() const { return reachable_; }
  void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  friend class HttpRequest;
  void Remove(HttpRequest* r);

  void* multi_ = nullptr;  // CURLM*
  std::vector<std::shared_ptr<HttpRequest>> active_;
  // Refused at Send (no network, file URL not allowed); they end at the next poll.
  std::vector<std::pair<std::shared_ptr<HttpRequest>, std::string>> failed_;
  bool reachable_ = true;
};

}  // namespace engine
