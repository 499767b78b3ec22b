// Sound targets for events placed in animations: each operation takes the sound name as its one
// string argument. The "if visible" forms play only while the object's sprite is on screen.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class AE_Audio : public engine::Behaviour {
  ENGINE_COMPONENT(AE_Audio, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AE_Audio>& t);

  void PlaySound(const std::string& name);
  void PlayOneShot(const std::string& name);
  void PlaySoundIfVisible(const std::string& name);
  void PlayOneShotIfVisible(const std::string& name);
  void StopNow(const std::string& name);
  void PlayLoop(const std::string& name);
  // `names` holds several sound names separated by blanks; one of them is played.
  void PlayRandomOneShotIfVisible(const std::string& names);

  void Start() override;

 private:
  bool Visible() const;
  engine::Ref<engine::SpriteRenderer> sprite_;
};

}  // namespace game
