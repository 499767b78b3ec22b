#include "engine/core/Reflection.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, TypeInfo*, std::less<>>& Types() {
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
  if (!inserted && it->second != t) Log::Errorf("Component type '{}' registered twice", t->name);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second;
}

size_t TypeRegistry::Count() { return Types().size(); }

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (auto& [k, v] : Types()) out.push_back(v);
  return out;
}

}  // namespace engine
