/*
 * Sends prop sounds to the app's audio manager and tests collider tags, so that callers need no
 * null checks.
 */
#include "worlds/props/PropSounds.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/physics/Collider2D.h"

namespace game::props {

void Play(const std::string& clip) {
  // With no audio manager the sound is silently dropped.
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(clip, false, 1, 1, nullptr, false);
}

void PlayOneShot(const std::string& clip) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot(clip, 1, 1, false);
}

bool Tagged(const engine::Collider2D* other, std::string_view tag) { return other && other->CompareTag(tag); }

}  // namespace game::props
