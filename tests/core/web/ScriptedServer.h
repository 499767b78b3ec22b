// A local HTTP server on an ephemeral port of 127.0.0.1 whose answers the test scripts: per path a
// function from the request to an answer, optionally held at a closed gate until the test opens it.
// It runs on its own thread; the test steps the engine on its own.
#pragma once
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace game::test {

class ScriptedServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
  };
  // What the server saw of one request.
  struct Seen {
    std::string method;
    std::string target;  // path and raw query as sent
    std::string body;
    httplib::Headers headers;
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const { return headers.count(name) != 0; }
  };
  using Script = std::function<Answer(const httplib::Request&)>;

  ScriptedServer();
  ~ScriptedServer();  // opens every gate and stops
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  // "http://127.0.0.1:<port>"
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Answers requests for `path` (GET or POST) with `script`; a gated route holds each request until Open.
  void Route(const std::string& path, Script script, bool gated = false);
  // The same answer every time.
  void Route(const std::string& path, Answer answer, bool gated = false);
  // Opens the gate and returns once every held request has been let through.
  void Open(const std::string& path);
  // Requests seen for `path`, oldest first.
  std::vector<Seen> Requests(const std::string& path) const;
  int Hits(const std::string& path) const { return static_cast<int>(Requests(path).size()); }
  // Handlers waiting at a closed gate now.
  int Blocked() const { return blocked_; }

 private:
  struct RouteState {
    Script script;
    bool gated = false;
    bool open = false;
    int waiting = 0;
    std::vector<Seen> seen;
  };
  void Handle(const httplib::Request& req, httplib::Response& res);

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::condition_variable left_;
  std::map<std::string, RouteState> routes_;
  std::atomic<int> blocked_{0};
  bool stopping_ = false;
};

// A port on 127.0.0.1 where nothing listens: connections are refused at once.
int ClosedPort();

}  // namespace game::test
