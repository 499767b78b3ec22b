// One hit of a 2D ray cast. It holds the collider weakly, so a stored hit never dangles: once the
// collider is gone, Collider() gives null and the hit tests false.
#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;
class GameObject;

struct RaycastHit2D {
  Vector2 point;
  // Surface normal at the hit; for a ray that starts inside a collider, the reverse of the ray.
  Vector2 normal;
  float distance = 0;
  // distance / the ray's length.
  float fraction = 0;
  Ref<Collider2D> collider;

  Collider2D* Collider() const { return collider.Get(); }
  Rigidbody2D* GetRigidbody() const;
  Transform* GetTransform() const;
  GameObject* GetGameObject() const;
  explicit operator bool() const { return collider.Get() != nullptr; }
};

}  // namespace engine
