// Hands out short-lived scene objects (shells, explosions, splashes) by template name and takes them
// back instead of destroying them. A plain object reached through Instance(); the objects it holds
// belong to the current scene, so scenes that use it drop it (ClearInstance) when they start.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"

namespace game {

class SceneObjectPool {
 public:
  // The current pool, made empty when there is none.
  static SceneObjectPool& Instance();
  // Drops the current pool; the next Instance() makes a new empty one.
  static void ClearInstance();

  // An active object of the template at the root of the built-in resources: the oldest idle one of
  // that name (as it was returned, still under its holder), else a new copy named `name`. Null
  // (logged) when there is no such template. The caller places and starts it.
  engine::GameObject* Spawn(const std::string& name);
  // Deactivates the object and keeps it, under the holder named its name + "pool", for reuse under
  // its name. Returning an object that is idle already changes nothing.
  void Despawn(engine::GameObject* object);

  // Idle objects kept for `name` (destroyed ones included until they are met).
  size_t IdleCount(const std::string& name) const;

 private:
  struct Cached {
    engine::Ref<engine::GameObject> prototype;
    bool missing = false;
  };
  engine::GameObject* Template(const std::string& name);

  std::unordered_map<std::string, std::deque<engine::Ref<engine::GameObject>>> idle_;
  std::unordered_map<std::string, Cached> templates_;
};

}  // namespace game
