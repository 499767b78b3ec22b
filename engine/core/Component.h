// Components and behaviours: the lifecycle contract every game class relies on.
//
// Hooks and when they run (see Engine.cpp for the frame order):
//   Awake       once, when the component exists on an object that is active in the hierarchy (at once
//               for AddComponent on an active object; at first activation otherwise). Even if disabled.
//   OnEnable    each time the component becomes enabled on an active object (after Awake the first time).
//   Start       once, before its first Update, in the frame after it was enabled (or the same frame when
//               it was enabled before the start pass). May start routines and touch other objects.
//   FixedUpdate each fixed step of 0.02 s of game time (none while the game clock is stopped).
//   Update      each frame; LateUpdate after every Update, routine, delayed call and tween.
//   OnDisable   when disabled, deactivated or destroyed while enabled.
//   OnDestroy   once, when destroyed, if Awake ran.
//   OnGUI       once per frame inside the immediate-mode GUI pass.
//   OnBecameVisible / OnBecameInvisible  a renderer on this object entered or left every camera's view.
//   Trigger / collision hooks  after the physics step, for colliders on this object or its body's object.
// Only FixedUpdate, Update, LateUpdate and OnGUI are skipped for disabled components; none run for
// objects inactive in the hierarchy. Every hook may create, destroy, enable or disable anything:
// destruction is deferred to the end of the frame, and lists are walked over snapshots.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Collision2D;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  static TypeInfo& StaticType();
  virtual const TypeInfo& GetType() const { return StaticType(); }
  static void Reflect(TypeBuilder<Component>&) {}

  GameObject* GetGameObject() const { return gameObject_; }
  Transform* GetTransform() const;
  const std::string& Name() const;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;
  // Enabled flag of this component (always true for plain components).
  virtual bool IsEnabledSelf() const { return true; }
  // Enabled and on an object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool HasAwoken() const { return awoken_; }
  bool HasStarted() const { return started_; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Routines owned by this component.
  RoutineHandle StartRoutine(Routine r);
  // Starts a routine registered under this name for the component's class; logs and runs nothing
  // when the name is unknown.
  RoutineHandle StartRoutine(std::string_view name);
  void StopRoutine(RoutineHandle h);
  void StopAllRoutines();

  // Runs `step` once after `seconds` of game time (real time when `realtime`), as a routine of this
  // component: it is dropped when the component's object is deactivated or destroyed first, so at a
  // scene change too, and `step` may safely capture `this`. Never runs inside the call.
  void After(float seconds, std::function<void()> step, bool realtime = false);
  // The same step for `subject`, run by this component (a manager that stays active) and only if
  // `subject` still exists then: for steps that must happen even when the subject's object is
  // deactivated meanwhile (a trigger that switches itself off, a guard flag of a panel that may be
  // hidden). A missing subject schedules nothing.
  void After(float seconds, const Object* subject, std::function<void()> step, bool realtime = false);

  // Named timed calls of methods registered for the class (separate from routines).
  void Invoke(std::string_view method, double delay);
  void InvokeRepeating(std::string_view method, double delay, double rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnGUI() {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*c*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*c*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*c*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  // For Behaviour: applies an enabled change with its callbacks.
  void ApplyEnabledChange();

 private:
  friend class GameObject;
  friend class Engine;
  friend class SceneBuilder;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
  bool ticking_ = false;       // in the engine's per-frame list
  size_t tickIndex_ = 0;
  size_t typeIndex_ = 0;
  size_t hookIndex_[4] = {};   // places in the engine's per-hook lists
  uint64_t registerSeq_ = 0;   // registration order, which is the order hooks run in
};

// A component with an enabled flag.
class Behaviour : public Component {
  ENGINE_COMPONENT(Behaviour, Component)
 public:
  static void Reflect(TypeBuilder<Behaviour>& t);
  bool IsEnabledSelf() const override { return enabled_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);

 private:
  bool enabled_ = true;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
inline Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }
template <class T> T* Component::GetComponent() const { return gameObject_ ? gameObject_->GetComponent<T>() : nullptr; }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(inc) : nullptr;
}
template <class T> T* Component::GetComponentInParent() const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}
}  // namespace engine
