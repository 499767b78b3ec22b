/*
 * Starts path tweens through a list of objects and, in a second component, turns an object to face
 * a target. CreatePathTween collects the way-points afresh, optionally moves the target to the
 * first one, then configures the tween and hands it back. SphereLookAtCube works on its own: each
 * Update takes the direction to its target and lets FromTo compute the rotation from the chosen
 * axis.
 */
#include "gameplay/paths/MyPathMove.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MyPathMove)
ENGINE_REGISTER_COMPONENT(SphereLookAtCube)

void MyPathMove::Reflect(engine::TypeBuilder<MyPathMove>& t) {
  t.Field("isStartOnPath", &MyPathMove::isStartOnPath)
      .Field("paths", &MyPathMove::paths)
      .Field("pathType", &MyPathMove::pathType)
      .Field("pathMode", &MyPathMove::pathMode)
      .Field("towardsRatio", &MyPathMove::towardsRatio)
      .Field("duration", &MyPathMove::duration)
      .Field("ease", &MyPathMove::ease)
      .Field("loopType", &MyPathMove::loopType)
      .Field("loopTime", &MyPathMove::loopTime)
      .Field("updateType", &MyPathMove::updateType);
}

engine::TweenHandle MyPathMove::CreatePathTween(engine::Transform* target) {
  points.clear();
  // Unset or destroyed way-points are skipped, so the path runs through the remaining ones in list
  // order.
  for (auto& p : paths)
    if (engine::Transform* tr = p.Get()) points.push_back(tr->LocalPosition());
  if (!target || points.empty()) {
    engine::Log::Warningf("MyPathMove \"{}\": {}; no path tween", Name(), target ? "no way-points" : "no target");
    return {};
  }
  if (isStartOnPath) target->SetLocalPosition(points.front());
  engine::TweenHandle h = engine::Tweens::Path(target, points, duration, pathType, pathMode, true);
  h.SetEase(ease).SetLoops(loopTime, loopType).SetDelay(delay).SetUpdate(updateType);
  if (towardsRatio > 0) h.SetLookAhead(towardsRatio);
  return h;
}

void SphereLookAtCube::Reflect(engine::TypeBuilder<SphereLookAtCube>& t) {
  t.Field("cube", &SphereLookAtCube::cube).Field("m_From", &SphereLookAtCube::m_From);
}

engine::Quaternion SphereLookAtCube::FromTo(engine::Vector3 axis, engine::Vector3 direction) {
  const engine::Vector3 a = axis.Normalized();
  const engine::Vector3 d = direction.Normalized();
  // Rounding can push the dot product of two unit vectors slightly past 1, and acos would then
  // return NaN.
  const float dot = engine::Mathf::Clamp(engine::Vector3::Dot(a, d), -1.0f, 1.0f);
  engine::Vector3 c = engine::Vector3::Cross(a, d);
  if (c.Magnitude() < 1e-6f) {
    if (dot > 0) return engine::Quaternion::Identity();
    // The cross product of opposite vectors is zero and gives no axis to turn about. The z axis is
    // perpendicular to all four axes Update passes in.
    c = {0, 0, 1};  // opposite: half a turn in the play plane
  }
  // The factor converts radians to degrees. Axis (0, 1, 0) and direction (3, 0, 0) give dot 0 and
  // cross (0, 0, -1): 90 degrees about negative z.
  return engine::Quaternion::AngleAxis(std::acos(dot) * 57.29578f, c.Normalized());
}

void SphereLookAtCube::Update() {
  engine::Transform* target = cube.Get();
  if (!target) return;
  // Indexed by the numeric value of LookAxis, so the order must match the enum: up, down, left,
  // right.
  static const engine::Vector3 kAxes[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};
  const int i = static_cast<int>(m_From);
  if (i < 0 || i > 3) return;
  const engine::Vector3 dir = target->Position() - GetTransform()->Position();
  if (dir.Magnitude() < 1e-6f) return;
  GetTransform()->SetRotation(FromTo(kAxes[i], dir));
}

}  // namespace game
