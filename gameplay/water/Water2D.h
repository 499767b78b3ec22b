// The second, simpler water surface: one rectangular mesh whose top row of vertices follows a row of
// spring nodes across the whole width (no camera window, no detector row). Bodies entering and
// leaving its own trigger splash it, idle waves run along it, an optional line traces the surface,
// and bodies with a FloatingObject2DQ get buoyancy and drag.
//
// Needs `waterMaterial`: without it the water logs "Please add water material" when created and
// stays still (no nodes). A water read from a scene is built (Build) when it is created.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "gameplay/water/FloatingList.h"
#include "gameplay/water/FloatingObject2DQ.h"
#include "gameplay/water/WaterMath.h"
#include "gameplay/water/WaterSurface.h"

namespace engine {
class BoxCollider2D;
class LineRenderer;
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class Water2D;

struct WaterNode {
  float targetHeight = 0;
  float height = 0;
  // Units per physics step.
  float velocity = 0;
  engine::Ref<Water2D> owner;
  int index = 0;
};

class Water2D : public WaterSurface {
  ENGINE_COMPONENT(Water2D, WaterSurface)
 public:
  static void Reflect(engine::TypeBuilder<Water2D>& t);

  // Makes the mesh (bottom row of vertices, then the top row) and gives it the material. With
  // `createCollider` it also fetches or adds the trigger box of the water's size, and with
  // `createSurfaceLine` the surface line. Refuses (with a log line) fewer than one subdivision.
  bool Build();

  // Disturbs the surface at the top vertex nearest to world point `p`: its node gets `push` more
  // velocity, and the nodes closer than `radius` on each side are set to push / (waveDampening *
  // (k + 1)). With `emit`, splash particles come out there. Any splash sound plays once.
  void Splash(engine::Vector3 p, float push, float radius, bool emit);
  void Ripple(engine::Vector3 worldPosition, float width, float strength, bool effects) override;
  // Moves the rest height of every node to `level` (local y) and resizes the trigger box to match;
  // buoyancy measures the surface at the new level from the next step.
  void SetWaterLevel(float level);
  // Local y of the still surface (the top edge at rest until SetWaterLevel moves it).
  float WaterLevel() const { return level_; }

  const std::vector<WaterNode>& Nodes() const { return nodes_; }
  const FloatingList<FloatingObject2DQ>& Floating() const { return floating_; }
  // Index of the first top vertex in the mesh.
  int FirstTopVertex() const { return h0_; }
  engine::ParticleSystem* SplashParticles() const;

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  // ---- Designer fields ----
  engine::Vector2 m_Size{55, 10};
  int m_Subdivisions = 240;
  float m_Tension = 0.025f;
  float m_Damping = 0.025f;
  float m_Spread = 0.07f;
  int m_Neighbours = 2;
  // The highest crest above the still surface; troughs go twice as deep (never to the bottom) and no
  // node moves faster than half of it a step, however many bodies fall in at once.
  float maxWaveHeight = 0.3f;
  float idleWaveForce = 0.1f;
  int idleWaveNumber = 8;
  // Nodes per second.
  float idleWaveSpeed = 150;
  engine::Color surfaceColor{1, 1, 1, 0.5f};
  engine::Color deepColor{0, 0.5f, 0.5f, 1};
  std::shared_ptr<engine::Material> waterMaterial;
  float waveDampening = 1;
  float intoWaterMaxVelocity = 1;
  float intoWaterVelocityScale = 0.08f;
  engine::Ref<engine::GameObject> intoWaterSplash;
  std::vector<std::shared_ptr<engine::AudioClip>> splashSounds;
  bool createCollider = true;
  bool haveFloatingPhysics = false;
  float m_DragFactor = 0.4f;
  float m_AngularDragFactor = 0.1f;
  bool createSurfaceLine = false;
  float surfaceLineWidth = 0.5f;
  engine::Color surfaceLineColor{0.8f, 0.8f, 0.8f, 0.3f};
  std::shared_ptr<engine::Material> surfaceLineMaterial;

 private:
  void SplashImpl(engine::Vector3 p, float push, float radius, bool emit, bool sound);
  void Cross(engine::Collider2D* other, bool entering);
  void ApplyBuoyancy();
  void HoldWithinLimits();

  std::vector<WaterNode> nodes_;
  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<engine::Vector3> vertices_;
  int h0_ = 0;
  engine::Ref<engine::ParticleSystem> particles_;
  engine::Ref<engine::BoxCollider2D> box_;
  engine::Ref<engine::LineRenderer> line_;
  float gravity_ = 9.81f;
  float level_ = 0;
  WaterMath::IdleWaveState idle_;
  std::vector<float> spreadLeft_, spreadRight_;
  FloatingList<FloatingObject2DQ> floating_;
  bool warnedNoBody_ = false;
};

}  // namespace game
