#include "core/SceneObjectPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {
std::unique_ptr<SceneObjectPool>& Current() {
  static std::unique_ptr<SceneObjectPool> pool;
  return pool;
}
}  // namespace

SceneObjectPool& SceneObjectPool::Instance() {
  auto& p = Current();
  if (!p) p = std::make_unique<SceneObjectPool>();
  return *p;
}

void SceneObjectPool::ClearInstance() { Current().reset(); }

GameObject* SceneObjectPool::Template(const std::string& name) {
  auto it = templates_.find(name);
  if (it != templates_.end() && (it->second.missing || it->second.prototype)) return it->second.prototype.Get();
  GameObject* t = engine::Engine::Current().Resources().LoadTemplate(name);
  templates_[name] = Cached{t, t == nullptr};
  return t;
}

GameObject* SceneObjectPool::Spawn(const std::string& name) {
  auto list = idle_.find(name);
  if (list != idle_.end()) {
    // An idle object can die with its scene or be destroyed by other code; such entries are dropped
    // here instead of being handed out.
    while (!list->second.empty()) {
      Ref<GameObject> ref = list->second.front();
      list->second.pop_front();
      if (GameObject* go = ref.Get(); go && !go->IsDestroyPending()) {
        go->SetActive(true);
        return go;
      }
    }
  }
  GameObject* tpl = Template(name);
  if (!tpl) {
    engine::Log::Errorf("SceneObjectPool: there is no template \"{}\" to spawn", name);
    return nullptr;
  }
  GameObject* copy = engine::Instantiate(tpl);
  if (copy) copy->SetName(name);
  return copy;
}

void SceneObjectPool::Despawn(GameObject* object) {
  if (!object) {
    engine::Log::Warning("SceneObjectPool: Despawn of no object");
    return;
  }
  auto& list = idle_[object->Name()];
  // A second return (a timer and a hit in the same frame) must not queue the object twice, or two
  // spawns would hand out the same object.
  bool queued = std::any_of(list.begin(), list.end(), [object](const Ref<GameObject>& r) { return r.Get() == object; });
  object->SetActive(false);
  const std::string holderName = object->Name() + "pool";
  GameObject* holder = GameObject::Find(holderName);
  if (!holder) holder = GameObject::Create(holderName);
  if (object->GetTransform()->Parent() != holder->GetTransform()) object->GetTransform()->SetParent(holder->GetTransform());
  if (!queued) list.emplace_back(object);
}

size_t SceneObjectPool::IdleCount(const std::string& name) const {
  auto it = idle_.find(name);
  return it == idle_.end() ? 0 : it->second.size();
}

}  // namespace game
