// Base of everything that lives in a scene, and the weak handle that knows when its target died.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Assert.h"

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t Slot() const { return slot_; }
  uint32_t Generation() const { return gen_; }
  // Unique for the run: two objects never share one id, even after destruction.
  uint64_t InstanceId() const { return (static_cast<uint64_t>(gen_) << 32) | slot_; }
  // True from Destroy() until the object is gone (it still works until the end of the frame).
  bool IsDestroyPending() const { return destroyPending_; }

 private:
  friend class ObjectRegistry;
  friend class Engine;
  friend class GameObject;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
  bool destroyPending_ = false;
};

// Process-wide table of live objects, indexed by slot, checked by generation.
class ObjectRegistry {
 public:
  static bool IsAlive(uint32_t slot, uint32_t gen) {
    auto& g = Generations();
    return slot < g.size() && g[slot] == gen;
  }
  static size_t LiveCount();

 private:
  friend class Object;
  static void Register(Object* o);
  static void Unregister(Object* o);
  static std::vector<uint32_t>& Generations();
};

// A weak reference: tests false once the target is destroyed. Cheap to copy; never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) { Reset(o.Get()); }

  void Reset(T* p = nullptr) {
    ptr_ = p;
    if (p) {
      const Object* o = p;
      slot_ = o->Slot();
      gen_ = o->Generation();
    } else {
      slot_ = gen_ = 0;
    }
  }
  T* Get() const { return ptr_ && ObjectRegistry::IsAlive(slot_, gen_) ? ptr_ : nullptr; }
  // Dereferencing asks first; a dead handle here is a bug in the caller, who should have tested it.
  T* operator->() const {
    T* p = Get();
    ENGINE_ASSERT(p, "a dead or empty Ref was dereferenced");
    return p;
  }
  T& operator*() const {
    T* p = Get();
    ENGINE_ASSERT(p, "a dead or empty Ref was dereferenced");
    return *p;
  }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  // The raw pointer held, even if dead: only for identity comparisons, never dereference.
  const void* Identity() const { return ptr_; }

 private:
  T* ptr_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
};

// Dynamic cast for Ref'd objects that may be dead.
template <class T, class U>
T* As(U* p) { return p ? dynamic_cast<T*>(p) : nullptr; }

}  // namespace engine
