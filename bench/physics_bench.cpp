// Cost of one fixed physics step through our layer (sync, Box2D step, write-back, contact dispatch)
// against the bare b2World::Step of the same world built directly: dynamic bodies (boxes and
// circles, a third of them in hinged pairs) falling onto a ground and settling. Each iteration builds both
// worlds untimed and times 250 steps (5 s of game time) of each, taking turns every 10 steps, so
// both sides run the same mix of moving and sleeping bodies under the same machine load; times are
// the thread's CPU time. Arg: bodies. Counters: "bare_ms" and "engine_ms" per step, "ratio" engine
// over bare (goal at most 1.15).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <ctime>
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

constexpr int kColumns = 30;
constexpr int kSteps = 250;
constexpr float kDt = 0.02f;

// This thread's CPU time: on a shared machine the wall clock also counts the time spent waiting for a
// core, which lands on one side or the other of a ratio by chance.
double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

b2Vec2 Place(int i) { return {-18.0f + 1.2f * static_cast<float>(i % kColumns), 1.0f + 1.2f * static_cast<float>(i / kColumns)}; }
bool IsBox(int i) { return i % 2 == 0; }
int Hinges(int bodies) { return bodies / 6; }
// Pairs (2k + 1, 2k) side by side in a row, pinned at their midpoint.
b2Vec2 HingePoint(int k) { return 0.5f * (Place(2 * k) + Place(2 * k + 1)); }

std::unique_ptr<b2World> BareWorld(int count) {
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
  for (int i = 0; i < count; ++i) {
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
  for (int k = 0; k < Hinges(count); ++k) {
    b2RevoluteJointDef jd;
    jd.Initialize(bodies[2 * k + 1], bodies[2 * k], HingePoint(k));
    world->CreateJoint(&jd);
  }
  return world;
}

std::unique_ptr<engine::Engine> EngineWorld(int count, const std::filesystem::path& data) {
  engine::EngineOptions o;
  o.dataDir = data.string();
  auto e = std::make_unique<engine::Engine>(o);
  engine::GameObject* groundGo = engine::GameObject::Create("Ground");
  groundGo->GetTransform()->SetPosition({0, -0.5f, 0});
  groundGo->AddComponent<engine::BoxCollider2D>()->SetSize({80, 1});
  std::vector<engine::Rigidbody2D*> bodies;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Body");
    b2Vec2 p = Place(i);
    go->GetTransform()->SetPosition({p.x, p.y, 0});
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->SetUseAutoMass(true);  // density 1, as the bare world
    if (IsBox(i)) go->AddComponent<engine::BoxCollider2D>();
    else go->AddComponent<engine::CircleCollider2D>();
    bodies.push_back(rb);
  }
  for (int k = 0; k < Hinges(count); ++k) {
    engine::Rigidbody2D* own = bodies[static_cast<size_t>(2 * k + 1)];
    auto* h = own->GetGameObject()->AddComponent<engine::HingeJoint2D>();
    b2Vec2 local = own->Body()->GetLocalPoint(HingePoint(k));
    h->SetAnchor({local.x, local.y});
    h->SetConnectedBody(bodies[static_cast<size_t>(2 * k)]);
  }
  return e;
}

void PhysicsStep(benchmark::State& state) {
  engine::Log::SetEcho(false);
  const int count = static_cast<int>(state.range(0));
  std::filesystem::path data = std::filesystem::temp_directory_path() / "boat-bench-physics";
  double bare = 0, ours = 0;
  for (auto _ : state) {
    auto world = BareWorld(count);
    auto e = EngineWorld(count, data);
    engine::PhysicsModule* physics = e->Physics();
    // The two sides take turns every few steps, so a busy spell of the machine falls on both.
    constexpr int kTurn = 10;
    double b = 0, o = 0;
    for (int s = 0; s < kSteps; s += kTurn) {
      double t0 = CpuSeconds();
      for (int k = 0; k < kTurn; ++k) world->Step(kDt, 8, 3);
      double t1 = CpuSeconds();
      for (int k = 0; k < kTurn; ++k) physics->Simulate(kDt);
      b += t1 - t0;
      o += CpuSeconds() - t1;
    }
    e.reset();
    bare += b;
    ours += o;
    state.SetIterationTime(b + o);
  }
  std::filesystem::remove_all(data);
  const double steps = static_cast<double>(state.iterations()) * kSteps;
  state.counters["bare_ms"] = bare / steps * 1e3;
  state.counters["engine_ms"] = ours / steps * 1e3;
  state.counters["ratio"] = ours / std::max(bare, 1e-12);
}

// Tearing down a long row of trigger segments (a water surface's detectors) with bodies touching
// them, 1,000 and then 4,000 of them in each iteration; one ball rests across every fifth segment.
// Removal must stay linear in the row: "ratio" is the 4,000 teardown over the 1,000 one (goal at
// most 4.5); "us_1000" and "us_4000" the time per removal.
double Teardown(int segments, const std::filesystem::path& data) {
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
  const double t0 = CpuSeconds();
  for (engine::GameObject* go : row) engine::DestroyImmediate(go);
  const double t = CpuSeconds() - t0;
  e.reset();
  return t;
}

void ContactTeardown(benchmark::State& state) {
  engine::Log::SetEcho(false);
  std::filesystem::path data = std::filesystem::temp_directory_path() / "boat-bench-teardown";
  double small = 0, large = 0;
  for (auto _ : state) {
    double a = Teardown(1000, data), b = Teardown(4000, data);
    small += a;
    large += b;
    state.SetIterationTime(a + b);
  }
  std::filesystem::remove_all(data);
  const double n = static_cast<double>(state.iterations());
  state.counters["us_1000"] = small / n / 1000 * 1e6;
  state.counters["us_4000"] = large / n / 4000 * 1e6;
  state.counters["ratio"] = large / std::max(small, 1e-12);
}

}  // namespace

BENCHMARK(PhysicsStep)->Arg(300)->Arg(1200)->Arg(2400)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(ContactTeardown)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
