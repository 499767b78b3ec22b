/*
 * Plays one keyframed state at a time on an object and its children, and calls methods by name as
 * the clip passes its event times. Play finds the state in the controller, resolves one target
 * object per curve and poses at once. After that, each Step moves time_ on, applies the pose and
 * then fires the events in the stretch just crossed. time_ is not wrapped for loops, so the pose,
 * the event window and NormalizedTime all derive from the same running total.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// An event's constant argument, converted to what the method takes.
ArgValue Convert(const ArgValue& a, ArgKind want) {
  // An argument written as 3 in the JSON arrives as an int and becomes 3.0f for a method that
  // takes a float; 2.7 passed to an int method is cut to 2. Combinations without a rule here pass
  // through unchanged.
  switch (want) {
    case ArgKind::Float:
      if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
      return a;
    case ArgKind::Int:
      if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
      return a;
    case ArgKind::Bool:
      if (auto* i = std::get_if<int>(&a)) return *i != 0;
      return a;
    default:
      return a;
  }
}

}  // namespace

// Play is overloaded, so the cast picks the one-argument form to bind by name.
void Animator::Reflect(TypeBuilder<Animator>& t) {
  t.Field("controller", &Animator::controller_)
      .Field("updateMode", &Animator::updateMode_)
      .Field("speed", &Animator::speed_)
      .Method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
}

Animator::Animator() {
  if (Engine* e = Engine::CurrentOrNull())
    if ((module_ = e->Animation())) module_->Register(this);
}

Animator::~Animator() {
  // The module was handed a raw pointer, so it has to drop it before this object goes. module_ is
  // null if there was no engine at construction.
  if (module_) module_->Unregister(this);
}

void Animator::OnEnable() {
  // Enabling again keeps the state and time already reached; the default state starts only if
  // nothing has been played.
  if (!current_ && controller_ && !controller_->DefaultState().empty()) Play(controller_->DefaultState());
}

void Animator::Play(const std::string& state, float normalizedTime) {
  // Having no controller is handled like an unknown name: the error is logged and the state in
  // progress plays on.
  const AnimatorState* s = controller_ ? controller_->Find(state) : nullptr;
  if (!s) {
    Log::Errorf("Animator on '{}': state '{}' could not be found", Name(), state);
    return;
  }
  current_ = s;
  time_ = Mathf::Clamp01(normalizedTime) * s->length;
  // Makes the first event window include its own start, so an event at time 0 fires.
  started_ = false;
  targets_.clear();
  for (auto& c : s->curves) {
    GameObject* go = GetGameObject();
    if (!c.path.empty()) {
      Transform* t = GetTransform()->Find(c.path);
      if (!t) Log::Warningf("Animator on '{}': state '{}' animates missing child '{}'", Name(), state, c.path);
      go = t ? t->GetGameObject() : nullptr;
    }
    // A missing child still gets a null entry, because ApplyPose pairs targets_ with curves by
    // index; leaving it out would shift later curves onto the wrong objects.
    targets_.emplace_back(go);
  }
  // The first pose shows at once, so a state played in Update is seen this frame.
  ApplyPose();
}

const std::string& Animator::CurrentStateName() const {
  static const std::string none;
  return current_ ? current_->name : none;
}

float Animator::NormalizedTime() const {
  // A state without length counts as finished (1), which also avoids dividing by zero; no state at
  // all gives 0.
  if (!current_ || current_->length <= 0) return current_ ? 1.0f : 0.0f;
  return time_ / current_->length;
}

void Animator::ApplyPose() {
  if (!current_) return;
  float len = current_->length;
  float t = time_;
  // In a looping state of 2 seconds, time_ 5 samples the curves at 1. fmod keeps the sign of its
  // input, hence the floor at 0.
  if (len > 0) t = current_->loop ? std::fmod(std::max(0.0f, time_), len) : Mathf::Clamp(time_, 0.0f, len);
  for (size_t i = 0; i < current_->curves.size() && i < targets_.size(); ++i) {
    GameObject* go = targets_[i].Get();
    if (!go) continue;
    const AnimatorCurve& c = current_->curves[i];
    float v = c.curve.Evaluate(t);
    Transform* tr = go->GetTransform();
    // The setters read the whole value back and replace one component, so separate x and y curves
    // on one object combine instead of wiping each other out.
    auto setPos = [&](int axis) {
      Vector3 p = tr->LocalPosition();
      (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
      tr->SetLocalPosition(p);
    };
    auto setRot = [&](int axis) {
      Vector3 e = tr->LocalEulerAngles();
      (axis == 0 ? e.x : axis == 1 ? e.y : e.z) = v;
      tr->SetLocalEulerAngles(e);
    };
    auto setScale = [&](int axis) {
      Vector3 s = tr->LocalScale();
      (axis == 0 ? s.x : axis == 1 ? s.y : s.z) = v;
      tr->SetLocalScale(s);
    };
    auto setColor = [&](int ch) {
      auto* sr = go->GetComponent<SpriteRenderer>();
      if (!sr) return;
      Color col = sr->GetColor();
      (ch == 0 ? col.r : ch == 1 ? col.g : ch == 2 ? col.b : col.a) = v;
      sr->SetColor(col);
    };
    switch (c.property) {
      case AnimatedProperty::PositionX: setPos(0); break;
      case AnimatedProperty::PositionY: setPos(1); break;
      case AnimatedProperty::PositionZ: setPos(2); break;
      case AnimatedProperty::RotationX: setRot(0); break;
      case AnimatedProperty::RotationY: setRot(1); break;
      case AnimatedProperty::RotationZ: setRot(2); break;
      case AnimatedProperty::ScaleX: setScale(0); break;
      case AnimatedProperty::ScaleY: setScale(1); break;
      case AnimatedProperty::ScaleZ: setScale(2); break;
      case AnimatedProperty::ColorR: setColor(0); break;
      case AnimatedProperty::ColorG: setColor(1); break;
      case AnimatedProperty::ColorB: setColor(2); break;
      case AnimatedProperty::ColorA: setColor(3); break;
      case AnimatedProperty::Active: {
        // Keys hold their value until the next one: an object is on or off, never in between.
        const auto& keys = c.curve.Keys();
        // Before the first key, that key's value applies; Read rejects curves without keys, so
        // front() exists. With keys [0, 0] and [0.5, 1], t = 0.4 gives off and t = 0.5 gives on.
        float held = keys.front().value;
        for (auto& k : keys)
          if (k.time <= t + 1e-6f) held = k.value;
        go->SetActive(held >= 0.5f);
        break;
      }
    }
  }
}

void Animator::FireEvents(float from, float to) {
  if (!current_ || current_->events.empty()) return;
  float len = current_->length;
  // Due events are gathered before any call, so a handler that calls Play cannot disturb the walk
  // over current_->events.
  std::vector<const AnimatorEvent*> due;
  auto collect = [&](float a, float b, float offset) {
    for (auto& e : current_->events) {
      float t = e.time + offset;
      // The window is shifted by a hair at both ends so that rounding never fires an event twice.
      if ((started_ ? t > a + 1e-6f : t >= a - 1e-6f) && t <= b + 1e-6f) due.push_back(&e);
    }
  };
  // Passes are laid end to end on the unwrapped time. With length 1, a step from 0.9 to 1.2 tries
  // offsets 0 and 1, and an event at 0.1 fires as 1.1. A step that spans several passes can fire
  // the same event several times, in time order.
  if (current_->loop && len > 0) {
    int first = static_cast<int>(std::floor(from / len)), last = static_cast<int>(std::floor(to / len + 1e-6f));
    for (int k = first; k <= last; ++k) collect(from, to, k * len);
  } else {
    collect(from, std::min(to, len), 0);
  }
  // Set before the handlers run: one that calls Play resets it to false, and setting it afterwards
  // would lose an event at the new state's start.
  started_ = true;
  GameObject* go = GetGameObject();
  for (const AnimatorEvent* e : due) {
    // Every component on the object with the method gets the call, as with scene messages.
    std::vector<Ref<Component>> comps;
    // A handler may add or destroy components, so the list is copied into Refs first and each one
    // is checked again before its call.
    for (auto& c : go->Components()) comps.emplace_back(c.get());
    bool received = false;
    for (auto& r : comps) {
      Component* c = r.Get();
      if (!c) continue;
      const MethodInfo* m = c->GetType().FindMethod(e->function);
      if (!m) continue;
      received = true;
      m->invoke(c, Convert(e->arg, m->arg));
    }
    if (!received) Log::Errorf("'{}' AnimationEvent '{}' has no receiver", Name(), e->function);
    if (!current_) return;  // a handler stopped the animator
  }
}

void Animator::Step(float dt) {
  // A controller set after the animator was enabled starts its default state on the first step.
  if (!current_ && controller_ && !controller_->DefaultState().empty()) Play(controller_->DefaultState());
  if (!current_) return;
  float before = time_;
  time_ += dt * speed_ * current_->speed;
  // Holding time_ at the end keeps NormalizedTime at 1 and opens no new window, so the last events
  // do not repeat.
  if (!current_->loop && current_->length > 0) time_ = std::min(time_, current_->length);
  ApplyPose();
  // The pose comes first, so handlers see the object as it is at the new time. The first step gets
  // here even with dt 0; later, time that stands still or runs back fires nothing.
  if (time_ > before || !started_) FireEvents(before, time_);
}

ENGINE_REGISTER_COMPONENT(Animator)

}  // namespace engine
