// A sound clip: decoded PCM (32-bit float, interleaved) with an exact length in seconds.
// Loaded from WAV (PCM 8/16/24/32-bit or float) or Ogg Vorbis. `Resources::Load<AudioClip>("Audios/x")`
// finds "Resources/Audios/x.wav" or ".ogg" in the asset folders.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Decoders. Null (with `error` set) for malformed or unsupported data; never throw.
  static std::shared_ptr<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string name, std::string* error = nullptr);
  static std::shared_ptr<AudioClip> FromOgg(std::span<const uint8_t> bytes, std::string name, std::string* error = nullptr);
  // Picks the decoder by the data's signature ("RIFF....WAVE" or "OggS").
  static std::shared_ptr<AudioClip> FromMemory(std::span<const uint8_t> bytes, std::string name, std::string* error = nullptr);
  // A clip from samples already in memory (tests, generated sounds). `samples` is interleaved.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, int frequency, int channels, std::vector<float> samples);

  const std::string& Name() const { return name_; }
  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }
  // Sample frames (one sample per channel each).
  int64_t Frames() const { return channels_ ? int64_t(data_.size() / size_t(channels_)) : 0; }
  // Exact length: frames / frequency.
  double Length() const { return frequency_ ? double(Frames()) / frequency_ : 0.0; }
  const std::vector<float>& Data() const { return data_; }

  // Drops the samples (an archive unloaded with its objects): the clip reports length 0 and
  // sources playing it fall silent and stop.
  void Release();
  bool IsReleased() const { return released_; }

 private:
  std::string name_;
  int frequency_ = 0;
  int channels_ = 0;
  std::vector<float> data_;
  bool released_ = false;
};

}  // namespace engine
