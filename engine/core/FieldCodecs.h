// Field kinds known to the document loader. Add a FieldCodec specialisation for a new kind.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

namespace detail {
// Document numbers, checked against what the field can hold: 1e39 would turn into an infinite
// float, and an infinite position or drag makes the physics abort, so it fails the document instead.
template <class T>
T FiniteNumber(const Json& j, LoadContext& ctx, const char* notANumber = "expected a number") {
  // The code after this check relies on ctx.Fail not returning, here and in the codecs below.
  if (!j.is_number()) ctx.Fail(notANumber);
  double d = j.get<double>();
  // Compared as a double, before the cast, because converting an out-of-range double to a narrower
  // type is undefined. With T = float the limit is about 3.4e38, so 3e38 passes and -4e38 fails.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
    ctx.Fail("the number " + j.dump() + " is out of range");
  return static_cast<T>(d);
}
template <class T>
T WholeNumber(const Json& j, LoadContext& ctx, const char* notAWholeNumber = "expected a whole number") {
  // A number written as 3.0 is held as floating point, so it fails here although its value is
  // whole.
  if (!j.is_number_integer()) ctx.Fail(notAWholeNumber);
  const auto max = static_cast<uint64_t>(std::numeric_limits<T>::max());
  bool fits;
  // Unsigned values are compared as uint64_t, since those above the int64_t maximum would wrap if
  // read as signed. For uint8_t, 255 fits and 256 fails.
  if (j.is_number_unsigned()) {
    fits = j.get<uint64_t>() <= max;
  } else {
    int64_t v = j.get<int64_t>();
    // A negative value needs a signed T and is tested against its minimum: int8_t takes -128 but
    // not -129, and uint8_t refuses -1. Casting a negative v to uint64_t would turn it into a huge
    // number, hence the split by sign.
    fits = v >= 0 ? static_cast<uint64_t>(v) <= max : std::is_signed_v<T> && v >= static_cast<int64_t>(std::numeric_limits<T>::min());
  }
  if (!fits) ctx.Fail("the number " + j.dump() + " is out of range");
  return j.get<T>();
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void Read(bool& v, const Json& j, LoadContext& ctx) {
    // The numbers 0 and 1 are refused; only the JSON literals count.
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    v = j.get<bool>();
  }
  static void Copy(bool& d, const bool& s, CloneContext&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(T& v, const Json& j, LoadContext& ctx) {
    v = detail::WholeNumber<T>(j, ctx);
  }
  static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(T& v, const Json& j, LoadContext& ctx) {
    v = detail::FiniteNumber<T>(j, ctx);
  }
  static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

// Enumerations are stored as their number.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(T& v, const Json& j, LoadContext& ctx) {
    // The limits are those of the underlying type: an enumeration over uint8_t takes 0 to 255,
    // whether or not an enumerator has that value.
    v = static_cast<T>(detail::WholeNumber<std::underlying_type_t<T>>(j, ctx, "expected an enumeration number"));
  }
  static void Copy(T& d, const T& s, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
  static void Read(std::string& v, const Json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string");
    v = j.get<std::string>();
  }
  static void Copy(std::string& d, const std::string& s, CloneContext&) { d = s; }
};

namespace detail {
inline float Num(const Json& j, LoadContext& ctx) { return FiniteNumber<float>(j, ctx, "expected a number in the list"); }
// Both bounds are inclusive. Call it before indexing j, because the callers then read j[0] up to
// j[minN - 1] without another check.
inline void ExpectArray(const Json& j, size_t minN, size_t maxN, LoadContext& ctx, const char* what) {
  if (!j.is_array() || j.size() < minN || j.size() > maxN) ctx.Fail(std::string("expected ") + what);
}
}  // namespace detail

template <>
struct FieldCodec<Vector2> {
  static void Read(Vector2& v, const Json& j, LoadContext& ctx) {
    detail::ExpectArray(j, 2, 2, ctx, "[x, y]");
    v = {detail::Num(j[0], ctx), detail::Num(j[1], ctx)};
  }
  static void Copy(Vector2& d, const Vector2& s, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<Vector3> {
  static void Read(Vector3& v, const Json& j, LoadContext& ctx) {
    detail::ExpectArray(j, 2, 3, ctx, "[x, y, z]");
    // A two-element list leaves z at 0: [1, 2] gives (1, 2, 0).
    v = {detail::Num(j[0], ctx), detail::Num(j[1], ctx), j.size() > 2 ? detail::Num(j[2], ctx) : 0.0f};
  }
  static void Copy(Vector3& d, const Vector3& s, CloneContext&) { d = s; }
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
  static void Read(Color& v, const Json& j, LoadContext& ctx) {
    if (j.is_string()) {
      if (!Color::FromHex(j.get<std::string>().c_str(), v)) ctx.Fail("expected a colour like \"#RRGGBB\"");
      return;
    }
    detail::ExpectArray(j, 3, 4, ctx, "a colour [r, g, b, a]");
    // A missing alpha counts as 1, so [1, 0, 0] is an opaque red.
    v = {detail::Num(j[0], ctx), detail::Num(j[1], ctx), detail::Num(j[2], ctx), j.size() > 3 ? detail::Num(j[3], ctx) : 1.0f};
  }
  static void Copy(Color& d, const Color& s, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<Rect> {
  static void Read(Rect& v, const Json& j, LoadContext& ctx) {
    detail::ExpectArray(j, 4, 4, ctx, "a rectangle [x, y, width, height]");
    v = {detail::Num(j[0], ctx), detail::Num(j[1], ctx), detail::Num(j[2], ctx), detail::Num(j[3], ctx)};
  }
  static void Copy(Rect& d, const Rect& s, CloneContext&) { d = s; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list");
    // Clearing first makes resize build fresh elements. Without it, a record element would keep
    // old values in the fields that its document entry leaves out.
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(v[i], j[i], ctx);
  }
  static void Copy(std::vector<T>& d, const std::vector<T>& s, CloneContext& ctx) {
    d.resize(s.size());
    // Goes through the element codec instead of assigning the whole vector, so that a list of Ref
    // is remapped entry by entry and does not keep pointing at the source's objects.
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<T>::Copy(d[i], s[i], ctx);
  }
};

// References to objects and components in the same document, or to templates.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& v, const Json& j, LoadContext& ctx) {
    if constexpr (std::is_same_v<T, GameObject>) {
      v = ctx.ResolveObject(j);
    } else {
      // The cast is unchecked: it relies on ResolveComponent giving back a component of the
      // requested type, or null.
      v = static_cast<T*>(ctx.ResolveComponent(j, T::StaticType()));
    }
  }
  static void Copy(Ref<T>& d, const Ref<T>& s, CloneContext& ctx) { d = ctx.Remap(s.Get()); }
};

// Assets by resource path ("Audios/button_press"). Shared, never copied deeply.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& v, const Json& j, LoadContext& ctx) {
    // An explicit null clears the field, whereas a path replaces it.
    if (j.is_null()) { v.reset(); return; }
    if (!j.is_string()) ctx.Fail("expected a resource path");
    // The type index tells the loader which kind of asset is wanted, and the unchecked cast back
    // to T depends on getting that kind.
    v = std::static_pointer_cast<T>(ctx.LoadAsset(std::type_index(typeid(T)), j.get<std::string>()));
  }
  static void Copy(std::shared_ptr<T>& d, const std::shared_ptr<T>& s, CloneContext&) { d = s; }
};

// Plain records with their own fields: `static void ReflectFields(engine::RecordBuilder<T>&)`.
template <class T>
class RecordBuilder {
 public:
  // One field with its type erased: fields of different types sit in one list because read and
  // copy hide the type behind the record's own T.
  struct Entry {
    std::string name;
    std::function<void(T&, const Json&, LoadContext&)> read;
    std::function<void(T&, const T&, CloneContext&)> copy;
  };
  template <class F>
  RecordBuilder& Field(const char* name, F T::*m) {
    // The lambdas hold the member pointer and fix FieldCodec<F> at compile time, so a field may
    // itself be a list, a reference or another record.
    entries.push_back({name, [m](T& o, const Json& j, LoadContext& ctx) { FieldCodec<F>::Read(o.*m, j, ctx); },
                       [m](T& d, const T& s, CloneContext& ctx) { FieldCodec<F>::Copy(d.*m, s.*m, ctx); }});
    return *this;
  }
  std::vector<Entry> entries;
};

template <class T>
concept Record = requires(RecordBuilder<T>& b) { T::ReflectFields(b); };

template <Record T>
struct FieldCodec<T, void> {
  static const RecordBuilder<T>& Builder() {
    // Built on first use and shared by later reads and copies, so ReflectFields runs once for each
    // record type.
    static RecordBuilder<T> b = [] { RecordBuilder<T> x; T::ReflectFields(x); return x; }();
    return b;
  }
  static void Read(T& v, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object with fields");
    const auto& b = Builder();
    // Walks the document's keys, not the registered fields: a field that the document leaves out
    // keeps the value it had in v, while an unknown key fails.
    for (auto it = j.begin(); it != j.end(); ++it) {
      const typename RecordBuilder<T>::Entry* e = nullptr;
      // The search does not stop at a match, so if a name is registered twice the later entry is
      // used.
      for (auto& x : b.entries)
        if (x.name == it.key()) e = &x;
      if (!e) ctx.Fail("unknown record field '" + it.key() + "'");
      e->read(v, it.value(), ctx);
    }
  }
  static void Copy(T& d, const T& s, CloneContext& ctx) {
    // Copies just the registered fields; a member that ReflectFields does not name keeps its old
    // value in d.
    for (auto& e : Builder().entries) e.copy(d, s, ctx);
  }
};

}  // namespace engine
