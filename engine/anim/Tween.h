// Tweens: a value driven from its current state to an end over a duration.
//
// Core: elapsed time becomes a clamped normalised t in [0, 1] per loop (zero durations complete at
// once), the ease shapes t, loops restart or go back and forth (yoyo), and the tween's own apply
// step writes the value. Start values are read when the tween starts, after its delay.
//
// Timing: a tween counts game time from the moment it is made (it does not move in the frame it was
// made, and stands still while the game clock is stopped) unless SetUpdate(true) puts it on real time.
// Tweens advance in the engine's tween phase, after Update and routines, before LateUpdate.
//
// A tween whose target (transform, renderer, material or owner object) dies ends quietly: no more
// updates, no completion callback.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;
class SpriteRenderer;
class Material;
class TweenModule;

enum class LoopType { Restart = 0, Yoyo = 1 };
enum class PathType { Linear = 0, CatmullRom = 1 };
// How a path tween turns its target (with SetLookAhead): not at all, or about z so that its +x axis
// points along the path.
enum class PathMode { Ignore = 0, Full3D = 1, TopDown2D = 2, Sidescroller2D = 3 };

// Internal state of one tween (owned by the tween module).
struct TweenState {
  float duration = 0;
  float delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Easing::Default;
  std::optional<AnimationCurve> curve;
  bool realtime = false;
  bool paused = false;
  bool started = false;
  bool finished = false;
  double lastClock = 0;
  double delayElapsed = 0;
  double elapsed = 0;
  float lookAhead = -1;
  const void* key = nullptr;  // what Kill(target) matches
  Ref<Object> target;         // liveness, when set
  bool hasTarget = false;
  std::function<bool()> alive;           // extra liveness (materials)
  std::function<void()> begin;           // reads start values
  std::function<void(float)> apply;      // writes the value for eased progress
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::function<void(float)> orient;     // path look-ahead
};

// A weak handle to a tween: safe to keep after the tween has ended (it then does nothing).
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenState> s) : s_(std::move(s)) {}

  TweenHandle& SetEase(Ease e);
  // A curve of t in [0, 1] replaces the ease.
  TweenHandle& SetEase(AnimationCurve curve);
  TweenHandle& SetDelay(float seconds);
  // loops: number of passes (-1 endless); yoyo passes alternate direction.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: real time, running while the game clock is stopped.
  TweenHandle& SetUpdate(bool realtime);
  // Ties the tween to an object: it ends quietly when the object dies, and Kill(object) finds it.
  TweenHandle& SetTarget(Object* target);
  // For path tweens: look ahead by this fraction of the path and turn to face along it.
  TweenHandle& SetLookAhead(float fraction);
  TweenHandle& OnUpdate(std::function<void()> fn);
  TweenHandle& OnComplete(std::function<void()> fn);

  // Stops the tween; with complete, jumps to its end and runs the completion callback first.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  // Not yet ended or killed.
  bool IsActive() const;
  bool IsPlaying() const;
  float Duration() const;
  // Seconds run in the current pass (after the delay).
  float Elapsed() const;

 private:
  std::weak_ptr<TweenState> s_;
};

namespace Tweens {
// World position.
TweenHandle Move(Transform* t, Vector3 to, float duration);
TweenHandle MoveX(Transform* t, float to, float duration);
TweenHandle MoveY(Transform* t, float to, float duration);
TweenHandle MoveZ(Transform* t, float to, float duration);
// Local position.
TweenHandle LocalMove(Transform* t, Vector3 to, float duration);
TweenHandle LocalMoveX(Transform* t, float to, float duration);
TweenHandle LocalMoveY(Transform* t, float to, float duration);
TweenHandle LocalMoveZ(Transform* t, float to, float duration);
// Rotation to Euler angles (degrees), the shortest way.
TweenHandle Rotate(Transform* t, Vector3 euler, float duration);
TweenHandle LocalRotate(Transform* t, Vector3 euler, float duration);
// Local scale.
TweenHandle Scale(Transform* t, Vector3 to, float duration);
TweenHandle Scale(Transform* t, float to, float duration);
TweenHandle ScaleX(Transform* t, float to, float duration);
TweenHandle ScaleY(Transform* t, float to, float duration);
// Sprite colour and alpha.
TweenHandle ColorTo(SpriteRenderer* r, Color to, float duration);
TweenHandle FadeTo(SpriteRenderer* r, float alpha, float duration);
// Material colour property ("_Color" by default) and its alpha.
TweenHandle ColorTo(const std::shared_ptr<Material>& m, Color to, float duration, const std::string& property = "_Color");
TweenHandle FadeTo(const std::shared_ptr<Material>& m, float alpha, float duration, const std::string& property = "_Color");
// A material float property.
TweenHandle FloatTo(const std::shared_ptr<Material>& m, const std::string& property, float to, float duration);
// Any value through a getter and a setter; with an owner the tween ends when it dies.
TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to, float duration, Object* owner = nullptr);
TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration, Object* owner = nullptr);
TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration, Object* owner = nullptr);
// Through way-points, starting from where the target is when the tween starts; local or world space.
TweenHandle Path(Transform* t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
                 PathMode mode = PathMode::Ignore, bool local = false);

// Kills every tween without completing it (or completing, when asked); returns how many.
int KillAll(bool complete = false);
// Kills the tweens of a target (the transform, renderer, material or SetTarget object they were made for).
int Kill(const void* target, bool complete = false);
bool IsTweening(const void* target);
int ActiveCount();
}  // namespace Tweens

// A point on a path through `points` at fraction t of its length (constant speed).
Vector3 PathPoint(const std::vector<Vector3>& points, PathType type, float t);

}  // namespace engine
