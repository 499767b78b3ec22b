/*
 * Lets named animation events start and stop sounds through the audio manager. The plain
 * operations forward the name straight away, while the "IfVisible" forms first ask Visible(),
 * which reads the sprite that Start() cached. Each call fetches the manager anew and does nothing
 * when there is none.
 */
#include "core/AE_Audio.h"

#include <sstream>
#include <vector>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/Random.h"

namespace game {

void AE_Audio::Reflect(engine::TypeBuilder<AE_Audio>& t) {
  t.Method("PlaySound", &AE_Audio::PlaySound)
      .Method("PlayOneShot", &AE_Audio::PlayOneShot)
      .Method("PlaySoundIfVisible", &AE_Audio::PlaySoundIfVisible)
      .Method("PlayOneShotIfVisible", &AE_Audio::PlayOneShotIfVisible)
      .Method("StopNow", &AE_Audio::StopNow)
      .Method("PlayLoop", &AE_Audio::PlayLoop)
      .Method("PlayRandomOneShotIfVisible", &AE_Audio::PlayRandomOneShotIfVisible);
}

// Looked up once and on this object only, so a renderer added later is not noticed.
void AE_Audio::Start() { sprite_ = GetComponent<engine::SpriteRenderer>(); }

bool AE_Audio::Visible() const {
  // No sprite (or an event before Start) counts as not visible: these forms exist to keep
  // off-screen animations quiet.
  engine::SpriteRenderer* s = sprite_.Get();
  return s && s->IsVisible();
}

void AE_Audio::PlaySound(const std::string& name) {
  if (MgrAudio* a = App::GetMgrAudio()) a->PlayAudio(name, false, 1, 1, nullptr, false);
}

void AE_Audio::PlayOneShot(const std::string& name) {
  if (MgrAudio* a = App::GetMgrAudio()) a->PlayOneShot(name, 1, 1, false);
}

void AE_Audio::PlaySoundIfVisible(const std::string& name) {
  if (Visible()) PlaySound(name);
}

void AE_Audio::PlayOneShotIfVisible(const std::string& name) {
  if (Visible()) PlayOneShot(name);
}

// Has no visibility test, so a loop begun on screen can still be stopped after the object has left
// it.
void AE_Audio::StopNow(const std::string& name) {
  if (MgrAudio* a = App::GetMgrAudio()) a->StopNow(name);
}

// Differs from PlaySound only in the second argument, true here.
void AE_Audio::PlayLoop(const std::string& name) {
  if (MgrAudio* a = App::GetMgrAudio()) a->PlayAudio(name, true, 1, 1, nullptr, false);
}

void AE_Audio::PlayRandomOneShotIfVisible(const std::string& names) {
  if (!Visible()) return;
  std::vector<std::string> parts;
  std::istringstream in(names);
  for (std::string p; in >> p;) parts.push_back(p);
  // An empty or all-blank string yields no names; leaving here avoids indexing an empty list.
  if (parts.empty()) return;
  // With three names the index must be 0 to 2, so this relies on Range leaving out its upper
  // bound.
  PlayOneShot(parts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(parts.size())))]);
}

ENGINE_REGISTER_COMPONENT(AE_Audio)

}  // namespace game
