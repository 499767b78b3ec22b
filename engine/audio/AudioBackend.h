// Where mixed sound goes. The null backend moves voices on by the engine clock and makes no sound
// (tests, headless runs); the SDL backend renders into the SDL2 audio device.
#pragma once
#include <memory>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;
  // Once a frame, with the frame's real and game seconds.
  virtual void Update(AudioMixer& mixer, double realSeconds, double gameSeconds) = 0;
};

std::unique_ptr<AudioBackend> MakeNullAudioBackend();
// Opens the default SDL2 audio device; null (logged) when there is none.
std::unique_ptr<AudioBackend> OpenSdlAudioBackend();

}  // namespace engine
