// Designer events: persistent calls read from scene data (target component, method, optional constant
// argument), plus listeners added in code. A call whose target is gone is skipped.
//
// In a document:  "m_event": [{"target": {"ref": "stage"}, "component": "AiJiLeave7", "method": "StartLeave"},
//                             {"target": {"ref": "door"}, "method": "SetOpen", "arg": true}]
// "component" is optional (the first component of the target with that method is taken); with
// "dynamic": true a one-argument event passes its own argument instead of "arg".
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

namespace engine {

struct PersistentCall {
  Ref<Component> target;
  std::string method;
  const MethodInfo* info = nullptr;
  ArgValue arg;
  bool dynamic = false;
};

class SceneEventBase {
 public:
  const std::vector<PersistentCall>& PersistentCalls() const { return calls_; }
  size_t PersistentCount() const { return calls_.size(); }
  // Adds a persistent call from code (tests and tools); the method must be registered.
  bool AddPersistentCall(Component* target, const std::string& method, ArgValue arg = {});

  // Reads the JSON list above; fails with a clear message on unknown targets or methods.
  void ReadCalls(const Json& j, LoadContext& ctx, ArgKind dynamicKind);
  void CopyCalls(const SceneEventBase& src, CloneContext& ctx);

 protected:
  void InvokePersistent(const ArgValue* dynamicArg);
  std::vector<PersistentCall> calls_;
};

class SceneEvent : public SceneEventBase {
 public:
  using Token = Event<>::Token;
  void Invoke() {
    InvokePersistent(nullptr);
    listeners_.Invoke();
  }
  Token AddListener(std::function<void()> fn) { return listeners_.Add(std::move(fn)); }
  Token AddListener(const Object* owner, std::function<void()> fn) { return listeners_.Add(owner, std::move(fn)); }
  template <class T> void AddListener(T* owner, void (T::*fn)()) { listeners_.Add(owner, fn); }
  template <class T> void RemoveListener(T* owner, void (T::*fn)()) { listeners_.Remove(owner, fn); }
  void RemoveListener(Token t) { listeners_.Remove(t); }
  void RemoveAllListeners() { listeners_.Clear(); }
  // Persistent calls or listeners present.
  bool HasAny() const { return !calls_.empty() || listeners_.HasSubscribers(); }
  size_t ListenerCount() const { return listeners_.Count(); }

 private:
  Event<> listeners_;
};

template <class A> constexpr ArgKind ArgKindOf() {
  if constexpr (std::is_same_v<A, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<A, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<A, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<A, std::string>) return ArgKind::String;
  else return ArgKind::Object;
}

// A designer event with one argument (int, float, bool, string or an object pointer).
template <class A>
class SceneEvent1 : public SceneEventBase {
 public:
  using Token = typename Event<A>::Token;
  void Invoke(A a) {
    ArgValue v = ToArg(a);
    InvokePersistent(&v);
    listeners_.Invoke(a);
  }
  Token AddListener(std::function<void(A)> fn) { return listeners_.Add(std::move(fn)); }
  template <class T> void AddListener(T* owner, void (T::*fn)(A)) { listeners_.Add(owner, fn); }
  template <class T> void RemoveListener(T* owner, void (T::*fn)(A)) { listeners_.Remove(owner, fn); }
  void RemoveListener(Token t) { listeners_.Remove(t); }
  void RemoveAllListeners() { listeners_.Clear(); }
  bool HasAny() const { return !calls_.empty() || listeners_.HasSubscribers(); }

 private:
  static ArgValue ToArg(A a) {
    if constexpr (std::is_pointer_v<A>) return Ref<Object>(static_cast<Object*>(a));
    else return ArgValue(a);
  }
  Event<A> listeners_;
};

template <>
struct FieldCodec<SceneEvent> {
  static void Read(SceneEvent& v, const Json& j, LoadContext& ctx) { v.ReadCalls(j, ctx, ArgKind::None); }
  static void Copy(SceneEvent& d, const SceneEvent& s, CloneContext& ctx) { d.CopyCalls(s, ctx); }
};
template <class A>
struct FieldCodec<SceneEvent1<A>> {
  static void Read(SceneEvent1<A>& v, const Json& j, LoadContext& ctx) { v.ReadCalls(j, ctx, ArgKindOf<A>()); }
  static void Copy(SceneEvent1<A>& d, const SceneEvent1<A>& s, CloneContext& ctx) { d.CopyCalls(s, ctx); }
};

}  // namespace engine
