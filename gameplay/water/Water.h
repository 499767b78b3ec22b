// Spring-surface water: a body of water drawn as one mesh whose top edge is a row of spring-driven
// nodes. Bodies crossing the surface make it dip and splash (reported by the row of WaterDetector
// triggers along it), idle waves travel along it, and bodies with a FloatingObjectQ inside the
// water's own trigger are held up by buoyancy with drag. Only the nodes within a window around the
// main camera are simulated, so one long water can span a whole level.
//
// Build() lays out nodes, mesh, colliders and the detector band from the designer fields. A water
// read from a scene without its node arrays is built when it is created; a copy of a built water
// keeps its own.
//
// Every physics step: active window, the detector's crossings of the last step, idle waves, springs,
// spread, mesh update with the edges pinned, then buoyancy (Interaction mode with floating physics
// on). Only the window's stretch of the mesh is rewritten, and the renderer draws only what is in
// view, so a frame costs the same on a short water and on a level-long one.
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "gameplay/water/FloatingList.h"
#include "gameplay/water/FloatingObjectQ.h"
#include "gameplay/water/WaterMath.h"
#include "gameplay/water/WaterSurface.h"

namespace engine {
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class WaterDetector;

// Numbers as stored in scenes.
enum class WaterMode { Animation = 0, Interaction = 1 };
enum class WaterShape { Rectangle = 0, BottomEllipse = 1, RightHalfBottomEllipse = 2, LeftHalfBottomEllipse = 3, TopEllipse = 4 };

class Water : public WaterSurface {
  ENGINE_COMPONENT(Water, WaterSurface)
 public:
  static void Reflect(engine::TypeBuilder<Water>& t);

  // The fewest segments a water may have: the edge pinning holds six nodes at each end.
  static constexpr int kMinEdgeCount = 11;

  // Lays out nodes, mesh, colliders and the "Trigger" detector child from the fields, replacing any
  // earlier build, then settles 60 steps of idle waves into the stored surface. Refuses (with a log
  // line, leaving the water unbuilt) an `_EdgeCount` below kMinEdgeCount or a width that is not
  // positive. Deterministic.
  bool Build();
  bool IsBuilt() const;

  // The surface reaction to a body crossing at local x with `velocity` (Interaction mode only): the
  // nearest node's velocity changes, and sometimes a splash effect and sound come.
  void Splash(float localX, engine::Vector2 velocity);
  void Ripple(engine::Vector3 worldPosition, float width, float strength, bool effects) override;

  // The nodes simulated in the last physics step.
  WaterMath::NodeWindow ActiveNodes() const { return window_; }
  int NodeCount() const { return static_cast<int>(_NodeXs.size()); }
  // Floating bodies now held by the water.
  const FloatingList<FloatingObjectQ>& Floating() const { return floating_; }
  // World y of the still surface (the top edge at rest).
  float SurfaceLevel() const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

  // ---- Designer fields (the node arrays are Build's results, stored with the water) ----
  std::vector<float> _NodeXs;
  std::vector<float> _NodeYs;
  // 2i is node i's bottom point, 2i+1 its surface point.
  std::vector<engine::Vector3> _Vertices;
  // Units per physics step.
  std::vector<float> _Velocities;
  std::vector<float> _Accelerations;
  std::vector<float> _Tops;
  std::vector<float> _Bottoms;
  // Outline of the polygon collider (top-ellipse shape only).
  std::vector<engine::Vector2> _ColliderPoints;
  WaterMode _Type = WaterMode::Interaction;
  WaterShape _Shape = WaterShape::Rectangle;
  engine::Color surfaceColor{1, 1, 1, 0.5f};
  engine::Color deepColor{0, 0.5f, 0.5f, 1};
  std::shared_ptr<engine::Material> waterMaterial;
  // A lighter band along the moving surface, drawn over the body; width 0 draws none.
  engine::Color crestColor{1, 1, 1, 0.55f};
  float crestWidth = 0;
  engine::Vector2 _Size{10, 5};
  int _EdgeCount = 50;
  int _MaxActiveNodes = 200;
  float _Tension = 0.02f;
  float _Damping = 0.04f;
  float _Spread = 0.05f;
  // The highest crest above the still surface; troughs go twice as deep (never to the bed) and no
  // node moves faster than half of it a step, however many bodies fall in at once. Kept below the
  // boats' freeboard so a wave never hides a hull.
  float _MaxWaveHeight = 0.3f;
  int _IdleWaveNum = 0;
  float _IdleWaveForce = 0;
  // Nodes per second.
  float _IdleWavesSpeed = 0;
  engine::Ref<engine::GameObject> _Splash;
  engine::Color _SplashColor = engine::Color::White();
  float _SplashRate = 0.1f;
  std::vector<std::shared_ptr<engine::AudioClip>> _SplashAudios;
  std::vector<std::shared_ptr<engine::AudioClip>> _IntoWaterAudios;
  engine::Vector2 _VelocityScale{1, 1};
  engine::Vector2 _MaxVelocity{30, 30};
  bool _UseFloatingPhysics = true;
  float _Drag = 0.4f;
  float _AngularDrag = 0.1f;

 private:
  // `writeMesh` false leaves the mesh for a later call (Build makes it once it has settled).
  void SetUpRunTime(bool writeMesh = true);
  void FindCamera();
  void DestroyDetectors();
  void StepIdleWaves(float dt);
  // What a step writes out of the moved window: nothing, the stored vertices, or those and the mesh.
  enum class Output { None, Vertices, Mesh };
  void StepSurface(float dt, bool spread, Output output);
  void WriteMesh(bool full);
  void ApplyBuoyancy();
  void MakeSplashEffect(int node, const WaterMath::SplashStrength& s);
  void PlayClip(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, float volume);
  engine::Color VertexColor(float localY) const;
  float RestHeight(int i) const;
  WaterMath::SurfaceLimits Limits() const;
  float BottomHeight(int i) const;

  engine::Ref<engine::MeshRenderer> renderer_;
  std::shared_ptr<engine::Mesh> mesh_;
  engine::Ref<engine::Transform> camera_;
  engine::Ref<WaterDetector> detector_;
  std::vector<engine::Vector3> crestScratch_;
  FloatingList<FloatingObjectQ> floating_;
  WaterMath::NodeWindow window_;
  WaterMath::IdleWaveState idle_;
  std::vector<float> push_;
  std::vector<float> spreadLeft_, spreadRight_;
  float gravity_ = 9.81f;
  float left_ = 0, right_ = 0, spacing_ = 0;
  double lastSplashSound_ = 0;
  bool warnedNoBody_ = false;
  bool ready_ = false;
};

}  // namespace game
