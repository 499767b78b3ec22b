#include "engine/audio/AudioModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

ENGINE_REGISTER_MODULE(AudioModule, 100)

AudioModule::AudioModule(Engine& e) {
  if (!e.Options().headless && e.Setting("audio") != "null") backend_ = OpenSdlAudioBackend();
  if (!backend_) backend_ = MakeNullAudioBackend();
}

AudioModule::~AudioModule() = default;

void AudioModule::Poll(Engine& e) {
  const TimeState& t = e.Time();
  mixer_.SetTimeScale(t.timeScale);
  backend_->Update(mixer_, t.unscaledDeltaTime, t.deltaTime);
}

AudioModule* AudioModule::Get() {
  Engine* e = Engine::CurrentOrNull();
  AudioModule* m = e ? e->GetModule<AudioModule>() : nullptr;
  static bool warned = false;
  if (!m && !warned) {
    warned = true;
    Log::Warning("The audio module is not running; sounds are silent");
  }
  return m;
}

}  // namespace engine
