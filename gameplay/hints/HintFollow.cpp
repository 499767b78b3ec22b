/*
 * Shifts the hint by the gap between where its tip is and where it should be. Follow asks
 * TargetPoint for the aim and TipPoint for the present spot, and runs on enabling and again in
 * every LateUpdate.
 */
#include "gameplay/hints/HintFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HintFollow)

void HintFollow::Reflect(engine::TypeBuilder<HintFollow>& t) {
  t.Field("target", &HintFollow::target).Field("targetPath", &HintFollow::targetPath).Field("tip", &HintFollow::tip);
  t.Method("Follow", &HintFollow::Follow);
}

engine::Transform* HintFollow::Target() const {
  engine::Transform* t = target.Get();
  if (!t || targetPath.empty()) return t;
  return t->Find(targetPath);
}

bool HintFollow::TargetPoint(engine::Vector3& out) const {
  engine::Transform* t = Target();
  if (!t) return false;
  out = t->Position();
  if (auto* collider = t->GetGameObject()->GetComponent<engine::Collider2D>()) {
    const engine::Rect b = collider->Bounds();
    // A collider with empty bounds gives no usable centre, so the transform's position stands.
    if (b.width > 0 || b.height > 0) {
      out.x = b.Center().x;
      out.y = b.Center().y;
    }
  }
  return true;
}

engine::Vector3 HintFollow::TipPoint() const { return GetTransform()->TransformPoint(tip); }

void HintFollow::Follow() {
  engine::Vector3 aim;
  if (!TargetPoint(aim)) {
    // Once: it runs every frame.
    if (!warned_) {
      engine::Log::Warningf("HintFollow \"{}\": its target{}{} is not there; the hint stays where it is", Name(),
                            targetPath.empty() ? "" : " child ", targetPath);
      warned_ = true;
    }
    return;
  }
  engine::Transform* self = GetTransform();
  const engine::Vector3 now = TipPoint();
  engine::Vector3 p = self->Position();
  // Moving by the difference keeps the tip's offset: hint at (1, 1), tip at (2, 1) and aim at (5,
  // 3) give a shift of (3, 2), so the hint goes to (4, 3).
  p.x += aim.x - now.x;
  p.y += aim.y - now.y;
  self->SetPosition(p);
}

void HintFollow::OnEnable() { Follow(); }
void HintFollow::LateUpdate() { Follow(); }

}  // namespace game
