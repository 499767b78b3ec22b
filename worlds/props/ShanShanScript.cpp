/*
 * Schedules the destruction of its own object on waking, so it needs no update step.
 */
#include "worlds/props/ShanShanScript.h"

#include "engine/core/Engine.h"

namespace game {

void ShanShanScript::Reflect(engine::TypeBuilder<ShanShanScript>& t) { t.Field("gameObjects_shan", &ShanShanScript::gameObjects_shan); }

void ShanShanScript::Awake() { engine::Destroy(GetGameObject(), kLifetime); }

ENGINE_REGISTER_COMPONENT(ShanShanScript)

}  // namespace game
