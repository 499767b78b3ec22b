#include "worlds/props/DiaoXiangLuoShuiScript.h"

#include "worlds/props/PropSounds.h"

namespace game {

void DiaoXiangLuoShuiScript::Reflect(engine::TypeBuilder<DiaoXiangLuoShuiScript>& t) {
  t.Method("PlayFallSound", &DiaoXiangLuoShuiScript::PlayFallSound);
}

void DiaoXiangLuoShuiScript::PlayFallSound() { props::PlayOneShot(props::Variant("stone_fall_column", 1, 2)); }

ENGINE_REGISTER_COMPONENT(DiaoXiangLuoShuiScript)

}  // namespace game
