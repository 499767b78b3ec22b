// The physics queries and world settings game code reaches statically, on the current engine.
//
// Queries see transforms moved by code since the last step (they sync first), hit trigger colliders,
// and use every layer but "Ignore Raycast" unless given a mask. A ray that starts inside a collider
// reports it at distance 0 with the normal against the ray; a ray of zero length hits nothing.
// Results are sorted nearest first (overlaps: by the colliders' z, lowest first).
#pragma once
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsDebug.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr int DefaultRaycastLayers = PhysicsSettings::kDefaultRaycastLayers;
  static constexpr int AllLayers = PhysicsSettings::kAllLayers;
  static constexpr int IgnoreRaycastLayer = 1 << PhysicsSettings::kIgnoreRaycastLayer;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static Vector2 Gravity();
  static void SetGravity(Vector2 g);

  // The nearest hit (a hit that tests false when nothing is hit) / every collider the ray crosses.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity, int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
  // The segment from start to end.
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, int layerMask = DefaultRaycastLayers);
  // A 3D ray (e.g. from a camera through a screen point) against each collider in the plane of its
  // object's z; nearest first along the ray.
  static RaycastHit2D GetRayIntersection(Vector3 origin, Vector3 direction, float distance = Infinity,
                                         int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> GetRayIntersectionAll(Vector3 origin, Vector3 direction, float distance = Infinity,
                                                         int layerMask = DefaultRaycastLayers);

  static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = DefaultRaycastLayers);
  // A box of `size` centred at `center`, turned by `angle` degrees.
  static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);

  // The layer collision matrix (project data, changeable at run time).
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);
  // Bit j set when `layer` collides with layer j.
  static int GetLayerCollisionMask(int layer);

  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);
  static bool QueriesStartInColliders();
  static void SetQueriesStartInColliders(bool on);

  // Pushes transforms moved by code into the physics world now (queries do it themselves).
  static void SyncTransforms();

  // Debug overlay hook for the render layer (see PhysicsDebug.h).
  static bool DebugDrawEnabled();
  static void SetDebugDrawEnabled(bool on);
  static PhysicsDebugGeometry DebugGeometry();
};

}  // namespace engine
