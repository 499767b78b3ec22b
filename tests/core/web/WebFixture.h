// Engine fixture for tests that talk to local servers: frames are stepped on the virtual clock, and
// between frames the network is allowed to settle, so what a frame sees never depends on how fast
// the machine is: every request in flight has either been answered or is held at a closed gate.
#pragma once
#include <memory>
#include <vector>

#include "ScriptedServer.h"
#include "engine/io/HttpModule.h"
#include "support/EngineTest.h"

namespace game::test {

class WebTest : public engine::test::EngineTest {
 protected:
  engine::HttpClient& Client() { return E().Http()->Client(); }

  ScriptedServer& NewServer() {
    servers_.push_back(std::make_unique<ScriptedServer>());
    return *servers_.back();
  }

  // Polls the client until every request it still runs waits at a closed gate (bounded).
  void Settle() {
    for (int i = 0; i < 2500; ++i) {
      size_t blocked = 0;
      for (auto& s : servers_) blocked += static_cast<size_t>(s->Blocked());
      if (Client().ActiveCount() <= blocked) return;
      Client().Poll(2);
    }
    ADD_FAILURE() << "the network did not settle";
  }

  // One frame, then the network settles.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Step();
      Settle();
    }
  }

  // Frames until `done` holds or `seconds` of (virtual) real time have passed; whether it held.
  template <class Pred>
  bool FrameUntil(Pred done, double seconds) {
    const double end = E().Time().unscaledTime + seconds;
    while (!done()) {
      if (E().Time().unscaledTime >= end) return false;
      Frame();
    }
    return true;
  }

  double Now() { return E().Time().unscaledTime; }

  // Servers outlive the engine (TearDown closes the client's connections first).
  std::vector<std::unique_ptr<ScriptedServer>> servers_;
};

}  // namespace game::test
