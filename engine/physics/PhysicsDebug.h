// World-space outlines of the physics world for a debug overlay. The render layer draws them when
// Physics2D::DebugDrawEnabled() is true (setting "physics-debug" = "1", or switched on in code):
//
//   if (Physics2D::DebugDrawEnabled())
//     for (auto& s : Physics2D::DebugGeometry().shapes) DrawOutline(s);
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;

struct PhysicsDebugShape {
  enum class Kind { Polygon, Circle, Edge };
  Kind kind = Kind::Polygon;
  // Polygon: closed outline; Edge: the two ends. World space.
  std::vector<Vector2> points;
  Vector2 center;  // circle
  float radius = 0;
  bool trigger = false;
  bool isStatic = false;  // on the shared static body or a static Rigidbody2D
  bool awake = false;
  Ref<Collider2D> collider;
};

struct PhysicsDebugJoint {
  // The two anchors in the world, and the two bodies' positions.
  Vector2 anchorA, anchorB, bodyA, bodyB;
  const char* type = "";
};

struct PhysicsDebugGeometry {
  std::vector<PhysicsDebugShape> shapes;
  std::vector<PhysicsDebugJoint> joints;
};

}  // namespace engine
