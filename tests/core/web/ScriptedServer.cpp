/*
 * Runs an HTTP server on the loopback address inside the test process and answers each path with
 * what the test has set for it. Route() sets the answer, Handle() records the request and replies
 * on a server thread, and Open() releases requests held at a gated path. mutex_ guards the state
 * that test and server threads share; cv_ wakes the held handlers, and left_ tells Open() that
 * they have moved on.
 */
#include <strings.h>
#include "ScriptedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace game::test {

std::string ScriptedServer::Seen::Header(const std::string& name) const {
  auto it = headers.find(name);
  return it == headers.end() ? "" : it->second;
}

ScriptedServer::ScriptedServer() {
  auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
  server_.Get(".*", handler);
  server_.Post(".*", handler);
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // Waits until the server is running, so that a test can send requests right after construction.
  // It gives up after 1000 waits of 2 ms, about 2 s.
  for (int i = 0; i < 1000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

ScriptedServer::~ScriptedServer() {
  {
    // Held handlers must be released before the join, because the server thread cannot finish
    // while one of them waits. Setting the flag under the mutex keeps a handler that is about to
    // wait from missing the wake-up.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  cv_.notify_all();
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

// Setting a path again replaces its script and closes its gate, but keeps the requests seen so
// far.
void ScriptedServer::Route(const std::string& path, Script script, bool gated) {
  std::lock_guard<std::mutex> lock(mutex_);
  RouteState& r = routes_[path];
  r.script = std::move(script);
  r.gated = gated;
  r.open = false;
}

void ScriptedServer::Route(const std::string& path, Answer answer, bool gated) {
  Route(path, [answer](const httplib::Request&) { return answer; }, gated);
}

void ScriptedServer::Open(const std::string& path) {
  std::unique_lock<std::mutex> lock(mutex_);
  RouteState& route = routes_[path];
  route.open = true;
  cv_.notify_all();
  // Until the held handlers have left the gate, Blocked() would still count them and a test could
  // take their requests for settled.
  left_.wait_for(lock, std::chrono::seconds(5), [&] { return route.waiting == 0; });
}

// Returns a copy, so the caller can read it while handlers go on adding requests.
std::vector<ScriptedServer::Seen> ScriptedServer::Requests(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = routes_.find(path);
  return it == routes_.end() ? std::vector<Seen>{} : it->second.seen;
}

void ScriptedServer::Handle(const httplib::Request& req, httplib::Response& res) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = routes_.find(req.path);
  if (it == routes_.end()) {
    res.status = 404;
    return;
  }
  RouteState& route = it->second;
  // Recorded before the gate, so Requests() also shows a request that is still held.
  route.seen.push_back(Seen{req.method, req.target, req.body, req.headers});
  if (route.gated) {
    ++blocked_;
    ++route.waiting;
    cv_.wait(lock, [&] { return route.open || stopping_; });
    --route.waiting;
    --blocked_;
    left_.notify_all();
  }
  if (stopping_) {
    res.status = 503;
    return;
  }
  // The script runs with mutex_ held, so it must not call Route(), Open() or Requests() on this
  // server. A path without a script gets a default Answer.
  Answer a = route.script ? route.script(req) : Answer{};
  lock.unlock();
  res.status = a.status;
  // A scripted content type replaces the default one instead of following it as a second header.
  std::string type = "application/json";
  for (auto& [k, v] : a.headers) {
    if (strcasecmp(k.c_str(), "Content-Type") == 0) type = v;
    else res.set_header(k, v);
  }
  if (!a.body.empty()) res.set_content(a.body, type);
}

// Binding to port 0 makes the system pick a free port, which getsockname() reads back. The socket
// never listens and is closed again, so a connection to that port finds no server.
int ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
  socklen_t len = sizeof(addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace game::test
