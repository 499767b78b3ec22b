/*
 * Decides from the main camera's aspect whether the screen counts as long, and moves corner
 * elements to fixed local positions. OffsetOnLongScreen tests the screen first; ApplyOffset does
 * not and works on any screen. The coordinates are absolute, so applying them twice leaves the
 * same position.
 */
#include "core/Detection.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

bool Detection::IsLongScreen() {
  engine::Camera* cam = engine::Camera::Main();
  if (!cam) {
    engine::Log::Warning("Detection: no main camera; the screen counts as not long");
    return false;
  }
  const float aspect = cam->Aspect();
  // A 19.5:9 phone held wide gives about 2.17 and upright about 0.46, both long; 16:9 gives about
  // 1.78 and is not.
  return aspect > 2.0f || aspect < 0.5f;
}

void Detection::IfLongScreen(const std::function<void()>& action, Orientation) {
  if (action && IsLongScreen()) action();
}

void Detection::OffsetOnLongScreen(engine::GameObject* go, Target target, Orientation orientation) {
  if (IsLongScreen()) ApplyOffset(go, target, orientation);
}

void Detection::ApplyOffset(engine::GameObject* go, Target target, Orientation orientation) {
  if (!go) {
    engine::Log::Warning("Detection: ApplyOffset of no object");
    return;
  }
  struct Offset {
    // An empty coordinate keeps its present value, which 0 could not express, being a real
    // position.
    std::optional<float> x, y;
  };
  const bool portrait = orientation == Orientation::Portrait;
  // Without this, a number outside the enumeration would fall into the LandScape column below.
  if (!portrait && orientation != Orientation::LandScape) return;
  Offset o;
  switch (target) {
    case Target::Home: o = portrait ? Offset{20.0f, -20.0f} : Offset{50.0f, std::nullopt}; break;
    case Target::Ad: o = {portrait ? -90.0f : -170.0f, std::nullopt}; break;
    case Target::AdClose: o = portrait ? Offset{-425.3f, -100.0f} : Offset{-432.3f, std::nullopt}; break;
    case Target::Rate: o = {portrait ? -1.44f : -3.5f, std::nullopt}; break;
    default: return;
  }
  engine::Transform* t = go->GetTransform();
  engine::Vector3 p = t->LocalPosition();
  if (o.x) p.x = *o.x;
  if (o.y) p.y = *o.y;
  t->SetLocalPosition(p);
}

}  // namespace game
