/*
 * Turns the designer's JSON list into calls_, a vector of records that each pair a target
 * component with a method already looked up, and runs that list when the event fires. Lookups and
 * kind checks happen in ReadCalls at load time, so InvokePersistent only follows the stored
 * MethodInfo. CopyCalls gives a cloned event the same list with its references passed through the
 * clone's remapping.
 */
#include "engine/core/SceneEvent.h"

#include "engine/core/Component.h"
#include "engine/core/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/TypeLookup.h"

namespace engine {

bool SceneEventBase::AddPersistentCall(Component* target, const std::string& method, ArgValue arg) {
  if (!target) return false;
  const MethodInfo* m = target->GetType().FindMethod(method);
  if (!m) {
    Log::Errorf("No method '{}' on {}", method, target->GetType().name);
    return false;
  }
  calls_.push_back({target, method, m, std::move(arg), false});
  return true;
}

void SceneEventBase::ReadCalls(const Json& j, LoadContext& ctx, ArgKind dynamicKind) {
  if (!j.is_array()) ctx.Fail("expected a list of calls [{\"target\": ..., \"method\": ...}]");
  // The new list replaces earlier calls rather than adding to them, so reading twice leaves no
  // duplicates.
  calls_.clear();
  for (auto& c : j) {
    if (!c.is_object()) ctx.Fail("each call must be an object with target and method");
    for (auto it = c.begin(); it != c.end(); ++it) {
      const std::string& k = it.key();
      if (k != "target" && k != "component" && k != "method" && k != "arg" && k != "dynamic")
        ctx.Fail("unknown key '" + k + "' in an event call");
    }
    if (!c.contains("target") || !c.contains("method") || !c["method"].is_string())
      ctx.Fail("an event call needs \"target\" and \"method\"");
    std::string method = c["method"].get<std::string>();
    Component* target = nullptr;
    if (c.contains("component")) {
      if (!c["component"].is_string()) ctx.Fail("\"component\" must be a type name");
      const TypeInfo* t = RequireType(c["component"].get<std::string>(), "an event call");
      if (!t) ctx.Fail("unknown component type '" + c["component"].get<std::string>() + "' in an event call");
      target = ctx.ResolveComponent(c["target"], *t);
    } else {
      GameObject* go = ctx.ResolveObject(c["target"]);
      if (!go) ctx.Fail("event call target is missing");
      // Component order decides here: if two components both have the method, the earlier one gets
      // the call. Naming "component" in the document picks the other.
      for (auto& comp : go->Components())
        if (comp->GetType().FindMethod(method)) { target = comp.get(); break; }
      if (!target) ctx.Fail("no component of '" + go->Name() + "' has a method '" + method + "'");
    }
    if (!target) ctx.Fail("event call target is missing");
    // The branch that names a component has not checked the method yet, and both branches need the
    // MethodInfo to store.
    const MethodInfo* m = target->GetType().FindMethod(method);
    if (!m) ctx.Fail("unknown event method '" + method + "' on " + target->GetType().name);
    PersistentCall pc;
    pc.target = target;
    pc.method = method;
    pc.info = m;
    pc.dynamic = c.value("dynamic", false);
    // A dynamic call ignores any "arg" beside it. Kinds must match exactly, with no conversion: a
    // float event cannot drive a method that takes an int.
    if (pc.dynamic) {
      if (dynamicKind == ArgKind::None) ctx.Fail("\"dynamic\" needs an event with an argument");
      if (m->arg != dynamicKind)
        ctx.Fail("method '" + method + "' takes " + ArgKindName(m->arg) + ", the event passes " + ArgKindName(dynamicKind));
    } else if (c.contains("arg")) {
      const Json& a = c["arg"];
      switch (m->arg) {
        case ArgKind::None:
          ctx.Fail("method '" + method + "' takes no argument");
          break;
        case ArgKind::Int:
          pc.arg = detail::WholeNumber<int>(a, ctx, ("method '" + method + "' takes a whole number").c_str());
          break;
        case ArgKind::Float:
          pc.arg = detail::FiniteNumber<float>(a, ctx, ("method '" + method + "' takes a number").c_str());
          break;
        case ArgKind::String:
          if (!a.is_string()) ctx.Fail("method '" + method + "' takes a string");
          pc.arg = a.get<std::string>();
          break;
        case ArgKind::Bool:
          if (!a.is_boolean()) ctx.Fail("method '" + method + "' takes true or false");
          pc.arg = a.get<bool>();
          break;
        case ArgKind::Object: pc.arg = Ref<Object>(ctx.ResolveObject(a)); break;
      }
    } else {
      // No constant given: the method gets its kind's default.
      switch (m->arg) {
        // The literal's type selects what the variant holds, and it must match the method's kind:
        // 0 is held as an int, 0.0f as a float.
        case ArgKind::Int: pc.arg = 0; break;
        case ArgKind::Float: pc.arg = 0.0f; break;
        case ArgKind::String: pc.arg = std::string(); break;
        case ArgKind::Bool: pc.arg = false; break;
        default: break;
      }
    }
    calls_.push_back(std::move(pc));
  }
}

void SceneEventBase::CopyCalls(const SceneEventBase& src, CloneContext& ctx) {
  calls_ = src.calls_;
  for (auto& c : calls_) {
    c.target = ctx.Remap(c.target.Get());
    // The check must come first, because std::get on a variant holding another type throws.
    if (std::holds_alternative<Ref<Object>>(c.arg)) c.arg = Ref<Object>(ctx.Remap(std::get<Ref<Object>>(c.arg).Get()));
  }
}

void SceneEventBase::InvokePersistent(const ArgValue* dynamicArg) {
  if (calls_.empty()) return;
  // Iterates over a copy because an invoked method may change calls_, which would invalidate the
  // loop. Calls added meanwhile first run on the next invoke. The target is fetched per call, so
  // one destroyed by an earlier call is skipped.
  auto snapshot = calls_;
  for (auto& c : snapshot) {
    Component* t = c.target.Get();
    if (!t || !c.info) continue;
    c.info->invoke(t, c.dynamic && dynamicArg ? *dynamicArg : c.arg);
  }
}

}  // namespace engine
