#include "worlds/props/PropSounds.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"

namespace game::props {

void Play(const std::string& clip) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(clip, false, 1, 1, nullptr, false);
}

void PlayOneShot(const std::string& clip) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot(clip, 1, 1, false);
}

std::string Variant(const std::string& clip, int from, int to) { return clip + std::to_string(engine::Random::Range(from, to + 1)); }

bool Tagged(const engine::Collider2D* other, std::string_view tag) { return other && other->CompareTag(tag); }

}  // namespace game::props
