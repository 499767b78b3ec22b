// Scene objects: name, tag, layer, active state, a transform and an ordered list of components.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
 public:
  // Makes an empty active object at the root of the active scene (or under parent).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The first active object with this name across loaded scenes (persistent ones included).
  static GameObject* Find(std::string_view name);
  // Every active object with this tag.
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs Awake/OnEnable or OnDisable across the subtree; deactivation stops the subtree's routines.
  void SetActive(bool on);

  Transform* GetTransform() const { return transform_; }
  Scene* GetScene() const { return scene_; }
  // A template held by the resource cache: never active, never receives callbacks.
  bool IsPrototype() const;

  template <class T> T* AddComponent() { return static_cast<T*>(AddComponent(T::StaticType())); }
  // Adds a component by type; Awake and OnEnable run at once when the object is active.
  Component* AddComponent(const TypeInfo& type);
  template <class T> T* GetComponent() const { return static_cast<T*>(GetComponent(T::StaticType())); }
  Component* GetComponent(const TypeInfo& type) const;
  template <class T> std::vector<T*> GetComponents() const {
    std::vector<Component*> raw;
    CollectComponents(T::StaticType(), raw);
    std::vector<T*> out;
    out.reserve(raw.size());
    for (auto* c : raw) out.push_back(static_cast<T*>(c));
    return out;
  }
  void CollectComponents(const TypeInfo& type, std::vector<Component*>& out) const;
  // Hooks (TypeInfo::hooks bits) that some component of this object overrides.
  unsigned ComponentHooks() const { return hooks_; }
  // Depth-first, this object first. Inactive objects are skipped unless includeInactive.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
    return static_cast<T*>(GetComponentInChildren(T::StaticType(), includeInactive));
  }
  Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Component*> raw;
    CollectInChildren(T::StaticType(), includeInactive, raw);
    std::vector<T*> out;
    out.reserve(raw.size());
    for (auto* c : raw) out.push_back(static_cast<T*>(c));
    return out;
  }
  void CollectInChildren(const TypeInfo& type, bool includeInactive, std::vector<Component*>& out) const;
  // This object first, then its ancestors.
  template <class T> T* GetComponentInParent() const { return static_cast<T*>(GetComponentInParent(T::StaticType())); }
  Component* GetComponentInParent(const TypeInfo& type) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Held while engine code walks this object's component list itself (not a snapshot) and calls
  // into the components: adding or removing a component meanwhile would break the walk (asserted).
  class ComponentWalk {
   public:
    explicit ComponentWalk(const GameObject& g) : g_(g) { ++g_.walkers_; }
    ~ComponentWalk() { --g_.walkers_; }
    ComponentWalk(const ComponentWalk&) = delete;
    ComponentWalk& operator=(const ComponentWalk&) = delete;

   private:
    const GameObject& g_;
  };

 private:
  friend class Engine;
  friend class Component;
  friend class Transform;
  friend class SceneBuilder;
  friend class Scene;
  friend class SceneManager;
  explicit GameObject(std::string name);

  void RefreshActive();
  void PropagateActive(bool parentActive);
  void RemoveComponent(Component* c);
  // Appends a component made for this object.
  void Adopt(std::unique_ptr<Component> c);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  Transform* transform_ = nullptr;  // also components_[0]
  Scene* scene_ = nullptr;
  size_t rootIndex_ = 0;  // place in its scene's roots while it is one
  std::vector<std::unique_ptr<Component>> components_;
  unsigned hooks_ = 0;
  mutable int walkers_ = 0;
};

}  // namespace engine

#include "engine/core/Component.h"
