// Small value types of the 2D physics layer: body options, force modes, contact points and the
// joint records designers fill in. Angles are degrees and angular speeds degrees per second.
#pragma once
#include <limits>

#include "engine/core/FieldCodecs.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Numbers as stored in scene documents.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1, Extrapolate = 2 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

// Bit flags; any combination is allowed ("constraints": 5 freezes x and rotation).
enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezeRotation = 4,
  FreezePosition = 3,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator~(RigidbodyConstraints2D a) {
  return static_cast<RigidbodyConstraints2D>(~static_cast<int>(a) & 7);
}
constexpr bool HasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// One point of a contact, seen from the receiving collider: the normal points from the other
// collider towards the receiver.
struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;
  float separation = 0;
  float normalImpulse = 0;
  float tangentImpulse = 0;
};

// Motor of a hinge, slider or wheel: speed in degrees per second (hinge, wheel) or units per
// second (slider); the most torque (or force, for a slider) it may use.
struct JointMotor2D {
  float motorSpeed = 0;
  float maxMotorTorque = 10000;
  static void ReflectFields(RecordBuilder<JointMotor2D>& b) {
    b.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
  }
};

// Hinge limits in degrees, relative to the angle between the bodies when the joint was made.
struct JointAngleLimits2D {
  float min = 0;
  float max = 359;
  static void ReflectFields(RecordBuilder<JointAngleLimits2D>& b) {
    b.Field("min", &JointAngleLimits2D::min).Field("max", &JointAngleLimits2D::max);
  }
};

// Slider limits in units along its axis.
struct JointTranslationLimits2D {
  float min = 0;
  float max = 0;
  static void ReflectFields(RecordBuilder<JointTranslationLimits2D>& b) {
    b.Field("min", &JointTranslationLimits2D::min).Field("max", &JointTranslationLimits2D::max);
  }
};

// Wheel suspension: spring frequency (Hz), damping ratio, and the world angle (degrees) it moves along.
struct JointSuspension2D {
  float dampingRatio = 0.7f;
  float frequency = 2;
  float angle = 90;
  static void ReflectFields(RecordBuilder<JointSuspension2D>& b) {
    b.Field("dampingRatio", &JointSuspension2D::dampingRatio)
        .Field("frequency", &JointSuspension2D::frequency)
        .Field("angle", &JointSuspension2D::angle);
  }
};

inline constexpr float kInfiniteForce = std::numeric_limits<float>::infinity();

}  // namespace engine
