/*
 * Carries calls by name from any thread to components on the thread that runs Deliver. Post only
 * queues under the mutex; Deliver takes the whole queue and finds receivers through each
 * component's type information.
 */
#include "engine/platform/NativeMessages.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void NativeMessages::Post(std::string object, std::string method, std::string argument) {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back({std::move(object), std::move(method), std::move(argument)});
}

size_t NativeMessages::PendingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

int NativeMessages::Deliver() {
  std::vector<Message> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping empties the queue and frees the lock before any receiver runs. A receiver may call
    // Post, which would deadlock if the mutex were still held.
    batch.swap(queue_);
  }
  Engine* engine = Engine::CurrentOrNull();
  int delivered = 0;
  for (auto& m : batch) {
    // Looked up per message, since an earlier one may have changed the scene. Without an engine
    // the whole batch is logged and dropped.
    GameObject* go = engine ? engine->FindObjectByName(m.object) : nullptr;
    if (!go) {
      Log::Warningf("Native message {}.{}: object \"{}\" not found", m.object, m.method, m.object);
      continue;
    }
    // A receiver may destroy things; walk a snapshot and re-check each component.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->Components()) targets.emplace_back(c.get());
    bool received = false;
    for (auto& ref : targets) {
      Component* c = ref.Get();
      if (!c) continue;
      const MethodInfo* mi = c->GetType().FindMethod(m.method);
      if (!mi) continue;
      if (mi->arg == ArgKind::String) {
        mi->invoke(c, ArgValue(m.argument));
      } else if (mi->arg == ArgKind::None) {
        mi->invoke(c, ArgValue());
      } else {
        Log::Warningf("Native message {}.{}: method takes a {}, not a string", m.object, m.method, ArgKindName(mi->arg));
        continue;
      }
      received = true;
    }
    // Counts messages, not calls: three components receiving one message add 1.
    if (received)
      ++delivered;
    else
      Log::Warningf("Native message {}.{} has no receiver", m.object, m.method);
  }
  return delivered;
}

}  // namespace engine
