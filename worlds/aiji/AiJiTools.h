// Small steps the Egypt gods, breakables and stages share: timed steps that skip a dead owner,
// sound variants, freeing bodies, hiding sprites, particle rates.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "worlds/frame/StageProtocol.h"

namespace engine {
class Component;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game::aiji {

// Runs `step` on `owner` after `seconds` of game time (the stage protocol's timed step: dropped at a
// scene change, skipped when the owner died first).
template <class T>
void Later(T* owner, float seconds, std::function<void(T&)> step);

// "name" followed by a random whole number from [lo, hi), as a named sound (PlayAudio, once).
void PlayVariant(const std::string& name, int lo, int hi);
// The same as a one-shot.
void PlayOneShotVariant(const std::string& name, int lo, int hi);
void PlayOnce(const std::string& name);

// Constraints of the body become none.
void FreeBody(engine::Rigidbody2D* body);
// Emission over time 0 (the live particles run out).
void StopEmission(engine::ParticleSystem* particles);
void HideSprites(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites);
void SetActive(engine::GameObject* go, bool on);

template <class T>
void Later(T* owner, float seconds, std::function<void(T&)> step) {
  engine::Ref<T> self(owner);
  StageProtocol::After(owner, seconds, [self, step = std::move(step)] {
    if (T* t = self.Get()) step(*t);
  });
}

}  // namespace game::aiji
