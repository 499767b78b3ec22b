#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::recursive_mutex& AudioMixer::SharedLock() {
  static std::recursive_mutex m;
  return m;
}

void AudioMixer::SetTimeScale(double s) {
  const std::lock_guard lock(SharedLock());
  timeScale_ = s;
}

void AudioMixer::SetMasterVolume(float v) {
  const std::lock_guard lock(SharedLock());
  master_ = v;
}

namespace {
// A voice counts as at its end within a microsecond of it: frame deltas of a virtual clock carry
// rounding error, and "ends exactly at the clip length" must hold after length/dt frames.
double EndSlack(const AudioClip& c) { return c.Frequency() * 1e-6; }
}  // namespace

AudioMixer::VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& s) {
  const std::lock_guard lock(SharedLock());
  if (!clip || clip->Frames() == 0) return 0;
  Voice v;
  v.id = next_++;
  if (next_ == 0) next_ = 1;
  v.clip = std::move(clip);
  v.s = s;
  voices_.push_back(std::move(v));
  SetTime(voices_.back().id, s.startTime);
  return voices_.back().id;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
  for (auto& v : voices_)
    if (v.id == id && !v.stopping) return &v;
  return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
  for (auto& v : voices_)
    if (v.id == id && !v.stopping) return &v;
  return nullptr;
}

size_t AudioMixer::VoiceCount() const {
  const std::lock_guard lock(SharedLock());
  return size_t(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.stopping; }));
}

namespace {
// A stopped voice that makes no sound now (paused, or never rendered) has nothing to fade.
template <class V>
void DropSilentStopped(std::vector<V>& voices) {
  voices.erase(std::remove_if(voices.begin(), voices.end(), [](const V& v) { return v.stopping && (v.paused || v.gain <= 0); }),
               voices.end());
}
}  // namespace

void AudioMixer::Stop(VoiceId id) {
  const std::lock_guard lock(SharedLock());
  // A sounding voice fades out in the next Mix.
  if (Voice* v = Find(id)) {
    v->stopping = true;
    v->stopFrom = v->gain;
  }
  DropSilentStopped(voices_);
}

void AudioMixer::StopAll() {
  const std::lock_guard lock(SharedLock());
  for (auto& v : voices_)
    if (!v.stopping) {
      v.stopping = true;
      v.stopFrom = v.gain;
    }
  DropSilentStopped(voices_);
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
  const std::lock_guard lock(SharedLock());
  if (auto* v = Find(id)) v->paused = paused;
}
void AudioMixer::SetVolume(VoiceId id, float vol) {
  const std::lock_guard lock(SharedLock());
  if (auto* v = Find(id)) v->s.volume = vol;
}
void AudioMixer::SetPitch(VoiceId id, float p) {
  const std::lock_guard lock(SharedLock());
  if (auto* v = Find(id)) v->s.pitch = p;
}
void AudioMixer::SetLoop(VoiceId id, bool loop) {
  const std::lock_guard lock(SharedLock());
  if (auto* v = Find(id)) v->s.loop = loop;
}
void AudioMixer::SetMute(VoiceId id, bool mute) {
  const std::lock_guard lock(SharedLock());
  if (auto* v = Find(id)) v->s.mute = mute;
}
void AudioMixer::SetFollowsGameClock(VoiceId id, bool follows) {
  const std::lock_guard lock(SharedLock());
  if (auto* v = Find(id)) v->s.followsGameClock = follows;
}

void AudioMixer::SetTime(VoiceId id, double seconds) {
  const std::lock_guard lock(SharedLock());
  Voice* v = Find(id);
  if (!v) return;
  double frames = double(v->clip->Frames());
  double pos = std::max(0.0, seconds) * v->clip->Frequency();
  if (pos >= frames - EndSlack(*v->clip)) {
    if (v->s.loop) {
      pos = std::fmod(pos, frames);
    } else {
      v->ended = true;
      pos = frames;
    }
  }
  v->pos = pos;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
  const std::lock_guard lock(SharedLock());
  const Voice* v = Find(id);
  return v && !v->paused && !v->ended && !v->clip->IsReleased();
}

bool AudioMixer::IsPaused(VoiceId id) const {
  const std::lock_guard lock(SharedLock());
  const Voice* v = Find(id);
  return v && v->paused && !v->ended;
}

bool AudioMixer::Exists(VoiceId id) const {
  const std::lock_guard lock(SharedLock());
  const Voice* v = Find(id);
  return v && !v->ended && !v->clip->IsReleased();
}

double AudioMixer::Time(VoiceId id) const {
  const std::lock_guard lock(SharedLock());
  const Voice* v = Find(id);
  if (!v || v->clip->Frequency() == 0) return 0;
  return v->pos / v->clip->Frequency();
}

void AudioMixer::Move(Voice& v, double clipFrames) {
  double frames = double(v.clip->Frames());
  if (frames <= 0) {
    v.ended = true;
    return;
  }
  v.pos += clipFrames;
  if (v.pos >= frames - EndSlack(*v.clip)) {
    if (v.s.loop) {
      v.pos = std::fmod(v.pos, frames);
      if (frames - v.pos < EndSlack(*v.clip)) v.pos = 0;
    } else {
      v.pos = frames;
      v.ended = true;
    }
  }
}

void AudioMixer::DropEnded() {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [](const Voice& v) { return v.ended || v.clip->IsReleased(); }),
                voices_.end());
}

void AudioMixer::Advance(double realSeconds, double gameSeconds) {
  const std::lock_guard lock(SharedLock());
  // Nothing is rendered on this path, so there is no fade-out to wait for.
  for (auto& v : voices_)
    if (v.stopping) v.ended = true;
  for (auto& v : voices_) {
    if (v.paused || v.ended) continue;
    double seconds = v.s.followsGameClock ? gameSeconds : realSeconds;
    Move(v, seconds * v.clip->Frequency() * std::max(0.0f, v.s.pitch));
  }
  DropEnded();
}

void AudioMixer::Mix(float* out, int frames, int rate, int channels) {
  const std::lock_guard lock(SharedLock());
  std::fill(out, out + size_t(frames) * channels, 0.0f);
  if (rate <= 0 || channels <= 0) return;
  const float rampStep = float(1.0 / (kRampSeconds * rate));
  const float stopStep = float(1.0 / (kStopSeconds * rate));
  for (auto& v : voices_) {
    if (v.paused || v.ended || v.clip->IsReleased()) continue;
    const AudioClip& c = *v.clip;
    const double clock = v.s.followsGameClock ? timeScale_ : 1.0;
    // Source frames per output frame: pitch resamples by changing the step.
    const double step = double(c.Frequency()) / rate * std::max(0.0f, v.s.pitch) * clock;
    if (step <= 0) {
      if (v.stopping) v.ended = true;  // standing still: nothing sounds, nothing to fade
      continue;
    }
    const float target = (v.s.mute || v.stopping) ? 0.0f : std::max(0.0f, v.s.volume * master_);
    const int64_t n = c.Frames();
    const int cc = c.Channels();
    const float* d = c.Data().data();
    for (int f = 0; f < frames && !v.ended; ++f) {
      // The gain glides before use, so a new voice's first sample is already above silence.
      if (v.stopping) v.gain = std::max(0.0f, v.gain - std::max(v.stopFrom * stopStep, 1e-6f));
      else if (v.gain < target) v.gain = std::min(target, v.gain + rampStep);
      else if (v.gain > target) v.gain = std::max(target, v.gain - rampStep);
      if (v.stopping && v.gain <= 0) {
        v.ended = true;
        break;
      }
      // Linear interpolation between neighbouring frames; the neighbour wraps on loops.
      int64_t i0 = int64_t(v.pos);
      double t = v.pos - double(i0);
      int64_t i1 = i0 + 1 < n ? i0 + 1 : (v.s.loop ? 0 : i0);
      if (i0 >= n) i0 = n - 1;
      float l0 = d[i0 * cc], l1 = d[i1 * cc];
      float r0 = cc > 1 ? d[i0 * cc + 1] : l0, r1 = cc > 1 ? d[i1 * cc + 1] : l1;
      float l = float(l0 + (l1 - l0) * t) * v.gain, r = float(r0 + (r1 - r0) * t) * v.gain;
      if (channels == 1) {
        out[f] += 0.5f * (l + r);
      } else {
        out[size_t(f) * channels] += l;
        out[size_t(f) * channels + 1] += r;
      }
      Move(v, step);
    }
  }
  // The limiter: the gain drops at once to what keeps a frame under the ceiling (so nothing ever
  // clips) and recovers slowly, so a loud sum is turned down smoothly instead of squared off.
  const float release = float(1.0 - std::exp(-1.0 / (kReleaseSeconds * rate)));
  for (int f = 0; f < frames; ++f) {
    float* frame = out + size_t(f) * channels;
    float peak = 0;
    for (int ch = 0; ch < channels; ++ch) peak = std::max(peak, std::abs(frame[ch]));
    limiterGain_ += (1.0f - limiterGain_) * release;
    if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
    for (int ch = 0; ch < channels; ++ch) frame[ch] = std::clamp(frame[ch] * limiterGain_, -kCeiling, kCeiling);
  }
  DropEnded();
}

}  // namespace engine
