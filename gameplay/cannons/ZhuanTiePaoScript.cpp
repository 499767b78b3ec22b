#include "gameplay/cannons/ZhuanTiePaoScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ZhuanTiePaoScript)

void ZhuanTiePaoScript::RestBarrel() {
  engine::GameObject* barrel = GunPosZhuanDong.Get();
  if (!barrel) return;
  // From the boat's rotation, not the barrel's own: at rest the barrel sits (almost) with the boat.
  engine::Transform* parent = GetTransform()->Parent();
  const engine::Quaternion from = parent ? parent->Rotation() : engine::Quaternion::Identity();
  barrel->GetTransform()->SetRotation(
      engine::Quaternion::Slerp(from, engine::Quaternion::Euler(0, 0, 10), static_cast<float>(engine::Time::DeltaTime())));
}

}  // namespace game
