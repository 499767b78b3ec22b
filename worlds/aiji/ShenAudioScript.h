// A statue's looping sound: started silent when the statue starts, it sounds at full volume when
// the god dies and fades out within a second.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

namespace game {

class ShenAudioScript : public engine::Behaviour {
  ENGINE_COMPONENT(ShenAudioScript, engine::Behaviour)
 public:
  enum class SoundState { Open = 0, Close = 1, Death = 2 };

  static void Reflect(engine::TypeBuilder<ShenAudioScript>& t);

  void Start() override;
  // Death, and the volume tweens from where it is (1 the first time) to 0 over 1 s.
  void FadeOut();

  std::string AudioClipName = "waterfall_small_loop";
  SoundState m_waterDistance = SoundState::Open;

  engine::AudioSource* Source() const { return source_.Get(); }
  float Volume() const { return volume_; }

 private:
  engine::Ref<engine::AudioSource> source_;
  float volume_ = 1;
};

}  // namespace game
