/*
 * Keeps a fixed pool of water drops and launches the free ones as a stream or a burst. Start
 * builds the pool, Update refreshes initSpeed from nozzle, aim marker and boat, and the emit calls
 * either start EmitRoutine, which spreads launches over time, or run EmitNow, which does them in
 * one frame. Both go through LaunchDrop, and a drop becomes free again when it switches itself
 * off. Before Start the pool is empty, so nothing can be launched.
 */
#include "gameplay/watergun/Water2D_Spawner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "gameplay/watergun/MetaballParticleClass.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Water2D_Spawner)

namespace {
// Function-local, so the reference is constructed on first use, whatever the order in which
// statics are initialised.
engine::Ref<Water2D_Spawner>& InstanceRef() {
  static engine::Ref<Water2D_Spawner> instance;
  return instance;
}
}  // namespace

void Water2D_Spawner::Reflect(engine::TypeBuilder<Water2D_Spawner>& t) {
  t.Field("WaterDropsObjects", &Water2D_Spawner::WaterDropsObjects)
      .Field("size", &Water2D_Spawner::size)
      .Field("LifeTime", &Water2D_Spawner::LifeTime)
      .Field("DelayBetweenParticles", &Water2D_Spawner::DelayBetweenParticles)
      .Field("WaterMaterial", &Water2D_Spawner::WaterMaterial)
      .Field("FillColor", &Water2D_Spawner::FillColor)
      .Field("StrokeColor", &Water2D_Spawner::StrokeColor)
      .Field("initSpeed", &Water2D_Spawner::initSpeed)
      .Field("DynamicChanges", &Water2D_Spawner::DynamicChanges)
      .Field("btn_0", &Water2D_Spawner::btn_0)
      .Field("btn_1", &Water2D_Spawner::btn_1)
      .Field("btn", &Water2D_Spawner::btn)
      .Field("loopEmit", &Water2D_Spawner::loopEmit)
      .Field("emitCount", &Water2D_Spawner::emitCount)
      .Field("timer", &Water2D_Spawner::timer)
      .Field("target", &Water2D_Spawner::target)
      .Field("OrilTs", &Water2D_Spawner::OrilTs)
      .Field("OrilTs2", &Water2D_Spawner::OrilTs2)
      .Field("dealDis", &Water2D_Spawner::dealDis)
      .Field("carWater", &Water2D_Spawner::carWater)
      .Field("car", &Water2D_Spawner::car);
  t.Method("StartEmitting", &Water2D_Spawner::StartEmitting)
      .Method("StopEmitting", &Water2D_Spawner::StopEmitting)
      .Method("Restore", &Water2D_Spawner::Restore);
}

Water2D_Spawner* Water2D_Spawner::Instance() { return InstanceRef().Get(); }

void Water2D_Spawner::Awake() {
  if (!InstanceRef()) InstanceRef() = engine::Ref<Water2D_Spawner>(this);
}

void Water2D_Spawner::OnDestroy() {
  // Only the registered spawner empties the slot; destroying another one leaves it alone.
  if (InstanceRef().Get() == this) InstanceRef() = {};
}

// The first list entry is both the template and drop 0; every later entry is replaced by a clone
// of it. The list's length therefore sets the pool size: 20 entries give the template plus 19
// clones.
void Water2D_Spawner::Start() {
  engine::GameObject* holder = engine::GameObject::Create("_metaBalls");
  dropHolder = holder;
  const engine::Vector3 scale{size, size, 1};
  engine::GameObject* templ = WaterDropsObjects.empty() ? nullptr : WaterDropsObjects[0].Get();
  if (!templ) {
    engine::Log::Errorf("Water2D_Spawner \"{}\": WaterDropsObjects has no drop template; the gun sprays nothing", Name());
    // With the list emptied the loop below makes nothing and dropCount becomes 0.
    WaterDropsObjects.clear();
  }
  drops_.clear();
  for (size_t i = 0; i < WaterDropsObjects.size(); ++i) {
    engine::GameObject* go = i == 0 ? templ : engine::Instantiate(templ, GetTransform()->Position(), templ->GetTransform()->Rotation(), holder->GetTransform());
    if (i == 0) go->GetTransform()->SetParent(holder->GetTransform());
    else go->SetLayer(templ->Layer());
    WaterDropsObjects[i] = go;
    go->GetTransform()->SetLocalScale(scale);
    MetaballParticleClass* drop = go->GetComponent<MetaballParticleClass>();
    if (!drop) {
      engine::Log::Errorf("Water2D_Spawner \"{}\": drop \"{}\" has no MetaballParticleClass", Name(), go->Name());
      // An object without the component stays in WaterDropsObjects but not in drops_, so it is
      // never launched.
      continue;
    }
    drop->SetDropActive(false);
    drops_.emplace_back(drop);
  }
  if (templ) templ->SetActive(false);
  dropCount = static_cast<int>(WaterDropsObjects.size());
  requests.clear();
  // Room set aside in advance, not a limit: further requests make the vector grow.
  requests.reserve(kRequestCapacity);
  SetColors();
}

void Water2D_Spawner::Update() { UpdateLaunchVelocity(); }

void Water2D_Spawner::UpdateLaunchVelocity() {
  engine::GameObject* nozzle = OrilTs2.Get();
  engine::GameObject* aim = target.Get();
  if (!nozzle || !aim) {
    if (!warnedAim_) {
      engine::Log::Warningf("Water2D_Spawner \"{}\": OrilTs2 or target is not set; the launch speed stays as it is", Name());
      warnedAim_ = true;
    }
    return;
  }
  const engine::Vector3 from = nozzle->GetTransform()->Position();
  engine::Vector3 point = aim->GetTransform()->Position();
  const engine::Vector2 offset{point.x - from.x, point.y - from.y};
  // An aim marker nearer than dealDis is pushed out along the same direction: with dealDis 5, an
  // offset of (3, 0) becomes (5, 0).
  if (offset.Magnitude() < dealDis) {
    const engine::Vector2 dir = offset.Normalized();
    point = from + engine::Vector3{dir.x, dir.y, 0} * dealDis;
  }
  diff = point - from;
  // A non-positive flight time has no arc; keep it off the division.
  const float t = timer > 1e-4f ? timer : 1e-4f;
  mspeed = {diff.x, diff.y / t + 0.5f * kGravity * t * t, 0};
  // Only a forward shot, towards positive x, takes on the boat's speed.
  if (carWater && mspeed.x > 0)
    if (engine::Rigidbody2D* body = car.Get()) mspeed.x += body->Velocity().x;
  // Capped after the boat's share is added: 12 plus 6 gives 15, not 18. Backward speed has no cap.
  if (mspeed.x > kMaxForwardSpeed) mspeed.x = kMaxForwardSpeed;
  // Overwritten on every Update while nozzle and aim are set, so a value put here by hand lasts
  // only until the next one.
  initSpeed = {mspeed.x, mspeed.y};
}

int Water2D_Spawner::ActiveDropCount() const {
  int n = 0;
  for (auto& d : drops_)
    if (d && d->IsActive()) ++n;
  return n;
}

void Water2D_Spawner::SetColors() {
  if (!WaterMaterial) return;
  WaterMaterial->SetColor("_Color", FillColor);
  WaterMaterial->SetColor("_StrokeColor", StrokeColor);
}

// Resets a pooled drop completely before reuse. It is moved before it is switched on, because
// SetDropActive clears the trail and the new one must begin at the launch point.
void Water2D_Spawner::LaunchDrop(MetaballParticleClass* drop, engine::Vector3 position, engine::Vector2 speed) {
  drop->LifeTime = LifeTime;
  drop->age = 0;
  drop->GetTransform()->SetPosition(position);
  drop->SetDropActive(true);
  drop->witinTarget = false;
  // A zero speed means "use initSpeed". With DynamicChanges on, initSpeed replaces any speed
  // passed in, so each drop follows the current aim, and size and colours are refreshed as well.
  engine::Vector2 v = (speed.x == 0 && speed.y == 0) ? initSpeed : speed;
  if (DynamicChanges) {
    v = initSpeed;
    drop->GetTransform()->SetLocalScale({size, size, 1});
    SetColors();
  }
  // The body is placed as well as the transform, so physics starts from the launch point too.
  if (engine::Rigidbody2D* body = drop->Body()) {
    body->SetPosition({position.x, position.y});
    body->SetVelocity(v);
  }
}

// Walks the pool again and again, launching whichever drops are free. A negative count sets no
// limit; a count of 3 ends the routine right after the third launch, unless loopEmit is on, in
// which case the count never ends it.
engine::Routine Water2D_Spawner::EmitRoutine(engine::Vector3 position, engine::Vector2 speed, int count, bool withDelay) {
  stopRequested = false;
  emitting = true;
  int launched = 0;
  for (;;) {
    for (size_t i = 0; i < drops_.size(); ++i) {
      // Checked before every drop, since routines started by ProcessRequests are not held in
      // emission_ and can be ended only through this flag.
      if (stopRequested) co_return;
      MetaballParticleClass* drop = drops_[i].Get();
      if (!drop || drop->IsActive()) continue;
      // The stream leaves from where the nozzle is now, not where the press began.
      (void)position;
      LaunchDrop(drop, GetTransform()->Position(), speed);
      if (count >= 0) {
        ++launched;
        if (launched >= count && !loopEmit) co_return;
      }
      // Waits only after a launch, so skipping drops still in the air costs no time. The delay is
      // read afresh each time.
      if (withDelay) co_await engine::WaitForSeconds(DelayBetweenParticles);
    }
    // When every drop is in the air the pass above never waits; without this pause a looping
    // stream would spin forever inside one frame.
    co_await engine::WaitForEndOfFrame();
    emitFinished = true;
    if (!loopEmit) co_return;
  }
}

// One pass over the pool within a single frame. The count limits it only while loopEmit is off;
// otherwise every free drop goes.
void Water2D_Spawner::EmitNow(engine::Vector3 position, engine::Vector2 speed, int count) {
  emitting = true;
  int launched = 0;
  for (auto& ref : drops_) {
    MetaballParticleClass* drop = ref.Get();
    if (!drop || drop->IsActive()) continue;
    LaunchDrop(drop, position, speed);
    ++launched;
    if (!loopEmit && count >= 0 && launched >= count) break;
  }
  emitFinished = true;
}

void Water2D_Spawner::ProcessRequests() {
  if (requests.empty()) return;
  for (const SpawnRequest& r : requests) {
    // Turned off so that LaunchDrop uses the request's own speed instead of initSpeed.
    DynamicChanges = false;
    StartRoutine(EmitRoutine(r.position, r.speed, r.count, true));
  }
  requests.clear();
}

void Water2D_Spawner::Emit(int count) {
  ProcessRequests();
  // With no delay between drops there is nothing to spread over time, so the burst replaces the
  // routine.
  if (DelayBetweenParticles == 0) {
    EmitAllAtOnce();
    return;
  }
  // A re-press within one drop interval would otherwise leave the old routine running beside the new.
  if (emission_.IsRunning()) StopRoutine(emission_);
  emission_ = StartRoutine(EmitRoutine(GetTransform()->Position(), initSpeed, count, true));
}

void Water2D_Spawner::EmitAllAtOnce() { EmitNow(GetTransform()->Position(), initSpeed, emitCount); }

// Unlike Emit, this uses the routine even when the delay is 0.
void Water2D_Spawner::EmitWithCount(int count) {
  ProcessRequests();
  if (emission_.IsRunning()) StopRoutine(emission_);
  emission_ = StartRoutine(EmitRoutine(GetTransform()->Position(), initSpeed, count, true));
}

void Water2D_Spawner::EmitWithSpeed(engine::Vector2 speed) {
  ProcessRequests();
  if (emission_.IsRunning()) StopRoutine(emission_);
  emission_ = StartRoutine(EmitRoutine(GetTransform()->Position(), speed, emitCount, true));
}

// Ends the stream only; drops already in the air live out their time.
void Water2D_Spawner::StopEmitting() {
  emitting = false;
  stopRequested = true;
  if (emission_.IsRunning()) StopRoutine(emission_);
}

// Without processNow the request waits for the next Emit, EmitWithCount or EmitWithSpeed, and
// Restore discards it.
void Water2D_Spawner::AddRequest(engine::Vector3 position, int count, engine::Vector2 speed, bool processNow) {
  requests.push_back({position, count, speed});
  if (processNow) ProcessRequests();
}

// Stops the launching first and then switches the drops off, so that none is sent out again during
// the reset.
void Water2D_Spawner::Restore() {
  requests.clear();
  emitting = false;
  stopRequested = true;
  if (emission_.IsRunning()) StopRoutine(emission_);
  for (auto& ref : drops_) {
    MetaballParticleClass* drop = ref.Get();
    if (!drop) continue;
    if (drop->IsActive()) drop->SetDropActive(false);
    drop->witinTarget = false;
  }
  GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
  initSpeed = {0, -2};
  // The next StartEmitting then asks for as many drops as the pool list holds.
  restoreCount = emitCount = dropCount;
}

// Does nothing while no spawner is registered.
void Water2D_Spawner::EmitInstance() {
  if (Water2D_Spawner* s = Instance()) s->Emit(s->emitCount);
}

void Water2D_Spawner::RestoreInstance() {
  if (Water2D_Spawner* s = Instance()) s->Restore();
}

}  // namespace game
