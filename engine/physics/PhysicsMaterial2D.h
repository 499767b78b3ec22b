// Surface properties shared by colliders: friction and bounciness.
//
// As an asset it is a JSON file under Resources/ ({"friction": 0.2, "bounciness": 0.5}); a designer
// field may also give the values inline: "sharedMaterial": {"friction": 0, "bounciness": 0.8}.
// Contacts mix two surfaces the Box2D way: friction sqrt(f1 * f2), bounciness max(b1, b2).
#pragma once
#include <memory>
#include <string>

#include "engine/core/FieldCodecs.h"

namespace engine {

class PhysicsMaterial2D {
 public:
  PhysicsMaterial2D() = default;
  PhysicsMaterial2D(float friction, float bounciness) : friction(friction), bounciness(bounciness) {}

  // Reads {"friction": f, "bounciness": b}; false (and `error` set) on anything else.
  static bool FromJson(const Json& j, PhysicsMaterial2D& out, std::string& error);

  std::string name;
  float friction = 0.4f;
  float bounciness = 0;
};

// A resource path string or an inline {"friction", "bounciness"} object.
template <>
struct FieldCodec<std::shared_ptr<PhysicsMaterial2D>> {
  static void Read(std::shared_ptr<PhysicsMaterial2D>& v, const Json& j, LoadContext& ctx) {
    if (j.is_null()) { v.reset(); return; }
    if (j.is_object()) {
      auto m = std::make_shared<PhysicsMaterial2D>();
      std::string error;
      if (!PhysicsMaterial2D::FromJson(j, *m, error)) ctx.Fail(error);
      v = std::move(m);
      return;
    }
    if (!j.is_string()) ctx.Fail("expected a physics material path or {\"friction\": f, \"bounciness\": b}");
    v = std::static_pointer_cast<PhysicsMaterial2D>(ctx.LoadAsset(std::type_index(typeid(PhysicsMaterial2D)), j.get<std::string>()));
  }
  static void Copy(std::shared_ptr<PhysicsMaterial2D>& d, const std::shared_ptr<PhysicsMaterial2D>& s, CloneContext&) { d = s; }
};

}  // namespace engine
