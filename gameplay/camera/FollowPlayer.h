// The world camera's follow: after all per-frame work it eases toward the boat plus a fixed offset
// and a working framing offset, inside a rectangle of allowed camera positions. The working offset
// slides toward `AddPos` by a fixed step per frame while `AddPosBool` is set (level scripts write
// `AddPos`, then set the flag).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
class Rigidbody2D;
}  // namespace engine

namespace game {

class FollowPlayer : public engine::Behaviour {
  ENGINE_COMPONENT(FollowPlayer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FollowPlayer>& t);

  void LateUpdate() override;

  // Holds the follow's x on `anchor` (a stage's mark) instead of the boat and glides straight to the
  // wanted framing (AddPos, not the sliding copy) on a critically damped spring in game time, so the
  // stage framing has settled by the time the boat is braked at the mark and the tool armed, at any
  // frame rate, and what the boat drifts after its brake no longer pans the picture. From 13 units
  // off it is within 0.1 of the framing in 0.9 s. Release goes back to following the boat.
  static constexpr float kHoldStiffness = 8;
  void HoldAt(engine::Transform* anchor);
  void Release();
  bool IsHeld() const { return static_cast<bool>(hold_); }

  // Moves the allowed vertical range to [minY, maxY] over `duration` seconds after `delay` seconds
  // (game time); a duration of 0 sets it in the frame the delay ends.
  void ChangeCameraY(float minY, float maxY, float duration, float delay);

  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Rigidbody2D> PlayerRigidbody2D;  // not read
  // True while the working offset still slides toward AddPos.
  bool AddPosBool = true;
  engine::Vector3 AddPos;
  engine::Vector3 AddPos_intime;
  // Slide step in world units per frame (not scaled by time).
  float AddPos_Speed = 0;
  // Easing rate of the follow, per second.
  float speed = 2;
  engine::Vector3 offPos;
  float MinCameraX = 0, MaxCameraX = 0;
  float MinCameraY = 0, MaxCameraY = 0;
  engine::Ref<engine::Transform> SystemControlTarget;  // not read
  float SystemControlSpeed = 0;                        // not read

 private:
  engine::Ref<engine::Transform> hold_;
  // The camera's velocity, carried into a hold so the glide starts without a jerk.
  engine::Vector3 velocity_{};
  engine::Routine ChangeCameraYRoutine(float minY, float maxY, float duration, float delay);
};

}  // namespace game
