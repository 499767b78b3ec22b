/*
 * Plays a randomly chosen plank splash on each call, and nothing without an audio manager.
 */
#include "gameplay/splash/MuBanLuoShuiScript.h"

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/Random.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MuBanLuoShuiScript)

void MuBanLuoShuiScript::Reflect(engine::TypeBuilder<MuBanLuoShuiScript>& t) {
  t.Method("MuBanLuoShui", &MuBanLuoShuiScript::MuBanLuoShui);
}

void MuBanLuoShuiScript::MuBanLuoShui() {
  // The integer range excludes its upper end; a third clip would need Range(1, 4).
  if (MgrAudio* audio = App::GetMgrAudio())
    audio->PlayOneShot("wood_fall_water" + std::to_string(engine::Random::Range(1, 3)), 1, 1, false);
}

}  // namespace game
