/*
 * Simulates a whole row of water nodes in every physics step and draws them as the top edge of a
 * two-row mesh, with an optional line along it. Awake reuses a mesh of the right size or calls
 * Build, then makes the nodes from its top row. FixedUpdate runs springs, spread, mesh, idle
 * waves, line and buoyancy in that order. Splashes, ripples and trigger crossings all end in
 * SplashImpl, which changes velocities for the next step. level_ and the node targets must change
 * together, as SetWaterLevel does.
 */
#include "gameplay/water/Water2D.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(Water2D)

void Water2D::Reflect(engine::TypeBuilder<Water2D>& t) {
  // Node state is not listed, since Awake makes it from the mesh. SetWaterLevel is registered as a
  // method so that it can be reached by name.
  t.Field("m_Size", &Water2D::m_Size)
      .Field("m_Subdivisions", &Water2D::m_Subdivisions)
      .Field("m_Tension", &Water2D::m_Tension)
      .Field("m_Damping", &Water2D::m_Damping)
      .Field("m_Spread", &Water2D::m_Spread)
      .Field("m_Neighbours", &Water2D::m_Neighbours)
      .Field("maxWaveHeight", &Water2D::maxWaveHeight)
      .Field("idleWaveForce", &Water2D::idleWaveForce)
      .Field("idleWaveNumber", &Water2D::idleWaveNumber)
      .Field("idleWaveSpeed", &Water2D::idleWaveSpeed)
      .Field("surfaceColor", &Water2D::surfaceColor)
      .Field("deepColor", &Water2D::deepColor)
      .Field("waterMaterial", &Water2D::waterMaterial)
      .Field("waveDampening", &Water2D::waveDampening)
      .Field("intoWaterMaxVelocity", &Water2D::intoWaterMaxVelocity)
      .Field("intoWaterVelocityScale", &Water2D::intoWaterVelocityScale)
      .Field("intoWaterSplash", &Water2D::intoWaterSplash)
      .Field("splashSounds", &Water2D::splashSounds)
      .Field("createCollider", &Water2D::createCollider)
      .Field("haveFloatingPhysics", &Water2D::haveFloatingPhysics)
      .Field("m_DragFactor", &Water2D::m_DragFactor)
      .Field("m_AngularDragFactor", &Water2D::m_AngularDragFactor)
      .Field("createSurfaceLine", &Water2D::createSurfaceLine)
      .Field("surfaceLineWidth", &Water2D::surfaceLineWidth)
      .Field("surfaceLineColor", &Water2D::surfaceLineColor)
      .Field("surfaceLineMaterial", &Water2D::surfaceLineMaterial)
      .Method("SetWaterLevel", &Water2D::SetWaterLevel);
}

bool Water2D::Build() {
  const int S = m_Subdivisions;
  if (S < 1) {
    engine::Log::Errorf("Water2D \"{}\": m_Subdivisions is {}, but the surface needs at least one; the mesh is not built", Name(), S);
    return false;
  }
  const float w = m_Size.x;
  const float h = m_Size.y;
  const size_t row = static_cast<size_t>(S) + 1;
  std::vector<Vector3> vertices(2 * row);
  std::vector<Vector2> uvs(2 * row);
  std::vector<Color> colors(2 * row);
  for (int r = 0; r < 2; ++r) {
    for (int i = 0; i <= S; ++i) {
      // The bottom row comes first and the top row after it: with 4 subdivisions the bottom is 0
      // to 4 and the top 5 to 9. Awake counts on this order to find the surface in the second
      // half.
      const size_t v = static_cast<size_t>(r) * row + static_cast<size_t>(i);
      vertices[v] = {static_cast<float>(i) * w / static_cast<float>(S) - w / 2, static_cast<float>(r) * h - h / 2, 0};
      uvs[v] = {static_cast<float>(i) / static_cast<float>(S), static_cast<float>(r)};
      colors[v] = r == 1 ? surfaceColor : deepColor;
    }
  }
  std::vector<int> triangles;
  triangles.reserve(6 * static_cast<size_t>(S));
  const int top = S + 1;
  // Two triangles for each column; with 4 subdivisions the first column gives 0, 5, 1 and 5, 6, 1.
  for (int i = 0; i < S; ++i) triangles.insert(triangles.end(), {i, top + i, i + 1, top + i, top + i + 1, i + 1});

  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetName("WaterMesh");
  mesh->SetVertices(std::move(vertices));
  mesh->SetUvs(std::move(uvs));
  mesh->SetColors(std::move(colors));
  mesh->SetTriangles(std::move(triangles));
  auto* filter = GetComponent<engine::MeshFilter>();
  if (!filter) filter = GetGameObject()->AddComponent<engine::MeshFilter>();
  filter->SetMesh(mesh);
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = GetGameObject()->AddComponent<engine::MeshRenderer>();
  if (waterMaterial) renderer->SetSharedMaterial(waterMaterial);

  if (createCollider) {
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (!box) {
      box = GetGameObject()->AddComponent<engine::BoxCollider2D>();
      // Just a newly added box gets the water's size; one that was there keeps its own and is
      // merely turned into a trigger.
      box->SetSize({w, h});
    }
    box->SetIsTrigger(true);
  }
  if (createSurfaceLine && !GetComponentInChildren<engine::LineRenderer>(true)) {
    // A renderer of its own beside the mesh: a child carries the line.
    GameObject* go = GameObject::Create("Surface Line", GetTransform());
    auto* line = go->AddComponent<engine::LineRenderer>();
    // World space, so FixedUpdate has to transform the points before it hands them over.
    line->SetUseWorldSpace(true);
    line->SetStartWidth(surfaceLineWidth);
    line->SetEndWidth(surfaceLineWidth);
    line->SetStartColor(surfaceLineColor);
    line->SetEndColor(surfaceLineColor);
    if (surfaceLineMaterial) line->SetSharedMaterial(surfaceLineMaterial);
    line->SetSortingLayerName(renderer->SortingLayerName());
    // One above the mesh, so the line is not hidden by the water it runs along.
    line->SetSortingOrder(renderer->SortingOrder() + 1);
  }
  return true;
}

void Water2D::Awake() {
  // Leaving here keeps nodes_ empty, and that makes FixedUpdate, splashes and crossings do
  // nothing.
  if (!waterMaterial) {
    engine::Log::Error("Please add water material");
    return;
  }
  auto* filter = GetComponent<engine::MeshFilter>();
  // A negative subdivision count is taken as 0 so that the conversion to size_t cannot wrap to a
  // huge number. With 50 subdivisions the mesh must have 102 vertices, or it is built again.
  const size_t expected = 2 * (static_cast<size_t>(std::max(0, m_Subdivisions)) + 1);
  if (!filter || !filter->SharedMesh() || filter->SharedMesh()->Vertices().size() != expected) {
    if (!Build()) return;
    filter = GetComponent<engine::MeshFilter>();
  }
  mesh_ = filter->GetMesh();
  mesh_->MarkDynamic();
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->GetMaterial();
  line_ = GetComponentInChildren<engine::LineRenderer>(true);
  box_ = GetComponent<engine::BoxCollider2D>();
  const int n = m_Subdivisions + 1;
  gravity_ = WaterMath::GravityMagnitude();
  vertices_ = mesh_->Vertices();
  // The index of the first top vertex: 51 of 102, for 50 subdivisions. The vertices below it are
  // the bed.
  h0_ = static_cast<int>(vertices_.size() / 2);
  // The last vertex is the right end of the top row, and its height becomes the rest height of all
  // the nodes. This assumes a mesh with a level top.
  const float rest = vertices_.back().y;
  level_ = rest;
  nodes_.assign(static_cast<size_t>(n), WaterNode{});
  for (int i = 0; i < n; ++i) nodes_[i] = WaterNode{rest, rest, 0, this, i};
  if (auto* line = line_.Get()) line->SetPositionCount(static_cast<int>(vertices_.size()) - h0_);

  // Made without a parent, so the splash particles do not move or scale with the water.
  GameObject* container = GameObject::Create("Splash Container");
  if (GameObject* templ = intoWaterSplash.Get()) {
    if (GameObject* fx = engine::Instantiate(templ, container->GetTransform())) {
      auto* ps = fx->GetComponent<engine::ParticleSystem>();
      particles_ = ps ? ps : fx->GetComponentInChildren<engine::ParticleSystem>(true);
    }
  }
}

engine::ParticleSystem* Water2D::SplashParticles() const { return particles_.Get(); }

void Water2D::FixedUpdate() {
  if (nodes_.empty() || !mesh_) return;
  const int n = static_cast<int>(nodes_.size());

  // Kicks since the last step are held to the limits before they move anything.
  HoldWithinLimits();
  // Springs: the new velocity moves the node this same step.
  for (auto& node : nodes_) {
    // There is no time step in here: velocities are units per physics step, so a different fixed
    // step changes how the water feels. With a tension of 0.02, a resting node 0.5 below its
    // target gets velocity 0.01 and rises by 0.01 at once.
    node.velocity += m_Tension * (node.targetHeight - node.height) - m_Damping * node.velocity;
    node.height += node.velocity;
  }

  // Spread to the neighbours, every difference of a pass taken from the same surface.
  if (m_Neighbours > 0) {
    // Reused buffers: a pass writes every entry it reads.
    spreadLeft_.resize(static_cast<size_t>(n));
    spreadRight_.resize(static_cast<size_t>(n));
    // Despite its name, m_Neighbours is a number of passes. A pass reaches the adjacent nodes, so
    // with 8 passes a bump can act up to 8 nodes away within one step.
    for (int pass = 0; pass < m_Neighbours; ++pass) {
      for (int k = 0; k < n; ++k) {
        if (k > 0) {
          // With a spread of 0.05, a node 0.4 above its left neighbour lifts that neighbour by
          // 0.02. When the loop visits the neighbour, its difference of -0.4 lowers this node by
          // 0.02, so the pair draws together evenly.
          spreadLeft_[k] = m_Spread * (nodes_[k].height - nodes_[k - 1].height);
          nodes_[k - 1].velocity += spreadLeft_[k];
        }
        if (k < n - 1) {
          spreadRight_[k] = m_Spread * (nodes_[k].height - nodes_[k + 1].height);
          nodes_[k + 1].velocity += spreadRight_[k];
        }
      }
      // Heights change in a second loop; changing them in the first would make the result depend
      // on the direction of the walk.
      for (int k = 0; k < n; ++k) {
        if (k > 0) nodes_[k - 1].height += spreadLeft_[k];
        if (k < n - 1) nodes_[k + 1].height += spreadRight_[k];
      }
    }
  }

  HoldWithinLimits();

  // The top row follows the nodes.
  const int tops = static_cast<int>(vertices_.size()) - h0_;
  // Both bounds are needed, as the mesh and the node row may differ in length. Only y is replaced;
  // the vertices keep their x.
  for (int k = 0; k < tops && k < n; ++k) vertices_[h0_ + k].y = nodes_[k].height;
  mesh_->SetVertices(vertices_);

  // Idle waves.
  if (WaterMath::IdleWavesOn(n, idleWaveNumber, idleWaveForce)) {
    const float dt = static_cast<float>(engine::Engine::Current().Time().fixedDeltaTime);
    // Kicks come after the mesh is written, so they show in the next step, once the limits have
    // been applied to them.
    const int at = WaterMath::AdvanceIdleWave(idle_, n, idleWaveNumber, idleWaveSpeed, dt);
    if (at >= 0) {
      const int k = WaterMath::IdleWaveSpacing(n, idleWaveNumber);
      for (int i = 0; i < idleWaveNumber; ++i) nodes_[at + i * k].velocity += idleWaveForce;
    }
  }

  // The surface line.
  if (createSurfaceLine) {
    // Drawn from the vertices just updated, so the line stays on the edge of the mesh.
    if (auto* line = line_.Get()) {
      if (line->PositionCount() != tops) line->SetPositionCount(tops);
      for (int j = 0; j < tops; ++j) line->SetPosition(j, GetTransform()->TransformPoint(vertices_[h0_ + j]));
    }
  }

  // Buoyancy.
  if (haveFloatingPhysics) ApplyBuoyancy();
}

void Water2D::HoldWithinLimits() {
  WaterMath::SurfaceLimits limits;
  // A height of 0.5 allows 0.5 up, 1 down and 0.25 per step; a negative one counts as 0.
  limits.rise = std::max(0.0f, maxWaveHeight);
  limits.dip = 2 * limits.rise;
  limits.maxSpeed = limits.rise / 2;
  // The bottom row of the mesh is the bed under each node.
  const int beds = std::min(static_cast<int>(nodes_.size()), h0_);
  for (int k = 0; k < beds; ++k)
    WaterMath::HoldWithinLimits(nodes_[k].height, nodes_[k].velocity, nodes_[k].targetHeight, vertices_[k].y, limits);
}

void Water2D::ApplyBuoyancy() {
  // Entries whose body or marker is gone have to leave first, because the loop uses both
  // unchecked.
  floating_.DropDead();
  if (floating_.Count() == 0) return;
  // The still surface at the current level: after SetWaterLevel the trigger ends there, and a lift
  // measured at the old top would push bodies out of it and let them fall back for ever.
  const float surface = GetTransform()->TransformPoint({m_Size.x / 2, level_, 0}).y;
  for (const auto& entry : floating_.Entries()) {
    engine::Rigidbody2D* body = entry.body.Get();
    FloatingObject2DQ* marker = entry.marker.Get();
    WaterMath::BuoyancyInput in;
    in.surfaceY = surface;
    in.bottomY = OnSimulatedPose(*body, marker->GetWorldCenter()).y - marker->m_Size.y / 2;
    // No sway is set here, unlike in Water: the marker shifts this depth itself while it sways.
    in.sinkDepth = marker->m_SinikDepth;
    in.boxHeight = marker->m_Size.y;
    in.mass = body->Mass();
    in.gravityScale = body->GravityScale();
    in.gravity = gravity_;
    in.density = marker->m_Density;
    in.velocity = body->Velocity();
    in.drag = m_DragFactor;
    body->AddForce(WaterMath::BuoyancyForce(in));
    body->AddTorque(
        WaterMath::BuoyancyTorque(marker->m_FixRotation, body->Rotation(), in.mass, body->AngularVelocity(), m_AngularDragFactor));
  }
}

void Water2D::Splash(Vector3 p, float push, float radius, bool emit) { SplashImpl(p, push, radius, emit, true); }

void Water2D::Ripple(Vector3 worldPosition, float width, float strength, bool effects) {
  // Width and strength change places in the call, and effects switches both particles and sound.
  SplashImpl(worldPosition, strength, width, effects, effects);
}

void Water2D::SplashImpl(Vector3 p, float push, float radius, bool emit, bool sound) {
  if (nodes_.empty()) return;
  const int n = static_cast<int>(nodes_.size());
  // Keeps the search within nodes that have a top vertex, so m is valid for nodes_ as well.
  const int tops = std::min(n, static_cast<int>(vertices_.size()) - h0_);
  // The nearest top vertex; the first one wins a tie.
  int m = 0;
  float best = 0;
  Vector3 nearest;
  for (int k = 0; k < tops; ++k) {
    const Vector3 world = GetTransform()->TransformPoint(vertices_[h0_ + k]);
    // Distance is measured in world space and includes height, so the point's y can affect the
    // choice on a wavy surface.
    const float d = (world - p).SqrMagnitude();
    if (k == 0 || d < best) {
      best = d;
      m = k;
      nearest = world;
    }
  }
  // The node itself is pushed; its neighbours are set, weaker with distance.
  nodes_[m].velocity += push;
  const float spacing = m_Size.x / static_cast<float>(m_Subdivisions);
  // A water without width has no spacing, and then the nearest node alone is pushed. The count
  // includes that node: with a spacing of 0.2, a radius of 0.9 gives 4 and so three neighbours on
  // each side.
  const int count = spacing > 0 ? std::clamp(static_cast<int>(std::floor(radius / spacing)), 0, n - 1) : 0;
  for (int k = 1; k < count; ++k) {
    // waveDampening divides, so it must not be 0. With a push of 0.6 and a dampening of 2, the
    // neighbours get 0.15, 0.1 and 0.075.
    const float v = push / (waveDampening * static_cast<float>(k + 1));
    if (m + k < n) nodes_[m + k].velocity = v;
    if (m - k >= 0) nodes_[m - k].velocity = v;
  }
  if (emit) {
    if (auto* ps = particles_.Get()) {
      // One particle system serves all the splashes, so it has to be moved to the spot before it
      // emits.
      ps->GetTransform()->SetPosition(nearest);
      ps->Emit(engine::Random::Range(10, 20));
    }
  }
  if (sound && !splashSounds.empty()) {
    const auto& clip = splashSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(splashSounds.size())))];
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) source = GetGameObject()->AddComponent<engine::AudioSource>();
    if (clip) source->PlayOneShot(clip);
  }
}

// Takes a height in the water's local space. The node heights themselves change in the next
// FixedUpdate. A call before Awake does not last, because Awake reads the level from the mesh
// again.
void Water2D::SetWaterLevel(float level) {
  level_ = level;
  for (auto& node : nodes_) node.targetHeight = level;
  if (auto* box = box_.Get()) {
    // Keeps the bottom of the trigger at -m_Size.y / 2 and puts its top at the level. With a
    // height of 4 and level 1, the box is 3 high with its centre at -0.5, so it spans -2 to 1. The
    // level must lie above the bed for the size to stay positive.
    box->SetSize({m_Size.x, m_Size.y * 0.5f + level});
    box->SetOffset({0, level * 0.5f - m_Size.y * 0.25f});
  }
}

void Water2D::OnTriggerEnter2D(engine::Collider2D* other) { Cross(other, true); }
void Water2D::OnTriggerExit2D(engine::Collider2D* other) { Cross(other, false); }

void Water2D::Cross(engine::Collider2D* other, bool entering) {
  if (!other || nodes_.empty()) return;
  engine::Rigidbody2D* body = other->AttachedRigidbody();
  if (!body) {
    if (!warnedNoBody_) {
      engine::Log::Warningf("Water2D \"{}\": \"{}\" has no Rigidbody2D of its own or above it; it makes no splash", Name(),
                            other->Name());
      warnedNoBody_ = true;
    }
    return;
  }
  // Vertical speed alone counts, with its sign kept: a falling body pushes the surface down, one
  // leaving upwards pulls it up. With a scale of 0.1 and a limit of 1, a speed of -12 gives -1.2,
  // held to -1.
  const float push = engine::Mathf::Clamp(body->Velocity().y * intoWaterVelocityScale, -intoWaterMaxVelocity, intoWaterMaxVelocity);
  const engine::Rect bounds = other->Bounds();
  const float halfWidth = bounds.width / 2;
  // A body 2 wide disturbs a radius of 2 on entering and 1 on leaving. Crossings make a sound but
  // emit no particles.
  Splash(Vector3(bounds.Center()), push, entering ? halfWidth * 2 : halfWidth, false);
  // Looked up after the splash, so bodies without a marker disturb the surface too; they are just
  // not held up.
  auto* marker = other->GetComponent<FloatingObject2DQ>();
  if (!marker) return;
  // Kept up to date even while haveFloatingPhysics is off, so turning it on also lifts bodies
  // already in the water.
  if (entering) floating_.Enter(body, marker);
  else floating_.Exit(body);
}

}  // namespace game
