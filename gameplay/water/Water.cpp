/*
 * Simulates a strip of water as a row of spring nodes and draws it as one mesh. Awake runs Build
 * or, when the stored arrays already fit, just SetUpRunTime. FixedUpdate picks the window of nodes
 * near the camera, lets the detector sweep, moves the nodes in StepSurface and pushes the floating
 * bodies. Splash and Ripple merely change node velocities, so their effect shows at the next
 * StepSurface. The trigger callbacks keep the list that ApplyBuoyancy reads. Stepping and kicks
 * wait for ready_.
 */
#include "gameplay/water/Water.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/water/WaterDetector.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(Water)

namespace {
constexpr int kSpreadPasses = 8;
constexpr int kSettleSteps = 60;
// This name is the link between Build, which creates the child, and DestroyDetectors and
// SetUpRunTime, which look for it. Any direct child with this name is destroyed on a rebuild, so
// other children need other names.
constexpr const char* kDetectorName = "Trigger";

// Half an ellipse of half-height h over half-width a, at u; never negative under the root, so the
// ends (where it is zero) cannot turn into NaN through rounding.
float EllipseRise(float h, float u, float a) {
  // With h = 5, a = 5 and u = 3, k is 3 and the rise is sqrt(25 - 9) = 4; at u = 0 it is the full
  // h.
  float k = h * u / a;
  return std::sqrt(std::max(0.0f, h * h - k * k));
}
}  // namespace

// The strings are the names the fields are known by, so they have to stay in step with stored
// data. Build's arrays are listed beside the designer values, which lets a copy keep its layout;
// window_, push_, idle_ and the references are not listed, and SetUpRunTime makes them again.
void Water::Reflect(engine::TypeBuilder<Water>& t) {
  t.Field("_NodeXs", &Water::_NodeXs)
      .Field("_NodeYs", &Water::_NodeYs)
      .Field("_Vertices", &Water::_Vertices)
      .Field("_Velocities", &Water::_Velocities)
      .Field("_Accelerations", &Water::_Accelerations)
      .Field("_Tops", &Water::_Tops)
      .Field("_Bottoms", &Water::_Bottoms)
      .Field("_ColliderPoints", &Water::_ColliderPoints)
      .Field("_Type", &Water::_Type)
      .Field("_Shape", &Water::_Shape)
      .Field("surfaceColor", &Water::surfaceColor)
      .Field("deepColor", &Water::deepColor)
      .Field("waterMaterial", &Water::waterMaterial)
      .Field("crestColor", &Water::crestColor)
      .Field("crestWidth", &Water::crestWidth)
      .Field("_Size", &Water::_Size)
      .Field("_EdgeCount", &Water::_EdgeCount)
      .Field("_MaxActiveNodes", &Water::_MaxActiveNodes)
      .Field("_Tension", &Water::_Tension)
      .Field("_Damping", &Water::_Damping)
      .Field("_Spread", &Water::_Spread)
      .Field("_MaxWaveHeight", &Water::_MaxWaveHeight)
      .Field("_IdleWaveNum", &Water::_IdleWaveNum)
      .Field("_IdleWaveForce", &Water::_IdleWaveForce)
      .Field("_IdleWavesSpeed", &Water::_IdleWavesSpeed)
      .Field("_Splash", &Water::_Splash)
      .Field("_SplashColor", &Water::_SplashColor)
      .Field("_SplashRate", &Water::_SplashRate)
      .Field("_SplashAudios", &Water::_SplashAudios)
      .Field("_IntoWaterAudios", &Water::_IntoWaterAudios)
      .Field("_VelocityScale", &Water::_VelocityScale)
      .Field("_MaxVelocity", &Water::_MaxVelocity)
      .Field("_UseFloatingPhysics", &Water::_UseFloatingPhysics)
      .Field("_Drag", &Water::_Drag)
      .Field("_AngularDrag", &Water::_AngularDrag);
}

// Compares array sizes with the present _EdgeCount: 50 segments need 51 entries per node array and
// 102 vertices. A stored layout made for another count therefore fails here and Awake builds anew.
// The outline counts for TopEllipse alone, because Build leaves it empty for the other shapes.
bool Water::IsBuilt() const {
  if (_EdgeCount < kMinEdgeCount) return false;
  const size_t n = static_cast<size_t>(_EdgeCount) + 1;
  return _NodeXs.size() == n && _NodeYs.size() == n && _Velocities.size() == n && _Accelerations.size() == n &&
         _Tops.size() == n && _Bottoms.size() == n && _Vertices.size() == 2 * n &&
         (_Shape != WaterShape::TopEllipse || _ColliderPoints.size() == n);
}

void Water::DestroyDetectors() {
  // The children are gathered first and destroyed afterwards, so the child list is not changed
  // while it is being walked.
  std::vector<GameObject*> detectors;
  for (Transform* child : GetTransform()->Children())
    if (child->GetGameObject()->Name() == kDetectorName) detectors.push_back(child->GetGameObject());
  for (GameObject* go : detectors) engine::DestroyImmediate(go);
}

void Water::Awake() {
  // A water read from a scene carries only its designer values; the layout is made here, the
  // same way every time. A copy of a built water already has its nodes and detector children.
  if (IsBuilt()) SetUpRunTime();
  else Build();
}

bool Water::Build() {
  // Cleared before the checks, so a refused build leaves FixedUpdate, Splash and Ripple doing
  // nothing even if an earlier layout is still in the arrays.
  ready_ = false;
  if (_EdgeCount < kMinEdgeCount) {
    engine::Log::Errorf("Water \"{}\": _EdgeCount is {}, but a water needs at least {} segments; it is left unbuilt", Name(),
                        _EdgeCount, kMinEdgeCount);
    return false;
  }
  // Written as a negated comparison so that a NaN width is refused along with zero and negative
  // ones. The width is a divisor further on, in the ellipse shapes and in Splash.
  if (!(_Size.x > 0)) {
    engine::Log::Errorf("Water \"{}\": _Size has width {}, which must be positive; it is left unbuilt", Name(), _Size.x);
    return false;
  }
  const int E = _EdgeCount;
  const int n = E + 1;
  const float w = _Size.x;
  const float h = _Size.y;

  // A fresh layout: old detectors go, every array is made anew.
  DestroyDetectors();
  _NodeXs.assign(n, 0.0f);
  _NodeYs.assign(n, 0.0f);
  _Velocities.assign(n, 0.0f);
  _Accelerations.assign(n, 0.0f);
  _Tops.assign(n, 0.0f);
  _Bottoms.assign(n, 0.0f);
  _Vertices.assign(2 * static_cast<size_t>(n), Vector3{});
  _ColliderPoints.clear();

  // Nodes evenly across the width.
  for (int i = 0; i < n; ++i) _NodeXs[i] = -w / 2 + w * static_cast<float>(i) / static_cast<float>(E);

  // The water's own trigger: a box, and a polygon for the top-ellipse outline.
  auto* box = GetComponent<engine::BoxCollider2D>();
  if (!box) box = GetGameObject()->AddComponent<engine::BoxCollider2D>();
  auto* polygon = GetComponent<engine::PolygonCollider2D>();
  if (!polygon) polygon = GetGameObject()->AddComponent<engine::PolygonCollider2D>();
  // Both colliders exist as triggers whatever the shape; further down just the one that fits the
  // shape gets its outline.
  box->SetIsTrigger(true);
  polygon->SetIsTrigger(true);

  // Rest heights and bottoms by shape.
  for (int i = 0; i < n; ++i) {
    const float x = _NodeXs[i];
    // Distance from the left edge, for the half shapes, while x is measured from the middle.
    // RightHalfBottomEllipse is deepest at the left edge and rises to the surface at the right;
    // LeftHalfBottomEllipse mirrors it. With w = 10, h = 5 and along = 6, the rise is 4 and the
    // bottom lies at 2.5 - 4 = -1.5.
    const float along = w * static_cast<float>(i) / static_cast<float>(E);
    float top = h / 2;
    float bottom = -h / 2;
    switch (_Shape) {
      case WaterShape::Rectangle: break;
      case WaterShape::BottomEllipse: bottom = h / 2 - EllipseRise(h, x, w / 2); break;
      case WaterShape::RightHalfBottomEllipse: bottom = h / 2 - EllipseRise(h, along, w); break;
      case WaterShape::LeftHalfBottomEllipse: bottom = h / 2 - EllipseRise(h, along - w, w); break;
      // The bed stays flat and the surface arches: at both ends the rise is zero, so top and
      // bottom meet at -h / 2, and in the middle the top reaches h / 2.
      case WaterShape::TopEllipse: top = bottom + EllipseRise(h, x, w / 2); break;
    }
    _Tops[i] = top;
    _Bottoms[i] = bottom;
    _NodeYs[i] = top;
  }
  // The outline is the arc from left end to right end. Both ends lie on the flat bed, so the edge
  // that closes the polygon runs along the bed.
  if (_Shape == WaterShape::TopEllipse) {
    _ColliderPoints.resize(n);
    for (int i = 0; i < n; ++i) _ColliderPoints[i] = {_NodeXs[i], _Tops[i]};
    polygon->SetPoints(_ColliderPoints);
  } else {
    box->SetSize({w, h});
    box->SetOffset({0, 0});
  }

  // The mesh.
  for (int i = 0; i < n; ++i) {
    _Vertices[2 * i] = {_NodeXs[i], _Bottoms[i], 0};
    _Vertices[2 * i + 1] = {_NodeXs[i], _NodeYs[i], 0};
  }
  // Needed before the settling below: StepIdleWaves writes into push_, which gets its size here.
  // The mesh is not written yet because the surface is about to move.
  SetUpRunTime(false);
  if (mesh_) mesh_->SetName("WaterMesh");
  if (auto* r = renderer_.Get(); r && waterMaterial) r->SetSharedMaterial(waterMaterial);

  // The detector band just under the still surface: each segment's stretch reaches from its rest
  // height down by one unit. One trigger over all of it; the detector works out the segments.
  const auto [lowTop, highTop] = std::minmax_element(_Tops.begin(), _Tops.end());
  {
    GameObject* go = GameObject::Create(kDetectorName, GetTransform());
    auto* band = go->AddComponent<engine::BoxCollider2D>();
    band->SetIsTrigger(true);
    band->SetSize({w, *highTop - *lowTop + 1.0f});
    // For a flat surface at 2.5 the band is 1 high with its centre at (2.5 + 2.5 - 1) / 2 = 2, so
    // it covers 1.5 to 2.5. For an arched one it reaches from the highest top to one unit below
    // the lowest.
    band->SetOffset({0, (*highTop + *lowTop - 1.0f) / 2});
    go->AddComponent<WaterDetector>();
  }

  // Settle some idle waves into the stored surface, so it does not start flat.
  if (_IdleWaveNum * 10 <= n) {
    // Settling is for waters with at least ten nodes to a wave, and for those without idle waves.
    // At a fixed step of 0.02 s the 60 steps stand for 1.2 s.
    const float dt = static_cast<float>(engine::Engine::Current().Time().fixedDeltaTime);
    // The whole row settles, wherever the camera is, so the stored surface does not depend on it.
    window_ = {0, n};
    // Only the last step's surface is kept as vertices; the mesh takes them once below.
    for (int step = 0; step < kSettleSteps; ++step) StepSurface(dt, false, step + 1 == kSettleSteps ? Output::Vertices : Output::None);
    // A water that only animates needs no crossings reported.
    if (_Type == WaterMode::Animation) DestroyDetectors();
  }
  // Play starts from a fresh idle-wave phase, as a water loaded with these arrays would.
  SetUpRunTime();
  return true;
}

// Makes everything that is not stored with the water. It can run repeatedly, and Build calls it
// twice: existing render components are reused, while the idle phase and pending pushes start
// over. The node arrays must already be filled, since the first and last node are read without a
// check.
void Water::SetUpRunTime(bool writeMesh) {
  const int n = NodeCount();
  // Read once and kept, so a later change of the physics gravity reaches the buoyancy only when
  // this method runs again.
  gravity_ = WaterMath::GravityMagnitude();
  push_.assign(static_cast<size_t>(n), 0.0f);
  idle_ = {};
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!filter) filter = GetGameObject()->AddComponent<engine::MeshFilter>();
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = GetGameObject()->AddComponent<engine::MeshRenderer>();
  renderer_ = renderer;
  mesh_ = filter->GetMesh();
  if (writeMesh) WriteMesh(true);
  // Reset first, so that a water whose detectors are gone ends up with none and FixedUpdate skips
  // the sweep.
  detector_ = nullptr;
  for (Transform* child : GetTransform()->Children())
    if (child->GetGameObject()->Name() == kDetectorName)
      if (auto* d = child->GetGameObject()->GetComponent<WaterDetector>()) detector_ = d;
  FindCamera();
  // The first gap stands for all, as Build spaces the nodes evenly. The default water, 10 wide
  // with 50 segments, has a spacing of 0.2; 200 active nodes then make half a window 20 units, and
  // the bounds become -25 and 25.
  spacing_ = n > 1 ? _NodeXs[1] - _NodeXs[0] : 0.0f;
  const float half = spacing_ * static_cast<float>(_MaxActiveNodes) / 2.0f;
  left_ = _NodeXs.front() - half;
  right_ = _NodeXs.back() + half;
  window_ = {0, n};
  // The last step of the set-up, since FixedUpdate relies on all the values above. kMinEdgeCount
  // segments mean one node more, hence at least 12 nodes.
  ready_ = n >= kMinEdgeCount + 1;
}

// Keeps the transform rather than a position, so the window follows the camera as it moves.
// Without a main camera the reference is empty and FixedUpdate tells ActiveWindow so.
void Water::FindCamera() {
  engine::Camera* cam = engine::Camera::Main();
  camera_ = cam ? cam->GetTransform() : nullptr;
}

void Water::Start() {
  // Scene roots wake one after another: a camera listed after the water was not awake yet.
  if (!camera_) FindCamera();
}

// Takes the top right corner of the unmoved box. Waves do not enter into it, and for TopEllipse it
// is the height of the arc's peak, not of its ends.
float Water::SurfaceLevel() const { return GetTransform()->TransformPoint({_Size.x / 2, _Size.y / 2, 0}).y; }

// The blend goes by local height, not by share of the depth: at 0 and below the colour is
// deepColor, at 1 and above surfaceColor. A water 5 high spans -2.5 to 2.5 and shows both in full;
// one 1 high tops out at 0.5, halfway between them.
Color Water::VertexColor(float localY) const { return Color::Lerp(deepColor, surfaceColor, engine::Mathf::Clamp01(localY)); }

// Vertices lie in two blocks: 2n for the body, then 2n for the crest if it has a width. A full
// write makes every part of the mesh; a window write replaces positions alone and so depends on
// the layout of the last full write.
void Water::WriteMesh(bool full) {
  if (!mesh_) return;
  const int n = NodeCount();
  const bool crest = crestWidth > 0;
  if (!full) {
    // Only the window moved: rewrite its stretch of the body and of the crest band.
    const WaterMath::NodeWindow w = window_;
    // With 51 nodes the mesh must hold 102 vertices, or 204 with a crest. Turning the crest on or
    // off changes the expected count, and window writes are then skipped until the next full
    // write.
    if (w.first >= w.end || mesh_->Vertices().size() != (crest ? 4u : 2u) * static_cast<size_t>(n)) return;
    // Nodes are interleaved in pairs, so the window {10, 20} covers 20 vertices from index 20. In
    // the crest block of a 51-node water the same stretch begins at 102 + 20 = 122.
    const size_t first = 2 * static_cast<size_t>(w.first), count = 2 * static_cast<size_t>(w.end - w.first);
    mesh_->SetVertices(first, std::span<const Vector3>(_Vertices).subspan(first, count));
    if (crest) {
      crestScratch_.clear();
      for (int i = w.first; i < w.end; ++i) {
        const Vector3 surface = _Vertices[2 * static_cast<size_t>(i) + 1];
        crestScratch_.push_back({surface.x, surface.y - crestWidth, 0});
        crestScratch_.push_back(surface);
      }
      mesh_->SetVertices(2 * static_cast<size_t>(n) + first, crestScratch_);
    }
    return;
  }
  std::vector<Vector3> vertices(_Vertices.begin(), _Vertices.end());
  if (crest) {
    vertices.reserve(4 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      const Vector3 surface = _Vertices[2 * i + 1];
      vertices.push_back({surface.x, surface.y - crestWidth, 0});
      vertices.push_back(surface);
    }
  }
  {
    // Geometry that does not move: texture coordinates, colours and triangles.
    mesh_->Clear();
    mesh_->SetVertices(std::move(vertices));
    // At least 1, so that a single node does not divide by zero.
    const float E = static_cast<float>(std::max(1, n - 1));
    std::vector<Vector2> uvs(2 * static_cast<size_t>(n));
    std::vector<Color> colors(2 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      uvs[2 * i] = {static_cast<float>(i) / E, 0};
      uvs[2 * i + 1] = {static_cast<float>(i) / E, 1};
      // Colours come from the heights at this moment. Window writes leave them alone, so a passing
      // wave moves a vertex without recolouring it.
      colors[2 * i] = VertexColor(_Vertices[2 * i].y);
      colors[2 * i + 1] = VertexColor(_Vertices[2 * i + 1].y);
    }
    std::vector<int> triangles;
    triangles.reserve(6 * static_cast<size_t>(n));
    auto strip = [&](int base) {
      for (int e = 0; e + 1 < n; ++e) {
        const int v = base + 2 * e;
        // Two triangles per segment, sharing the diagonal. For the first one with base 0 they are
        // 0, 1, 3 and 3, 2, 0: bottom left, top left, top right, then top right, bottom right,
        // bottom left. The crest uses the same pairing, which is why its vertices are stored lower
        // point first.
        triangles.insert(triangles.end(), {v, v + 1, v + 3, v + 3, v + 2, v});
      }
    };
    strip(0);
    // The count is set before the triangles, because the crest goes into sub-mesh 1 and that has
    // to exist by then.
    mesh_->SetSubMeshCount(crest ? 2 : 1);
    mesh_->SetTriangles(triangles, 0);
    if (crest) {
      // The crest band fades from clear under the surface to its colour on it.
      Color faded = crestColor;
      faded.a = 0;
      for (int i = 0; i < n; ++i) {
        uvs.push_back({static_cast<float>(i) / E, 0});
        uvs.push_back({static_cast<float>(i) / E, 1});
        colors.push_back(faded);
        colors.push_back(crestColor);
      }
      triangles.clear();
      strip(2 * n);
      mesh_->SetTriangles(triangles, 1);
    }
    mesh_->SetUvs(std::move(uvs));
    mesh_->SetColors(std::move(colors));
  }
}

void Water::StepIdleWaves(float dt) {
  const int n = NodeCount();
  if (!WaterMath::IdleWavesOn(n, _IdleWaveNum, _IdleWaveForce)) return;
  // Pushes last for one step; without this an earlier kick would be applied again.
  std::fill(push_.begin(), push_.end(), 0.0f);
  // idle_ carries the wave's progress between steps. A negative result means that no node is due
  // for a kick in this step.
  const int at = WaterMath::AdvanceIdleWave(idle_, n, _IdleWaveNum, _IdleWavesSpeed, dt);
  if (at < 0) return;
  const int k = WaterMath::IdleWaveSpacing(n, _IdleWaveNum);
  // The waves are kicked together at even distances: with at = 4, k = 17 and three waves, nodes 4,
  // 21 and 38. The last index must stay below n, so both WaterMath calls have to get the same node
  // and wave counts.
  for (int i = 0; i < _IdleWaveNum; ++i) push_[at + i * k] -= _IdleWaveForce;
}

// The default height of 0.3 gives a rise of 0.3, a dip of 0.6 and a top speed of 0.15 units per
// step. A negative height counts as 0, which makes all three limits zero.
WaterMath::SurfaceLimits Water::Limits() const {
  WaterMath::SurfaceLimits l;
  l.rise = std::max(0.0f, _MaxWaveHeight);
  l.dip = 2 * l.rise;
  l.maxSpeed = l.rise / 2;
  return l;
}

void Water::StepSurface(float dt, bool spread, Output output) {
  StepIdleWaves(dt);
  // Kicks since the last step (splashes, ripples) are held to the limits before they move anything.
  const WaterMath::SurfaceLimits limits = Limits();
  WaterMath::HoldWithinLimits(_NodeYs, _Velocities, _Tops, _Bottoms, window_, limits);
  // Takes the pushes of StepIdleWaves above, which is why those are prepared first.
  WaterMath::SpringStep(_NodeYs, _Velocities, _Accelerations, _Tops, push_, window_, _Tension, _Damping);
  // Skipped while Build settles the surface. The heights are held to the limits again afterwards,
  // as springs and spread can carry a node past them.
  if (spread) WaterMath::SpreadWindowed(_NodeYs, _Velocities, spreadLeft_, spreadRight_, window_, _Spread, kSpreadPasses);
  WaterMath::HoldWithinLimits(_NodeYs, _Velocities, _Tops, _Bottoms, window_, limits);
  if (output != Output::None) {
    // Nodes outside the window keep the vertices they had, which matches the mesh, where their
    // stretch is not rewritten either.
    for (int j = window_.first; j < window_.end; ++j) {
      _Vertices[2 * j] = {_NodeXs[j], _Bottoms[j], 0};
      _Vertices[2 * j + 1] = {_NodeXs[j], _NodeYs[j], 0};
    }
  }
  // With the camera far away nothing moved, and the mesh is left alone.
  if (output == Output::Mesh && window_.first < window_.end) WriteMesh(false);
  // After the mesh took this step's heights: the next step starts from pinned edges.
  WaterMath::PinEdges(_NodeYs, _Tops);
}

void Water::FixedUpdate() {
  if (!ready_) return;
  const int n = NodeCount();
  Transform* cam = camera_.Get();
  // Converted to local x because the nodes and the bounds left_ and right_ are local; this keeps
  // the window right for a water that is moved or scaled.
  const float camX = cam ? GetTransform()->InverseTransformPoint(cam->Position()).x : 0.0f;
  window_ = WaterMath::ActiveWindow(cam != nullptr, camX, left_, right_, n, _MaxActiveNodes, _NodeXs.front(), spacing_);
  // Crossings of the last step splash before the springs move the surface on.
  if (WaterDetector* detector = detector_.Get()) detector->Sweep();
  StepSurface(static_cast<float>(engine::Engine::Current().Time().fixedDeltaTime), true, Output::Mesh);
  if (_UseFloatingPhysics && _Type == WaterMode::Interaction) ApplyBuoyancy();
}

void Water::ApplyBuoyancy() {
  // Must come before the loop, which uses each body and marker without a null check.
  floating_.DropDead();
  if (floating_.Count() == 0) return;
  // Lift is measured from the still surface, so a passing wave does not toss the bodies.
  const float surface = SurfaceLevel();
  // Physics time, read once, so all the bodies of a step sway from the same clock.
  const double now = engine::Engine::Current().Time().fixedTime;
  for (const auto& entry : floating_.Entries()) {
    engine::Rigidbody2D* body = entry.body.Get();
    FloatingObjectQ* marker = entry.marker.Get();
    WaterMath::BuoyancyInput in;
    in.surfaceY = surface;
    // The underside of the marker's box: its centre less half its height, for example 1 - 0.5 =
    // 0.5 for a box 1 high centred at 1. The size is used as it stands, in world units, without
    // the body's scale.
    in.bottomY = OnSimulatedPose(*body, marker->GetWorldCenter()).y - marker->_Size.y / 2;
    in.sinkDepth = marker->_SinikDepth;
    in.sway = marker->useSway ? WaterMath::Sway(marker->_SwayRange, marker->_SwaySpeed, now) : 0.0f;
    in.boxHeight = marker->_Size.y;
    in.mass = body->Mass();
    in.gravityScale = body->GravityScale();
    in.gravity = gravity_;
    in.density = marker->_Density;
    in.velocity = body->Velocity();
    in.drag = _Drag;
    body->AddForce(WaterMath::BuoyancyForce(in));
    body->AddTorque(WaterMath::BuoyancyTorque(marker->_FixRotation, body->Rotation(), in.mass, body->AngularVelocity(), _AngularDrag));
  }
}

void Water::Splash(float localX, Vector2 velocity) {
  if (!ready_ || _Type != WaterMode::Interaction) return;
  const WaterMath::SplashStrength s = WaterMath::SplashFromVelocity(velocity, _VelocityScale, _MaxVelocity);
  const int E = NodeCount() - 1;
  const float x0 = _NodeXs.front();
  const float xE = _NodeXs.back();
  // A crossing beyond either end is ignored rather than moved to the edge node.
  if (localX < x0 || localX > xE) return;
  // On a row from -5 to 5 with 50 segments, x = 1.13 gives 6.13 / 10 * 50 = 30.65 and so node 31.
  // The clamp keeps rounding from leaving the row.
  const int m = std::clamp(WaterMath::RoundToInt((localX - x0) / (xE - x0) * static_cast<float>(E)), 0, E);
  // Added, so several bodies hitting one node add up; StepSurface then holds the sum to the
  // limits.
  _Velocities[m] += s.nodeDelta;
  // Without a splash template there is no sound either, since MakeSplashEffect plays it.
  if (!_Splash) return;
  if (engine::Random::Value() < _SplashRate) MakeSplashEffect(m, s);
}

void Water::Ripple(Vector3 worldPosition, float width, float strength, bool effects) {
  if (!ready_ || _Type != WaterMode::Interaction) return;
  const float localX = GetTransform()->InverseTransformPoint(worldPosition).x;
  const int n = NodeCount();
  if (localX < _NodeXs.front() || localX > _NodeXs.back() || spacing_ <= 0) return;
  const int m = std::clamp(WaterMath::RoundToInt((localX - _NodeXs.front()) / spacing_), 0, n - 1);
  _Velocities[m] += strength;
  // Neighbours are set rather than fed, so a ripple made every frame does not pile up.
  const int count = std::clamp(static_cast<int>(std::floor(width / spacing_)), 0, n - 1);
  for (int k = 1; k < count; ++k) {
    const float v = strength / static_cast<float>(k + 1);
    if (m + k < n) _Velocities[m + k] = v;
    if (m - k >= 0) _Velocities[m - k] = v;
  }
  if (effects && _Splash) {
    WaterMath::SplashStrength s;
    s.vy = strength;
    // A stronger ripple lasts longer and sounds louder: strength 0.12 gives 0.98 s, and
    // MakeSplashEffect plays its clip at half that number.
    s.life = 0.5f + std::fabs(strength) * 4.0f;
    MakeSplashEffect(m, s);
  }
}

void Water::MakeSplashEffect(int node, const WaterMath::SplashStrength& s) {
  engine::Engine& engine = engine::Engine::Current();
  engine::MeshRenderer* renderer = renderer_.Get();
  if (renderer && renderer->IsVisible() && !_SplashAudios.empty()) {
    const double now = engine.Time().time;
    // The gap is drawn anew at each check, so a burst of splashes gives irregular sounds, not one
    // per splash.
    if (now - lastSplashSound_ > engine::Random::Range(0.15f, 0.3f)) {
      PlayClip(_SplashAudios, s.life * 0.5f);
      lastSplashSound_ = now;
    }
  }
  GameObject* templ = _Splash.Get();
  if (!templ) return;
  const Vector3 at = GetTransform()->TransformPoint({_NodeXs[node], _NodeYs[node] - 0.5f, 0});
  // Sideways speed tilts the spray: vx = 1 gives 45 - 90 = -45 degrees, while vx = 2 would give
  // 90, is held to 75 and ends at -15. With vx = 0 it is -90.
  const auto rotation = engine::Quaternion::Euler(engine::Mathf::Clamp(s.vx * 45.0f, -75.0f, 75.0f) - 90.0f, 90.0f, -90.0f);
  GameObject* fx = engine.Instantiate(templ, at, rotation, GetTransform());
  if (!fx) return;
  auto* particles = fx->GetComponent<engine::ParticleSystem>();
  if (!particles) particles = fx->GetComponentInChildren<engine::ParticleSystem>(true);
  if (particles) {
    // The value is squared below, so hard hits spray much faster: vy = 0.4 makes this 2 and the
    // start speed 2 * 2 + 5 = 9.
    const float speed = std::fabs(s.vy * 2.5f) + 1.0f;
    particles->SetStartColor(engine::RandomColor(_SplashColor));
    particles->SetStartSpeed(engine::RandomRange(speed * speed + 5.0f));
    particles->SetStartLifetime(engine::RandomRange(s.life));
    if (renderer) {
      particles->SetSortingLayerName(renderer->SortingLayerName());
      particles->SetSortingOrder(renderer->SortingOrder());
    }
    particles->Play();
  }
  // Removed after the same time the particles live, so effects do not pile up under the water.
  engine.Destroy(fx, s.life);
}

void Water::PlayClip(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, float volume) {
  if (clips.empty()) return;
  // The size is passed as an upper end that must itself not be drawn: three clips allow the
  // indices 0 to 2.
  const auto& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  if (!clip) return;
  // A short-lived child for each sound, so that clips can overlap; it goes when its clip has
  // played out.
  GameObject* go = GameObject::Create("Audio:" + clip->Name(), GetTransform());
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->SetVolume(volume);
  source->Play();
  engine::Destroy(go, clip->Length());
}

void Water::OnTriggerEnter2D(engine::Collider2D* other) {
  auto* marker = other ? other->GetComponent<FloatingObjectQ>() : nullptr;
  if (!marker) return;
  engine::Rigidbody2D* body = other->AttachedRigidbody();
  if (!body) {
    if (!warnedNoBody_) {
      engine::Log::Warningf("Water \"{}\": \"{}\" has a FloatingObjectQ but no Rigidbody2D, so it cannot float", Name(),
                            other->Name());
      warnedNoBody_ = true;
    }
    return;
  }
  // The body is listed whatever the mode or _UseFloatingPhysics, so switching those later also
  // acts on bodies already inside. When Enter returns false, the entry sound is skipped.
  if (!floating_.Enter(body, marker)) return;
  // The volume grows with speed: 10 units per second give 0.5.
  if (!_IntoWaterAudios.empty() && _Type == WaterMode::Interaction) PlayClip(_IntoWaterAudios, body->Velocity().Magnitude() * 0.05f);
}

void Water::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other || !other->GetComponent<FloatingObjectQ>()) return;
  if (engine::Rigidbody2D* body = other->AttachedRigidbody()) floating_.Exit(body);
}

}  // namespace game
