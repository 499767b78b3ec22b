// Cost of one fixed physics step through our layer (sync, Box2D step, write-back, contact dispatch)
// against the bare b2World::Step of the same world built directly: 300 dynamic bodies (boxes and
// circles, 50 hinged pairs) falling onto a ground and settling. Each iteration builds the world
// untimed and times 250 steps (5 s of game time), so both sides run the same mix of moving and
// sleeping bodies. The "step" counter is the time per step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kBodies = 300;
constexpr int kColumns = 30;
constexpr int kHinges = 50;
constexpr int kSteps = 250;
constexpr float kDt = 0.02f;

b2Vec2 Place(int i) { return {-18.0f + 1.2f * static_cast<float>(i % kColumns), 1.0f + 1.2f * static_cast<float>(i / kColumns)}; }
bool IsBox(int i) { return i % 2 == 0; }
// Pairs (2k + 1, 2k) side by side in a row, pinned at their midpoint.
b2Vec2 HingePoint(int k) { return 0.5f * (Place(2 * k) + Place(2 * k + 1)); }

void BareStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    b2BodyDef gd;
    b2Body* ground = world->CreateBody(&gd);
    b2PolygonShape gs;
    gs.SetAsBox(40, 0.5f, {0, -0.5f}, 0);
    b2FixtureDef gf;
    gf.shape = &gs;
    gf.friction = 0.4f;
    ground->CreateFixture(&gf);
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kBodies; ++i) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position = Place(i);
      bd.angularDamping = 0.05f;
      b2Body* b = world->CreateBody(&bd);
      b2FixtureDef fd;
      fd.friction = 0.4f;
      fd.density = 1;
      b2PolygonShape box;
      b2CircleShape circle;
      if (IsBox(i)) {
        box.SetAsBox(0.5f, 0.5f);
        fd.shape = &box;
      } else {
        circle.m_radius = 0.5f;
        fd.shape = &circle;
      }
      b->CreateFixture(&fd);
      bodies.push_back(b);
    }
    for (int k = 0; k < kHinges; ++k) {
      b2RevoluteJointDef jd;
      jd.Initialize(bodies[2 * k + 1], bodies[2 * k], HingePoint(k));
      world->CreateJoint(&jd);
    }
    state.ResumeTiming();
    for (int s = 0; s < kSteps; ++s) world->Step(kDt, 8, 3);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["step"] = benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void EngineStep(benchmark::State& state) {
  engine::Log::SetEcho(false);
  std::filesystem::path data = std::filesystem::temp_directory_path() / "boat-bench-physics";
  for (auto _ : state) {
    state.PauseTiming();
    engine::EngineOptions o;
    o.dataDir = data.string();
    auto e = std::make_unique<engine::Engine>(o);
    engine::PhysicsModule* physics = e->Physics();
    engine::GameObject* groundGo = engine::GameObject::Create("Ground");
    groundGo->GetTransform()->SetPosition({0, -0.5f, 0});
    groundGo->AddComponent<engine::BoxCollider2D>()->SetSize({80, 1});
    std::vector<engine::Rigidbody2D*> bodies;
    for (int i = 0; i < kBodies; ++i) {
      engine::GameObject* go = engine::GameObject::Create("Body");
      b2Vec2 p = Place(i);
      go->GetTransform()->SetPosition({p.x, p.y, 0});
      auto* rb = go->AddComponent<engine::Rigidbody2D>();
      rb->SetUseAutoMass(true);  // density 1, as the bare world
      if (IsBox(i)) go->AddComponent<engine::BoxCollider2D>();
      else go->AddComponent<engine::CircleCollider2D>();
      bodies.push_back(rb);
    }
    for (int k = 0; k < kHinges; ++k) {
      engine::Rigidbody2D* own = bodies[static_cast<size_t>(2 * k + 1)];
      auto* h = own->GetGameObject()->AddComponent<engine::HingeJoint2D>();
      b2Vec2 local = own->Body()->GetLocalPoint(HingePoint(k));
      h->SetAnchor({local.x, local.y});
      h->SetConnectedBody(bodies[static_cast<size_t>(2 * k)]);
    }
    state.ResumeTiming();
    for (int s = 0; s < kSteps; ++s) physics->Simulate(kDt);
    state.PauseTiming();
    e.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(data);
  state.counters["step"] = benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}


// Tearing down a long row of trigger segments (a water surface's detectors) with bodies touching
// them. Our contact records go per collider; what still grows with the row is Box2D's own walk of
// the shared static body's fixture list (b2Body::DestroyFixture) and its move buffer, which one
// trigger per water instead of one per segment avoids. Arg: segments; one ball rests across every
// fifth segment. Counter "collider": time per removal.
void ContactTeardown(benchmark::State& state) {
  engine::Log::SetEcho(false);
  const int segments = static_cast<int>(state.range(0));
  std::filesystem::path data = std::filesystem::temp_directory_path() / "boat-bench-teardown";
  for (auto _ : state) {
    state.PauseTiming();
    engine::EngineOptions o;
    o.dataDir = data.string();
    auto e = std::make_unique<engine::Engine>(o);
    std::vector<engine::GameObject*> row;
    for (int i = 0; i < segments; ++i) {
      engine::GameObject* go = engine::GameObject::Create("Segment");
      go->GetTransform()->SetPosition({0.2f * static_cast<float>(i), 0, 0});
      auto* box = go->AddComponent<engine::BoxCollider2D>();
      box->SetSize({0.2f, 1});
      box->SetIsTrigger(true);
      row.push_back(go);
    }
    for (int i = 0; i < segments; i += 5) {
      engine::GameObject* go = engine::GameObject::Create("Ball");
      go->GetTransform()->SetPosition({0.2f * static_cast<float>(i), 0, 0});
      go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
      go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    }
    e->Physics()->Simulate(kDt);
    state.ResumeTiming();
    for (engine::GameObject* go : row) engine::DestroyImmediate(go);
    state.PauseTiming();
    e.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(data);
  state.counters["collider"] = benchmark::Counter(static_cast<double>(segments), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BareStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(EngineStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ContactTeardown)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
