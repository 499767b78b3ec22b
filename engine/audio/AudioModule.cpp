/*
 * Picks the audio backend at startup and passes it the frame's times on each poll.
 */
#include "engine/audio/AudioModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_MODULE(AudioModule, 100)

AudioModule::AudioModule(Engine& e) {
  service_.Take(e.Services().audio, this);
  if (!e.Options().headless && e.Setting("audio") != "null") backend_ = OpenSdlAudioBackend();
  if (!backend_) backend_ = MakeNullAudioBackend();
}

AudioModule::~AudioModule() = default;

void AudioModule::Poll(Engine& e) {
  const TimeState& t = e.Time();
  // Set before Update, so that a Mix made there steps game-clock voices at this frame's scale.
  mixer_.SetTimeScale(t.timeScale);
  backend_->Update(mixer_, t.unscaledDeltaTime, t.deltaTime);
}


}  // namespace engine
