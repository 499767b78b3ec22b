// Keyframe animation data for the Animator: named states, each a clip of keyframed properties of the
// animator's object or its children, plus events that call methods by name. JSON under
// assets/Resources/Animations/NAME.json (or inline in a scene field):
//
// {"defaultState": "Idle",
//  "states": {"Rotetion": {"length": 1, "loop": false, "speed": 1,
//     "curves": [{"path": "", "property": "rotation.z", "keys": [[0, 0], [0.5, 20], [1, 0]]},
//                {"path": "Icon", "property": "scale.x", "keys": [[0, 1], [1, 1.2, 0, 0]]},
//                {"path": "Icon", "property": "color.a", "keys": [[0, 1], [1, 0]]},
//                {"path": "Glow", "property": "active", "keys": [[0, 0], [0.5, 1]]}],
//     "events": [{"time": 0.5, "function": "Shake", "arg": 3}]}}}
//
// Properties: position.x/y/z (local), rotation.x/y/z (local Euler degrees), scale.x/y/z (local),
// color.r/g/b/a (the SpriteRenderer of that object), active (>= 0.5 is active, stepped).
// Keys are [time, value] or [time, value, inTangent, outTangent] (Hermite, as AnimationCurve).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/FieldCodecs.h"

namespace engine {

enum class AnimatedProperty {
  PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, ScaleX, ScaleY, ScaleZ,
  ColorR, ColorG, ColorB, ColorA, Active,
};

struct AnimatorCurve {
  std::string path;  // below the animator's object; empty for the object itself
  AnimatedProperty property = AnimatedProperty::PositionX;
  AnimationCurve curve;
};

struct AnimatorEvent {
  float time = 0;
  std::string function;
  ArgValue arg;
};

struct AnimatorState {
  std::string name;
  float length = 0;  // seconds; the last key's time unless given
  bool loop = false;
  float speed = 1;
  std::vector<AnimatorCurve> curves;
  std::vector<AnimatorEvent> events;  // by time
};

class AnimatorController {
 public:
  // Parses the format above; returns an error message or empty.
  std::string Read(const Json& j);
  const std::vector<AnimatorState>& States() const { return states_; }
  const AnimatorState* Find(const std::string& name) const;
  const std::string& DefaultState() const { return defaultState_; }

 private:
  std::vector<AnimatorState> states_;
  std::string defaultState_;
};

template <>
struct FieldCodec<std::shared_ptr<AnimatorController>> {
  static void Read(std::shared_ptr<AnimatorController>& v, const Json& j, LoadContext& ctx);
  static void Copy(std::shared_ptr<AnimatorController>& d, const std::shared_ptr<AnimatorController>& s, CloneContext&) { d = s; }
};

}  // namespace engine
