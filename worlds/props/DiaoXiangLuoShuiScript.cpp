/*
 * Offers one stateless method, bound by name, that plays a fall sound through the shared prop
 * helper.
 */
#include "worlds/props/DiaoXiangLuoShuiScript.h"

#include "core/SoundVariant.h"
#include "worlds/props/PropSounds.h"

namespace game {

void DiaoXiangLuoShuiScript::Reflect(engine::TypeBuilder<DiaoXiangLuoShuiScript>& t) {
  t.Method("PlayFallSound", &DiaoXiangLuoShuiScript::PlayFallSound);
}

// The 3 is an exclusive bound.
void DiaoXiangLuoShuiScript::PlayFallSound() { props::PlayOneShot(SoundVariant("stone_fall_column", 1, 3)); }

ENGINE_REGISTER_COMPONENT(DiaoXiangLuoShuiScript)

}  // namespace game
