/*
 * Helpers that take possibly null pointers and do nothing for them, so stages can pass unset scene
 * references straight in.
 */
#include "worlds/aiji/AiJiTools.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game::aiji {

void PlayOnce(const std::string& name) {
  // Without an audio manager the sound is simply dropped.
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(name, 1);
}

void FreeBody(engine::Rigidbody2D* body) {
  if (!body) return;
  body->SetConstraints(engine::RigidbodyConstraints2D::None);
  // A body held still for long has gone to sleep; freed, it must fall now.
  body->WakeUp();
}

void StopEmission(engine::ParticleSystem* particles) {
  // Only the rate over time changes; the particle object stays active.
  if (particles) particles->SetRateOverTime(0);
}

void HideSprites(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites) {
  for (const auto& s : sprites)
    if (engine::SpriteRenderer* r = s.Get()) r->SetEnabled(false);
}

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace game::aiji
