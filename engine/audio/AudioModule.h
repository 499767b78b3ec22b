// The audio module: owns the mixer and its backend and moves every voice on once a frame, at the
// start of the frame, by that frame's real and game seconds (so a sound started in frame N has
// played exactly T(N+k) - T(N) seconds in frame N+k).
//
// Backend: null in headless engines (or with the setting "audio" = "null"), else the SDL2 device,
// falling back to null when no device opens.
#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Module.h"

namespace engine {

class Engine;

class AudioModule : public Module {
 public:
  explicit AudioModule(Engine& e);
  ~AudioModule() override;
  const char* Name() const override { return "AudioModule"; }
  void Poll(Engine& e) override;

  AudioMixer& Mixer() { return mixer_; }
  const char* BackendName() const { return backend_->Name(); }

 private:
  AudioMixer mixer_;
  std::unique_ptr<AudioBackend> backend_;
  ServiceHold<AudioModule> service_;
};

}  // namespace engine
