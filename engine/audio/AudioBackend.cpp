#include "engine/audio/AudioBackend.h"

#include <SDL2/SDL.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

class NullAudioBackend : public AudioBackend {
 public:
  const char* Name() const override { return "null"; }
  void Update(AudioMixer& mixer, double realSeconds, double gameSeconds) override { mixer.Advance(realSeconds, gameSeconds); }
};

// Fed from the frame loop with SDL_QueueAudio, so the mixer never runs on the audio thread and
// needs no lock. The queue is kept about two device buffers deep.
class SdlAudioBackend : public AudioBackend {
 public:
  SdlAudioBackend(SDL_AudioDeviceID dev, const SDL_AudioSpec& spec) : dev_(dev), spec_(spec) {}
  ~SdlAudioBackend() override {
    SDL_CloseAudioDevice(dev_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  const char* Name() const override { return "sdl"; }
  void Update(AudioMixer& mixer, double /*realSeconds*/, double /*gameSeconds*/) override {
    const Uint32 frameBytes = Uint32(sizeof(float)) * spec_.channels;
    const Uint32 queued = SDL_GetQueuedAudioSize(dev_) / frameBytes;
    const Uint32 target = Uint32(spec_.samples) * 2;
    if (queued >= target) return;
    const int frames = int(target - queued);
    buffer_.resize(size_t(frames) * spec_.channels);
    mixer.Mix(buffer_.data(), frames, spec_.freq, spec_.channels);
    SDL_QueueAudio(dev_, buffer_.data(), Uint32(frames) * frameBytes);
  }

 private:
  SDL_AudioDeviceID dev_;
  SDL_AudioSpec spec_;
  std::vector<float> buffer_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeNullAudioBackend() { return std::make_unique<NullAudioBackend>(); }

std::unique_ptr<AudioBackend> OpenSdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warningf("No audio device ({}); sound is off", SDL_GetError());
    return nullptr;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (dev == 0) {
    Log::Warningf("No audio device ({}); sound is off", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(dev, 0);
  return std::make_unique<SdlAudioBackend>(dev, have);
}

}  // namespace engine
