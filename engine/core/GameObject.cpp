/*
 * Builds scene objects, switches them on and off and answers component queries. An object owns its
 * components, Transform first, and caches the union of the others' hook bits in hooks_. The
 * hierarchy itself lives in the transforms, so subtree walks go through Children() and back to the
 * game objects. Activity flows downwards: SetActive changes the object's own flag, RefreshActive
 * looks up the state above it, and PropagateActive settles the subtree before the engine activates
 * or deactivates components.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

// The Transform is attached by hand because AddComponent refuses that type. Its hooks are not
// added to hooks_, which matches RemoveComponent counting from index 1.
GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Engine::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().FindObjectByName(name); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  std::vector<const GameObject*> stack;
  auto& scenes = Engine::Current().Scenes();
  for (Scene* s : {scenes.ActiveScene(), scenes.PersistentScene()}) {
    if (!s) continue;
    // Pushed in reverse so that pops come in forward order. The scene pushed last is visited
    // first: active roots A, B and persistent root P are pushed as B, A, P and visited as P, A, B.
    for (auto it = s->Roots().rbegin(); it != s->Roots().rend(); ++it) stack.push_back(*it);
  }
  while (!stack.empty()) {
    const GameObject* g = stack.back();
    stack.pop_back();
    // Nothing below an inactive object is active, so its whole subtree is dropped.
    if (!g->activeInHierarchy_) continue;
    if (g->tag_ == tag) out.push_back(const_cast<GameObject*>(g));
    auto& ch = g->transform_->Children();
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->GetGameObject());
  }
  return out;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Warningf("Layer {} out of range for '{}'; kept {}", layer, name_, layer_);
    return;
  }
  layer_ = layer;
}

bool GameObject::IsPrototype() const { return scene_ && scene_->IsPrototypeStore(); }

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  RefreshActive();
}

void GameObject::RefreshActive() {
  Transform* p = transform_->Parent();
  // A root takes its state from its scene; without a scene it counts as inactive.
  bool parentActive = p ? p->GetGameObject()->activeInHierarchy_ : (scene_ && scene_->IsActivated());
  PropagateActive(parentActive);
  if (!activeInHierarchy_) Engine::Current().Routines().StopInactive();
}

void GameObject::PropagateActive(bool parentActive) {
  // First settle the state of the whole subtree, then run callbacks parents first, so that a
  // callback sees every object as active or inactive already (as Awake of a root expects of its children).
  std::vector<Ref<GameObject>> changed;
  std::vector<std::pair<GameObject*, bool>> stack{{this, parentActive}};
  while (!stack.empty()) {
    auto [g, pa] = stack.back();
    stack.pop_back();
    bool now = g->activeSelf_ && pa && !g->destroying_;
    // Children depend on this object only through its state, so if that is unchanged nothing below
    // can change and the descent ends here.
    if (now == g->activeInHierarchy_) continue;
    g->activeInHierarchy_ = now;
    changed.emplace_back(g);
    auto& ch = g->transform_->Children();
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back({(*it)->GetGameObject(), now});
  }
  Engine& e = Engine::Current();
  for (auto& r : changed) {
    // Held as a Ref because an earlier callback may have destroyed the object; the same goes for
    // the components below.
    GameObject* g = r.Get();
    if (!g) continue;
    // Snapshot: callbacks may add or remove components.
    std::vector<Ref<Component>> comps;
    comps.reserve(g->components_.size());
    for (auto& c : g->components_) comps.emplace_back(c.get());
    for (auto& cr : comps) {
      Component* c = cr.Get();
      if (!c) continue;
      // Reads the flag as it is now, not as it was when the list was made, since a callback may
      // have switched the object again.
      if (g->activeInHierarchy_) e.ActivateComponent(c);
      else e.DeactivateComponent(c);
    }
  }
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.factory) {
    Log::Errorf("Cannot add component '{}' to '{}': the type cannot be created", type.name, name_);
    return nullptr;
  }
  if (type.IsA(Transform::StaticType())) {
    Log::Errorf("'{}' already has a Transform", name_);
    return transform_;
  }
  ENGINE_ASSERT(walkers_ == 0, "a component was added while the engine walks the object's components");
  std::unique_ptr<Component> c = type.factory();
  c->gameObject_ = this;
  Component* raw = c.get();
  // The order matters: the component is owned and registered before activation, so its first
  // callbacks already find it on the object. The raw pointer is taken earlier because the move
  // empties c.
  Adopt(std::move(c));
  Engine& e = Engine::Current();
  e.RegisterComponent(raw);
  if (activeInHierarchy_) e.ActivateComponent(raw);
  return raw;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  // Components marked destroyed can still be in the list, so they are skipped. The earliest added
  // match wins.
  for (auto& c : components_)
    if (c && !c->destroyed_ && c->GetType().IsA(type)) return c.get();
  return nullptr;
}

void GameObject::CollectComponents(const TypeInfo& type, std::vector<Component*>& out) const {
  for (auto& c : components_)
    if (c && !c->destroyed_ && c->GetType().IsA(type)) out.push_back(c.get());
}

Component* GameObject::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (Component* c = GetComponent(type)) return c;
  for (Transform* t : transform_->Children())
    if (Component* c = t->GetGameObject()->GetComponentInChildren(type, includeInactive)) return c;
  return nullptr;
}

void GameObject::CollectInChildren(const TypeInfo& type, bool includeInactive, std::vector<Component*>& out) const {
  if (!includeInactive && !activeInHierarchy_) return;
  CollectComponents(type, out);
  for (Transform* t : transform_->Children()) t->GetGameObject()->CollectInChildren(type, includeInactive, out);
}

// Active state is not considered, so a component on an inactive ancestor is found too.
Component* GameObject::GetComponentInParent(const TypeInfo& type) const {
  for (const Transform* t = transform_; t; t = t->Parent())
    if (Component* c = t->GetGameObject()->GetComponent(type)) return c;
  return nullptr;
}

void GameObject::RemoveComponent(Component* c) {
  ENGINE_ASSERT(walkers_ == 0, "a component was removed while the engine walks the object's components");
  for (auto it = components_.begin(); it != components_.end(); ++it)
    if (it->get() == c) {
      // Erasing destroys the component, so c must not be used afterwards.
      components_.erase(it);
      // Several components may share a hook bit, so the mask is rebuilt from those that remain
      // instead of clearing the removed one's bits.
      hooks_ = 0;
      for (size_t i = 1; i < components_.size(); ++i) hooks_ |= components_[i]->GetType().hooks;
      return;
    }
}

void GameObject::Adopt(std::unique_ptr<Component> c) {
  hooks_ |= c->GetType().hooks;
  components_.push_back(std::move(c));
}

Component* ComponentOf(Object* o, const TypeInfo& type) {
  if (!o) return nullptr;
  // A component that matches is returned itself, even if its object has an earlier match;
  // otherwise its siblings are searched.
  if (auto* c = dynamic_cast<Component*>(o)) {
    if (c->GetType().IsA(type)) return c;
    return c->GetGameObject() ? c->GetGameObject()->GetComponent(type) : nullptr;
  }
  if (auto* g = dynamic_cast<GameObject*>(o)) return g->GetComponent(type);
  return nullptr;
}

}  // namespace engine
