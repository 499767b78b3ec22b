// The flight every aimed shell shares: launched toward a point with a speed, it integrates its own
// parabola each physics step (MoveSpeed times faster than the nominal flight time) and turns its
// nose along the path. The flight never ends by itself; a shell that hits nothing keeps falling until
// the catcher tagged "DestoryObj" below the water sends it back to the pool.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Collider2D;
}

namespace game {

class BallisticShell : public engine::Behaviour {
  ENGINE_COMPONENT(BallisticShell, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<BallisticShell>& t);

  float ShotSpeed = 10;
  // How many times faster than its nominal flight time the shell flies (set on the template).
  float MoveSpeed = 1;
  // Only the bird shell reads it, as its designer-set target.
  engine::Vector3 targetpos;
  float g = -10;
  float flightTime = 0;
  engine::Vector3 launchVelocity;
  // Only y is used: gravity's share of the velocity so far.
  engine::Vector3 fallVelocity;
  float elapsed = 0;

  // Re-arms the shell (a pooled one comes back with its old state) and aims it at `target`. A zero
  // speed or a target on the shell itself gives no arc: logged, and the shell just falls.
  virtual void Launch(engine::Vector3 target, float speed);

  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // Whether the catcher takes this shell back to the pool (stand-alone shells stay where they fall).
  virtual bool ReturnsToPool() const { return true; }

  // How many launches this shell has had; a pooled shell's flights are told apart by it.
  uint32_t LaunchCount() const { return launches_; }

  // The tag of the catcher under the water that takes missed shells back to the pool.
  static constexpr const char* kCatcherTag = "DestoryObj";

 protected:
  // Sends this shell back to the pool (once: a shell already idle is left alone).
  void ReturnToPool();
  // True (and the shell returned) when `other` is the catcher.
  bool CatchIfCatcher(engine::Collider2D* other);

 private:
  engine::Vector3 euler_;
  uint32_t launches_ = 0;
};

}  // namespace game
