// The water gun's drop pool. Every frame it works out the launch velocity that carries a drop from the
// nozzle to the aim marker in `timer` seconds (plus the boat's forward speed, capped at 15 forward);
// while emitting it launches one free drop every `DelayBetweenParticles` seconds, cycling the pool.
// Drops still in the air are skipped, so the pool size caps the stream.
//
// One emission routine at a time: a new Emit stops the running one first, so a quick re-press of the
// gun restarts the stream instead of doubling it.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Rigidbody2D;
}  // namespace engine

namespace game {

class MetaballParticleClass;

struct SpawnRequest {
  engine::Vector3 position;
  int count = 0;
  engine::Vector2 speed;
};

class Water2D_Spawner : public engine::Behaviour {
  ENGINE_COMPONENT(Water2D_Spawner, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<Water2D_Spawner>& t);

  static constexpr float kGravity = 9.81f;
  static constexpr float kMaxForwardSpeed = 15;
  static constexpr size_t kRequestCapacity = 5;

  // The first spawner that woke while no live one existed.
  static Water2D_Spawner* Instance();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartEmitting() { Emit(emitCount); }
  void StopEmitting();
  void Emit(int count);
  void EmitAllAtOnce();
  void EmitWithCount(int count);
  void EmitWithSpeed(engine::Vector2 speed);
  void AddRequest(engine::Vector3 position, int count, engine::Vector2 speed, bool processNow = false);
  void Restore();
  static void EmitInstance();
  static void RestoreInstance();

  bool GetLoopEmit() const { return loopEmit; }
  int GetDropCount() const { return dropCount; }
  bool IsEmitting() const { return emitting; }
  // Whether an emission routine is running now (the stream itself, not the flag).
  bool EmissionRunning() const { return emission_.IsRunning(); }
  // The pool's drops, in pool order (empty before the spawner started).
  const std::vector<engine::Ref<MetaballParticleClass>>& Drops() const { return drops_; }
  int ActiveDropCount() const;

  // The launch velocity for the current nozzle, aim marker and boat (what Update does each frame).
  void UpdateLaunchVelocity();

  std::vector<engine::Ref<engine::GameObject>> WaterDropsObjects;
  float size = 0.45f;
  float LifeTime = 5;
  float DelayBetweenParticles = 0.05f;
  std::shared_ptr<engine::Material> WaterMaterial;
  engine::Color FillColor{0, 0.4392157f, 1, 1};
  engine::Color StrokeColor{0.015686275f, 0.6117647f, 1, 1};
  engine::Vector2 initSpeed{1, -1.8f};
  bool DynamicChanges = true;
  bool btn_0 = false, btn_1 = false, btn = false;  // editor buttons
  bool loopEmit = true;
  bool emitFinished = false;
  int dropCount = 0;
  bool emitting = false;
  int restoreCount = 0;
  int emitCount = 0;
  std::vector<SpawnRequest> requests;
  bool stopRequested = false;
  engine::Ref<engine::GameObject> dropHolder;
  float timer = 1;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::GameObject> OrilTs;  // not read
  engine::Ref<engine::GameObject> OrilTs2;
  float dealDis = 0;
  engine::Vector3 diff;
  engine::Vector3 mspeed;
  bool carWater = true;
  engine::Ref<engine::Rigidbody2D> car;

 private:
  engine::Routine EmitRoutine(engine::Vector3 position, engine::Vector2 speed, int count, bool withDelay);
  void EmitNow(engine::Vector3 position, engine::Vector2 speed, int count);
  void ProcessRequests();
  void LaunchDrop(MetaballParticleClass* drop, engine::Vector3 position, engine::Vector2 speed);
  void SetColors();

  std::vector<engine::Ref<MetaballParticleClass>> drops_;
  engine::RoutineHandle emission_;
  bool warnedAim_ = false;
};

}  // namespace game
