// The arm's claw head: flies free along its own x axis, glides onto a lock and grabs it, or glides onto
// a rope lock and holds it for a while; two hinges hold what it grabbed. Its flight is kinematic;
// once it stops it becomes dynamic and falls.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class FeiQiShuiChengManager;
class ZhuaShouScript;

class ZhuaShou : public engine::Behaviour {
  ENGINE_COMPONENT(ZhuaShou, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ZhuaShou>& t);

  // The claw's parent at rest.
  engine::Ref<engine::GameObject> obj_parent;
  engine::Ref<FeiQiShuiChengManager> feiQiShuiChengManager;
  engine::Ref<ZhuaShouScript> zhuaShouScript;
  engine::Ref<engine::GameObject> LeftJiaZi;
  engine::Ref<engine::GameObject> RightJiaZi;
  engine::Ref<engine::Rigidbody2D> m_rigidbody2D;
  engine::Ref<engine::HingeJoint2D> hingeJoint2D1;
  engine::Ref<engine::HingeJoint2D> hingeJoint2D2;
  // Flight speed (units per second), set before every shot.
  float Power = 10;
  engine::Vector3 targetPos;

  void FireFree();
  void FireAtTarget();
  void FireAtRopeLock(int holdKind);
  void StopFlight();
  void ResetFlight();
  void OpenJaws();
  void GrabLock();
  // Lets go of whatever the two hinges hold.
  void ReleaseLock();

  bool Flying() const { return flying_; }
  engine::Vector3 FlightVelocity() const { return velocity_; }
  // Seconds a rope lock is held for a hold kind: 7 for 1, 3.5 for 2, else none.
  static float HoldSeconds(int holdKind);

  void FixedUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& c) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  static constexpr float kStopNear = 1;
  static constexpr float kMaxReach = 14;
  static constexpr float kGlideSpeed = 10;
  static constexpr float kRopeGlidePerUnit = 0.125f;

 private:
  void CloseJawsOnArrival(float seconds);
  void ConnectHinges();
  void HoldRopeLock(int holdKind);
  bool flying_ = false;
  engine::Vector3 velocity_;
};

}  // namespace game
