// Reflection: every component type registers its name, factory, designer fields and callable methods
// in one function (`static void Reflect(TypeBuilder<T>&)`), so scene files, the checker and tools
// share the same names.
//
//   class Boat : public engine::Behaviour {
//     ENGINE_COMPONENT(Boat, engine::Behaviour)
//    public:
//     static void Reflect(engine::TypeBuilder<Boat>& t) { t.Field("speed", &Boat::speed_).Method("Stop", &Boat::Stop); }
//   };
//   ENGINE_REGISTER_COMPONENT(Boat)   // in the .cpp, inside the class's namespace
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;
class TypeInfo;
class Collider2D;
class Collision2D;
namespace detail {
struct HookProbe;
}
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Thrown by loaders for malformed or inconsistent content; caught at the document boundary.
class DocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What field readers need from the document loader.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Resolves {"ref": id}, {"path": "A/B"} (from the document root) or {"template": "Prefabs/x"};
  // null gives none. Anything unresolvable fails.
  virtual GameObject* ResolveObject(const Json& spec) = 0;
  // The same specs, or {"ref": componentId}; takes the object's first component of the type.
  virtual Component* ResolveComponent(const Json& spec, const TypeInfo& type) = 0;
  // Loads an asset of a registered asset type by resource path; fails when missing.
  virtual std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path) = 0;
  [[noreturn]] virtual void Fail(const std::string& what) = 0;
};

// Maps objects of a copied hierarchy to their copies, so references inside it follow the copy.
class CloneContext {
 public:
  std::unordered_map<const Object*, Object*> map;
  template <class T> T* Remap(T* p) const {
    if (!p) return nullptr;
    auto it = map.find(static_cast<const Object*>(p));
    return it == map.end() ? p : static_cast<T*>(it->second);
  }
};

// Reads one field kind from JSON and copies it between instances. Specialise for new kinds.
template <class T, class = void>
struct FieldCodec;

struct FieldInfo {
  std::string name;
  std::function<void(Component*, const Json&, LoadContext&)> read;
  std::function<void(Component*, const Component*, CloneContext&)> copy;
};

enum class ArgKind { None, Int, Float, String, Bool, Object };
using ArgValue = std::variant<std::monostate, int, float, std::string, bool, Ref<Object>>;
const char* ArgKindName(ArgKind k);

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component*, const ArgValue&)> invoke;
};

struct RoutineInfo {
  std::string name;
  std::function<Routine(Component*)> make;
};

class TypeInfo {
 public:
  std::string name;
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> factory;  // empty for abstract types
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<RoutineInfo> routines;
  // Hooks the type overrides (Hook bits): the engine walks only components with a per-frame one and
  // tells contacts only to objects with a listener. Types made without MakeType count as having all.
  unsigned hooks = ~0u;

  bool IsA(const TypeInfo& other) const;
  const FieldInfo* FindField(std::string_view n) const;
  const MethodInfo* FindMethod(std::string_view n) const;
  const RoutineInfo* FindRoutine(std::string_view n) const;
};

// The first component of the type on the object (or the component itself); none otherwise.
Component* ComponentOf(Object* objectOrComponent, const TypeInfo& type);

class TypeRegistry {
 public:
  static void Register(TypeInfo* t);
  static const TypeInfo* Find(std::string_view name);
  static std::vector<const TypeInfo*> All();
  static size_t Count();
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& i) : info_(i) {}

  template <class F>
  TypeBuilder& Field(const char* name, F T::*m) {
    info_.fields.push_back(FieldInfo{
        name, [m](Component* c, const Json& j, LoadContext& ctx) { FieldCodec<F>::Read(static_cast<T*>(c)->*m, j, ctx); },
        [m](Component* d, const Component* s, CloneContext& ctx) {
          FieldCodec<F>::Copy(static_cast<T*>(d)->*m, static_cast<const T*>(s)->*m, ctx);
        }});
    return *this;
  }
  // A field read through a setter (for values that must be applied, not just stored).
  template <class F>
  TypeBuilder& Property(const char* name, F (T::*get)() const, void (T::*set)(F)) {
    info_.fields.push_back(FieldInfo{
        name,
        [set](Component* c, const Json& j, LoadContext& ctx) {
          std::decay_t<F> v{};
          FieldCodec<std::decay_t<F>>::Read(v, j, ctx);
          (static_cast<T*>(c)->*set)(v);
        },
        [get, set](Component* d, const Component* s, CloneContext&) {
          (static_cast<T*>(d)->*set)((static_cast<const T*>(s)->*get)());
        }});
    return *this;
  }

  TypeBuilder& Method(const char* name, void (T::*fn)()) {
    info_.methods.push_back({name, ArgKind::None, [fn](Component* c, const ArgValue&) { (static_cast<T*>(c)->*fn)(); }});
    return *this;
  }
  TypeBuilder& Method(const char* name, void (T::*fn)(int)) {
    info_.methods.push_back({name, ArgKind::Int, [fn](Component* c, const ArgValue& a) {
                               (static_cast<T*>(c)->*fn)(std::holds_alternative<int>(a) ? std::get<int>(a) : 0);
                             }});
    return *this;
  }
  TypeBuilder& Method(const char* name, void (T::*fn)(float)) {
    info_.methods.push_back({name, ArgKind::Float, [fn](Component* c, const ArgValue& a) {
                               (static_cast<T*>(c)->*fn)(std::holds_alternative<float>(a) ? std::get<float>(a) : 0.0f);
                             }});
    return *this;
  }
  TypeBuilder& Method(const char* name, void (T::*fn)(bool)) {
    info_.methods.push_back({name, ArgKind::Bool, [fn](Component* c, const ArgValue& a) {
                               (static_cast<T*>(c)->*fn)(std::holds_alternative<bool>(a) && std::get<bool>(a));
                             }});
    return *this;
  }
  TypeBuilder& Method(const char* name, void (T::*fn)(const std::string&)) {
    info_.methods.push_back({name, ArgKind::String, [fn](Component* c, const ArgValue& a) {
                               static const std::string empty;
                               (static_cast<T*>(c)->*fn)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : empty);
                             }});
    return *this;
  }
  template <class O>
  TypeBuilder& Method(const char* name, void (T::*fn)(O*)) {
    static_assert(std::is_base_of_v<Object, O>, "object arguments must be engine objects");
    info_.methods.push_back({name, ArgKind::Object, [fn](Component* c, const ArgValue& a) {
                               O* o = nullptr;
                               if (std::holds_alternative<Ref<Object>>(a)) {
                                 Object* raw = std::get<Ref<Object>>(a).Get();
                                 o = dynamic_cast<O*>(raw);
                                 // An object given where a component is expected: take its component.
                                 if constexpr (std::is_base_of_v<Component, O>) {
                                   if (!o && raw) o = dynamic_cast<O*>(ComponentOf(raw, O::StaticType()));
                                 }
                               }
                               (static_cast<T*>(c)->*fn)(o);
                             }});
    return *this;
  }
  // A routine that can be started by name.
  TypeBuilder& RoutineMethod(const char* name, Routine (T::*fn)()) {
    info_.routines.push_back({name, [fn](Component* c) { return (static_cast<T*>(c)->*fn)(); }});
    return *this;
  }

 private:
  TypeInfo& info_;
};

// Bits of TypeInfo::hooks.
enum Hook : unsigned {
  kHookFixedUpdate = 1,
  kHookUpdate = 2,
  kHookLateUpdate = 4,
  kHookGui = 8,
  kHookTrigger = 16,    // any of the trigger enter / stay / exit hooks
  kHookCollision = 32,  // any of the collision enter / stay / exit hooks
};

namespace detail {
// Which per-frame hooks T overrides: &T::Update keeps Component's member type unless some class on
// the way down declares its own. A friend of every component, as overrides are often private.
struct HookProbe {
  template <class T>
  static unsigned Of() {
    using Plain = void (Component::*)();
    using OnTrigger = void (Component::*)(Collider2D*);
    using OnCollision = void (Component::*)(const Collision2D&);
    unsigned h = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) h |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) h |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) h |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), Plain>) h |= kHookGui;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter2D), OnTrigger> || !std::is_same_v<decltype(&T::OnTriggerStay2D), OnTrigger> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit2D), OnTrigger>)
      h |= kHookTrigger;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter2D), OnCollision> ||
                  !std::is_same_v<decltype(&T::OnCollisionStay2D), OnCollision> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit2D), OnCollision>)
      h |= kHookCollision;
    return h;
  }
};

template <class T>
TypeInfo& MakeType(const char* name) {
  auto* info = new TypeInfo;
  info->name = name;
  info->base = &T::Super::StaticType();
  info->hooks = HookProbe::Of<T>();
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info->factory = [] { return std::unique_ptr<Component>(new T()); };
  }
  TypeBuilder<T> b(*info);
  if constexpr (std::is_same_v<decltype(&T::Reflect), void (*)(TypeBuilder<T>&)>) T::Reflect(b);
  TypeRegistry::Register(info);
  return *info;
}
}  // namespace detail

#define ENGINE_COMPONENT(Type, Base)                                       \
  friend struct ::engine::detail::HookProbe;                               \
                                                                           \
 public:                                                                   \
  using Super = Base;                                                      \
  static ::engine::TypeInfo& StaticType();                                 \
  const ::engine::TypeInfo& GetType() const override { return StaticType(); } \
                                                                           \
 private:

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
#define ENGINE_REGISTER_COMPONENT(Type)                                                          \
  ::engine::TypeInfo& Type::StaticType() {                                                       \
    static ::engine::TypeInfo& t = ::engine::detail::MakeType<Type>(#Type);                      \
    return t;                                                                                    \
  }                                                                                              \
  namespace {                                                                                    \
  [[maybe_unused]] const bool ENGINE_CONCAT(registered_, __LINE__) = (Type::StaticType(), true); \
  }

}  // namespace engine

#include "engine/core/FieldCodecs.h"
