// Native callbacks delivered to a scene object by name: (object name, method name, string argument),
// the way a store SDK calls back into the game. Messages may be posted from any thread; they are
// delivered on the frame loop at the platform module's poll, to every component of the first active
// object with that name that has a registered method of that name (taking a string, or nothing).
#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class NativeMessages {
 public:
  struct Message {
    std::string object;
    std::string method;
    std::string argument;
  };

  // Queues a message; thread-safe.
  void Post(std::string object, std::string method, std::string argument);
  // Delivers every queued message now; returns how many reached a receiver. A missing object or
  // method is logged. Messages posted by a receiver wait for the next delivery.
  int Deliver();
  size_t PendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Message> queue_;
};

}  // namespace engine
