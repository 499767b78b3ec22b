/*
 * Keeps the process-wide table from type names to TypeInfo and looks up members along a type's
 * base chain. Registration fills the table, Find reads it, and RequireType adds a replaceable
 * handler for names that are not there.
 */
#include "engine/core/Reflection.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TypeLookup.h"

namespace engine {
namespace {
std::map<std::string, TypeInfo*, std::less<>>& Types() {
  // Built on first use, because components register during static initialisation, when a plain
  // global in this file might not be constructed yet.
  static std::map<std::string, TypeInfo*, std::less<>> t;
  return t;
}
}  // namespace

const char* ArgKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "a whole number";
    case ArgKind::Float: return "a number";
    case ArgKind::String: return "a string";
    case ArgKind::Bool: return "true or false";
    case ArgKind::Object: return "an object reference";
  }
  return "?";
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& m : t->methods)
      if (m.name == n) return &m;
  return nullptr;
}

const RoutineInfo* TypeInfo::FindRoutine(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& r : t->routines)
      if (r.name == n) return &r;
  return nullptr;
}

void TypeRegistry::Register(TypeInfo* t) {
  auto [it, inserted] = Types().emplace(t->name, t);
  // The first registration stays in the table; repeating the same pointer is silent.
  if (!inserted && it->second != t) Log::Errorf("Component type '{}' registered twice", t->name);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second;
}

namespace {
UnknownTypeHandler& UnknownHandler() {
  static UnknownTypeHandler h;
  return h;
}
}  // namespace

const TypeInfo* RequireType(std::string_view name, std::string_view where) {
  if (const TypeInfo* t = TypeRegistry::Find(name)) return t;
  // Even with a handler set, the caller gets null unless the handler throws.
  if (auto& h = UnknownHandler()) h(std::string(name), std::string(where));
  return nullptr;
}

UnknownTypeHandler SetUnknownTypeHandler(UnknownTypeHandler handler) {
  // Returns the previous handler so a caller can restore it.
  return std::exchange(UnknownHandler(), std::move(handler));
}

size_t TypeRegistry::Count() { return Types().size(); }

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [k, v] : Types()) out.push_back(v);
  return out;
}

}  // namespace engine
