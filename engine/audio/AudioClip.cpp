/*
 * Turns WAV or Ogg Vorbis bytes into interleaved float clips and plugs that decoding into the
 * folder and archive loaders. Both loaders go through FromMemory, which picks a decoder by
 * signature; each decoder checks the format, converts to floats and hands over to FromSamples,
 * which builds the clip. A decoder that fails returns null and puts the reason in the optional
 * error string, which the loaders log. Release later drops the samples under the mixer's lock,
 * because voices may still hold the clip.
 */
#include "engine/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/AssetArchive.h"

namespace engine {

namespace {

// Ten minutes of 48 kHz stereo: far beyond any game sound, small enough to refuse a bogus header.
constexpr uint64_t kMaxSamples = 10ull * 60 * 48000 * 2;

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Building values byte by byte works at any alignment and on any host byte order: bytes 0x44 0xAC
// give 0xAC44, which is 44100.
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }

// A cursor over the caller's bytes, which it does not own. pos never passes bytes.size(), since
// OggRead clamps and OggSeek refuses, so the subtraction in OggRead cannot wrap.
struct OggReader {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
};

// Keeps fread's contract for vorbisfile: copies no more than is left and returns whole items, so 0
// means the end of the data.
size_t OggRead(void* dst, size_t size, size_t n, void* src) {
  auto* r = static_cast<OggReader*>(src);
  size_t want = size * n, left = r->bytes.size() - r->pos, got = want < left ? want : left;
  std::memcpy(dst, r->bytes.data() + r->pos, got);
  r->pos += got;
  return size ? got / size : 0;
}

// Like fseek, returns 0 on success and -1 on failure, with the position then unchanged. Seeking to
// exactly the end is allowed.
int OggSeek(void* src, ogg_int64_t off, int whence) {
  auto* r = static_cast<OggReader*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(r->pos) : ogg_int64_t(r->bytes.size());
  ogg_int64_t to = base + off;
  if (to < 0 || to > ogg_int64_t(r->bytes.size())) return -1;
  r->pos = size_t(to);
  return 0;
}

long OggTell(void* src) { return long(static_cast<OggReader*>(src)->pos); }

// Clips load through Resources ("Audios/name" -> .wav or .ogg) and out of asset archives.
const bool kRegistered = [] {
  Resources::RegisterLoader(std::type_index(typeid(AudioClip)), [](Resources& res, const std::string& path) -> std::shared_ptr<void> {
    auto file = res.FindFile(path, {".wav", ".ogg"});
    // A missing file gives null without a log line; the error below is for files that exist but do
    // not decode.
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path becomes
    // the name.
    auto name = path.substr(path.find_last_of('/') + 1);
    auto clip = AudioClip::FromMemory(bytes, name, &error);
    if (!clip) Log::Errorf("Audio clip {} could not be decoded: {}", file.string(), error);
    return clip;
  });
  // The last function given here drops the samples even while other owners still hold the clip.
  AssetArchive::RegisterLoader(
      std::type_index(typeid(AudioClip)),
      [](std::span<const uint8_t> bytes, const std::string& name) -> std::shared_ptr<void> {
        std::string error;
        auto clip = AudioClip::FromMemory(bytes, name.substr(name.find_last_of('/') + 1), &error);
        if (!clip) Log::Errorf("Audio clip {} in an archive could not be decoded: {}", name, error);
        return clip;
      },
      [](const std::shared_ptr<void>& asset) { static_cast<AudioClip*>(asset.get())->Release(); });
  return true;
}();

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int frequency, int channels, std::vector<float> samples) {
  if (frequency <= 0 || channels <= 0) return nullptr;
  auto c = std::make_shared<AudioClip>();
  c->name_ = std::move(name);
  c->frequency_ = frequency;
  c->channels_ = channels;
  // Cuts a trailing partial frame, so that every frame has all its channels: 7 stereo samples
  // become 6.
  samples.resize(samples.size() - samples.size() % size_t(channels));
  c->data_ = std::move(samples);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::span<const uint8_t> b, std::string name, std::string* error) {
  if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0)
    return FromWav(b, std::move(name), error);
  if (b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0) return FromOgg(b, std::move(name), error);
  SetError(error, "neither WAV nor Ogg data");
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> b, std::string name, std::string* error) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    SetError(error, "not a RIFF/WAVE file");
    return nullptr;
  }
  int format = 0, channels = 0, rate = 0, bits = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t pos = 12;
  // Walks the chunks, each an 8-byte header (id, then size) followed by its body. Unknown chunks
  // are stepped over.
  while (pos + 8 <= b.size()) {
    const uint8_t* chunk = b.data() + pos;
    uint64_t size = Le32(chunk + 4);
    size_t bodyAt = pos + 8;
    size_t avail = b.size() - bodyAt;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || avail < 16) break;
      const uint8_t* f = chunk + 8;
      format = Le16(f);
      channels = Le16(f + 2);
      rate = int(Le32(f + 4));
      bits = Le16(f + 14);
      // WAVE_FORMAT_EXTENSIBLE keeps the real format in the first two bytes of its sub-format GUID.
      if (format == 0xFFFE && size >= 40 && avail >= 40) format = Le16(f + 24);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = size_t(size < avail ? size : avail);  // a truncated file keeps what it has
      // The walk ends at the data chunk, so fmt has to come before it; otherwise channels is still
      // 0 and the check below refuses the file.
      break;
    }
    // Chunk bodies are padded to an even length: a 5-byte body at offset 20 puts the next chunk at
    // 26.
    pos = bodyAt + size_t(size) + (size & 1);
    if (size > avail) break;
  }
  // A rate above the int range turns negative in the conversion and is refused here too.
  if (!data || channels <= 0 || channels > 8 || rate <= 0 || rate > 384000) {
    SetError(error, "WAV file without a usable fmt or data chunk");
    return nullptr;
  }
  const bool isFloat = format == 3 && bits == 32;
  if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat) {
    SetError(error, "unsupported WAV encoding (format " + std::to_string(format) + ", " + std::to_string(bits) + " bits)");
    return nullptr;
  }
  size_t bytesPerSample = size_t(bits / 8);
  size_t count = dataSize / bytesPerSample;
  // Only whole frames count: 10 bytes of 16-bit stereo hold 5 samples, of which 4 are kept.
  count -= count % size_t(channels);
  if (count > kMaxSamples) {
    SetError(error, "WAV file too long");
    return nullptr;
  }
  std::vector<float> samples(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = data + i * bytesPerSample;
    float v = 0;
    if (isFloat) {
      // Float samples keep their bits as stored, so values beyond -1..1 are not clamped.
      uint32_t u = Le32(p);
      std::memcpy(&v, &u, 4);
    } else if (bits == 8) {
      // 8-bit WAV is unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about 0.992.
      v = (float(p[0]) - 128.0f) / 128.0f;
    } else if (bits == 16) {
      v = float(int16_t(Le16(p))) / 32768.0f;
    } else if (bits == 24) {
      // The three bytes go to the top of the word so that the shift back down carries the sign: FF
      // FF FF becomes 0xFFFFFF00, then -1.
      int32_t s = int32_t((uint32_t(p[0]) << 8) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 24)) >> 8;
      v = float(s) / 8388608.0f;
    } else {
      v = float(double(int32_t(Le32(p))) / 2147483648.0);
    }
    samples[i] = v;
  }
  return FromSamples(std::move(name), rate, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(std::span<const uint8_t> b, std::string name, std::string* error) {
  OggReader reader{b, 0};
  OggVorbis_File vf;
  // There is no close callback because the bytes belong to the caller. vf keeps a pointer to
  // reader, so reader must live until ov_clear.
  ov_callbacks cb{&OggRead, &OggSeek, nullptr, &OggTell};
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, cb) != 0) {
    SetError(error, "not an Ogg Vorbis stream");
    return nullptr;
  }
  vorbis_info* info = ov_info(&vf, -1);
  if (!info || info->channels <= 0 || info->channels > 8 || info->rate <= 0) {
    ov_clear(&vf);
    SetError(error, "Ogg Vorbis stream without usable format");
    return nullptr;
  }
  // Copied out because info points into memory that vf owns, and both values are needed after
  // ov_clear.
  const int channels = info->channels;
  const int rate = int(info->rate);
  std::vector<float> samples;
  ogg_int64_t total = ov_pcm_total(&vf, -1);
  // The total is only a hint for reserving memory, and may be negative on error; the limit itself
  // is enforced in the loop as frames arrive.
  if (total > 0 && uint64_t(total) * channels <= kMaxSamples) samples.reserve(size_t(total) * channels);
  int section = 0;
  while (true) {
    float** pcm = nullptr;
    long frames = ov_read_float(&vf, &pcm, 4096, &section);
    if (frames == OV_HOLE) continue;  // a gap in the stream; decoding goes on
    if (frames < 0) {
      ov_clear(&vf);
      SetError(error, "Ogg Vorbis stream is corrupt");
      return nullptr;
    }
    if (frames == 0) break;
    // Chained streams may change format; such files are not ours to play.
    vorbis_info* now = ov_info(&vf, section);
    if (!now || now->channels != channels) {
      ov_clear(&vf);
      SetError(error, "Ogg Vorbis stream changes its channel count");
      return nullptr;
    }
    if (samples.size() + size_t(frames) * channels > kMaxSamples) {
      ov_clear(&vf);
      SetError(error, "Ogg Vorbis stream too long");
      return nullptr;
    }
    // vorbisfile hands out one array per channel; this weaves them into frames, L0 R0 L1 R1 for
    // stereo.
    for (long f = 0; f < frames; ++f)
      for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][f]);
  }
  ov_clear(&vf);
  return FromSamples(std::move(name), rate, channels, std::move(samples));
}

void AudioClip::Release() {
  // A device thread may be mixing these samples right now.
  const std::lock_guard lock(AudioMixer::SharedLock());
  // The mixer skips released clips and drops their voices at its next Mix or Advance.
  released_ = true;
  data_.clear();
  // clear() alone keeps the capacity, so the memory would stay allocated.
  data_.shrink_to_fit();
}

}  // namespace engine
