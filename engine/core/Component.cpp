/*
 * The part of a component that reaches outside itself: type registration, routines, delayed calls
 * and the enabled flag. Most calls are passed to the current Engine with `this` as the owner,
 * which is how they can later be stopped or cancelled per component. Name and tag come from the
 * game object, with empty values when there is none.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

TypeInfo& Component::StaticType() {
  // Runs once, on the first call. The TypeInfo is never deleted, so references to it stay good
  // until the program ends.
  static TypeInfo& t = [] () -> TypeInfo& {
    auto* info = new TypeInfo;
    info->name = "Component";
    TypeRegistry::Register(info);
    return *info;
  }();
  return t;
}
namespace {
// Forces the registration during static initialisation, even if nothing else asks for the type.
[[maybe_unused]] const bool componentRegistered = (Component::StaticType(), true);
}

Component::~Component() = default;


const std::string& Component::Name() const {
  // A static, because the function returns a reference that must outlive the call.
  static const std::string none;
  return gameObject_ ? gameObject_->Name() : none;
}

const std::string& Component::Tag() const {
  static const std::string none;
  return gameObject_ ? gameObject_->Tag() : none;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const {
  return !destroyed_ && gameObject_ && gameObject_->ActiveInHierarchy() && IsEnabledSelf();
}

RoutineHandle Component::StartRoutine(Routine r) { return Engine::Current().Routines().Start(this, std::move(r)); }

RoutineHandle Component::StartRoutine(std::string_view name) {
  // Searches from the object's actual class up through its bases, so a routine of the derived
  // class wins over one of the same name further up.
  for (const TypeInfo* t = &GetType(); t; t = t->base)
    for (auto& ri : t->routines)
      if (ri.name == name) return StartRoutine(ri.make(this));
  Log::Errorf("Routine '{}' not found on {} of '{}'", name, GetType().name, Name());
  return {};
}

namespace {
// The parameters are taken by value so that the coroutine's frame owns them; references could
// dangle once After has returned.
Routine AfterRoutine(double seconds, bool realtime, std::function<void()> step) {
  if (realtime) co_await WaitForSecondsRealtime(seconds);
  else co_await WaitForSeconds(seconds);
  if (step) step();
}
}  // namespace

void Component::After(float seconds, std::function<void()> step, bool realtime) {
  StartRoutine(AfterRoutine(seconds, realtime, std::move(step)));
}

void Component::After(float seconds, const Object* subject, std::function<void()> step, bool realtime) {
  if (!subject || !step) return;
  // The reference is made now but tested only when the delay is over, so a subject destroyed in
  // between just drops the step.
  Ref<const Object> alive(subject);
  StartRoutine(AfterRoutine(seconds, realtime, [alive, step = std::move(step)] {
    if (alive) step();
  }));
}

void Component::StopRoutine(RoutineHandle h) { Engine::Current().Routines().Stop(h); }
void Component::StopAllRoutines() { Engine::Current().Routines().StopAll(this); }

void Component::Invoke(std::string_view method, double delay) {
  // The -1 stands where InvokeRepeating passes its repeat rate.
  Engine::Current().ScheduleInvoke(this, std::string(method), delay, -1);
}
void Component::InvokeRepeating(std::string_view method, double delay, double rate) {
  Engine::Current().ScheduleInvoke(this, std::string(method), delay, rate);
}
void Component::CancelInvoke() { Engine::Current().CancelInvokes(this); }
void Component::CancelInvoke(std::string_view method) {
  if (method.empty()) return;
  Engine::Current().CancelInvokes(this, method);
}
bool Component::IsInvoking(std::string_view method) const { return Engine::Current().IsInvoking(this, method); }

void Component::ApplyEnabledChange() {
  // On an inactive object only the flag changes, and no activation or deactivation is run here.
  if (destroyed_ || !gameObject_ || !gameObject_->ActiveInHierarchy()) return;
  Engine& e = Engine::Current();
  if (IsEnabledSelf()) e.ActivateComponent(this);
  else e.DeactivateComponent(this);
}

void Behaviour::Reflect(TypeBuilder<Behaviour>& t) { t.Field("enabled", &Behaviour::enabled_); }

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Stored before the call below, which reads it through IsEnabledSelf to choose the direction.
  enabled_ = on;
  ApplyEnabledChange();
}

ENGINE_REGISTER_COMPONENT(Behaviour)

}  // namespace engine
