// Small steps the Egypt gods, breakables and stages share: one-shot sounds, freeing bodies, hiding
// sprites, particle rates.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Math.h"

namespace engine {
class Component;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game::aiji {

// A named sound, played once (PlayAudio); with SoundVariant for the numbered clips.
void PlayOnce(const std::string& name);

// Constraints of the body become none.
void FreeBody(engine::Rigidbody2D* body);
// Emission over time 0 (the live particles run out).
void StopEmission(engine::ParticleSystem* particles);
void HideSprites(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites);
void SetActive(engine::GameObject* go, bool on);

}  // namespace game::aiji
