/*
 * Supplies what this cannon computes differently from AimedCannon: a clamped shell speed and the
 * barrel's rest pose.
 */
#include "gameplay/cannons/HuoDanPaoScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HuoDanPaoScript)

float HuoDanPaoScript::AimSpeed(float distance2D) const { return engine::Mathf::Clamp(0.5f * distance2D, 10.0f, 15.0f); }

void HuoDanPaoScript::RestBarrel() {
  engine::GameObject* barrel = GunPosZhuanDong.Get();
  if (!barrel) return;
  engine::Transform* t = barrel->GetTransform();
  // Closes a DeltaTime fraction of the remaining gap per call: 2 percent at 0.02 s, so it slows
  // near 10 degrees.
  t->SetRotation(engine::Quaternion::Slerp(t->Rotation(), engine::Quaternion::Euler(0, 0, 10),
                                           static_cast<float>(engine::Time::DeltaTime())));
}

}  // namespace game
