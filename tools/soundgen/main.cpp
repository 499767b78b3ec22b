// soundgen: writes one short synthesized WAV per sound name listed in a data file.
// Usage: soundgen LIST OUTDIR
// Output is deterministic: every sound is seeded by its own name, so a rebuild gives identical bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Samples per second of the mono output. The generators turn a sample index into seconds by
// dividing by it, and the WAV header states it, so the two must stay the same number.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
// Short sounds are scaled to this peak; loops to the loudness of the generated music (its RMS
// with that peak), so a machine running under the music never drowns it.
constexpr double kPeak = 0.7;
constexpr double kLoopRms = 0.13;

// One sound after its variants have been expanded. The name does more than name the file: it seeds
// the random numbers, and parts of it choose variants such as "night" or "up". The length is in
// seconds, and the line is kept for error messages.
struct Entry {
  std::string name;
  std::string kind;
  double length = 0;
  int line = 0;
};

// xorshift64*: tiny, fast and the same on every platform.
class Rng {
 public:
  // A state of zero would stay zero through every shift, so a zero seed is replaced.
  explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  uint64_t Next() {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 2685821657736338717ull;
  }
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
  // stays below 1.
  double Uniform() { return (Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double Range(double a, double b) { return a + (b - a) * Uniform(); }
  double Noise() { return Uniform() * 2.0 - 1.0; }
  // The upper bound is left out: Int(-5, 3) gives -5 to 2. The cast works on a value that is not
  // negative, so negative lower bounds do not skew the spread.
  int Int(int lo, int hiExclusive) { return lo + static_cast<int>(Uniform() * (hiExclusive - lo)); }

 private:
  uint64_t s_;
};

// Turns a name into its seed. The bytes are read as unsigned so that names outside ASCII hash
// alike whether or not the platform's char is signed. A change here would alter every sound that
// uses random numbers.
uint64_t Fnv1a(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

using Buffer = std::vector<double>;

// One-pole low-pass; `cut` in Hz.
struct LowPass {
  // The last output is the filter's memory, so one object must serve one stream, sample after
  // sample.
  double y = 0;
  double Step(double x, double cut) {
    // The share of the way y moves towards x in one sample: about 0.23 for a cut of 900 Hz. It is
    // worked out anew each time so that callers can sweep the cut, and the floor of 1 Hz keeps it
    // above zero.
    double a = 1.0 - std::exp(-2.0 * kPi * std::max(cut, 1.0) / kRate);
    y += a * (x - y);
    return y;
  }
};

// Two-pole resonator (band-pass), used for formants and whooshes.
struct Resonator {
  double y1 = 0, y2 = 0;
  double Step(double x, double freq, double bandwidth) {
    // The bandwidth sets how long the filter rings. For any positive bandwidth r is below 1, so
    // the ringing dies away; at 90 Hz it is about 0.987 per sample.
    double r = std::exp(-kPi * bandwidth / kRate);
    double c = 2.0 * r * std::cos(2.0 * kPi * freq / kRate);
    double y = (1.0 - r) * x + c * y1 - r * r * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// Rises in a straight line, then falls to about 37 % in each further `decay` seconds. Times before
// zero give silence, so callers can pass t minus a start time. The fall does not reach zero, which
// is why Generate fades the end of short sounds.
double Env(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 Hz and -12 gives 220 Hz.
double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A bell-like tone: a few inharmonic partials with their own decays.
double Bell(double t, double f, double decay) {
  // Lets a caller add up notes that start later by passing t minus the note's start.
  if (t < 0) return 0;
  // Ramps up over 3 ms, so that the note does not begin with a click.
  double a = std::min(1.0, t / 0.003);
  return a * (std::sin(2 * kPi * f * t) * std::exp(-t / decay) +
              0.5 * std::sin(2 * kPi * f * 2.76 * t) * std::exp(-t / (decay * 0.5)) +
              0.25 * std::sin(2 * kPi * f * 5.40 * t) * std::exp(-t / (decay * 0.25)));
}

// Semitone steps of a scale across almost two octaves. It has ten entries, so callers must keep an
// index within 0 to 9 by range, clamp or remainder.
const int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};

// --- one generator per kind. Each fills `out` (already sized) for the given name. ---

void GenClick(Buffer& out, Rng& rng, double pitchScale) {
  double f = rng.Range(1800, 3200) * pitchScale;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // Draws one random number per sample. The order of the draws is part of the result in these
    // generators: an extra draw changes everything after it.
    out[i] = std::sin(2 * kPi * f * t) * Env(t, 0.001, 0.015) + 0.6 * rng.Noise() * Env(t, 0.0005, 0.004);
  }
}

void GenPress(Buffer& out, Rng& rng) {
  double f0 = rng.Range(650, 800), f1 = f0 * 0.45;
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double f = f1 + (f0 - f1) * std::exp(-t / 0.02);
    // The pitch changes as the sound goes on, so the phase is summed up sample by sample. Taking
    // sin(2*pi*f*t) with a moving f would bend the pitch wrongly. The other gliding sounds do the
    // same.
    phase += 2 * kPi * f / kRate;
    out[i] = std::sin(phase) * Env(t, 0.002, 0.035);
  }
}

void GenChime(Buffer& out, Rng& rng, double length) {
  int base = rng.Int(0, 5);
  // The base is 0 to 4, so base + 2 stays inside the scale. With base 0 the notes are 15 and 19
  // semitones above 440 Hz, about 1047 and 1319 Hz.
  double f1 = NoteHz(kPentatonic[base] + 3 + 12), f2 = NoteHz(kPentatonic[base + 2] + 3 + 12);
  // The second note comes 0.12 s after the first, or sooner in sounds under 0.4 s: at 0.3 s long
  // it starts at 0.09 s.
  double second = std::min(0.12, length * 0.3);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    out[i] = Bell(t, f1, length * 0.35) + 0.7 * Bell(t - second, f2, length * 0.3);
  }
}

void GenJingle(Buffer& out, Rng& rng, double length) {
  // One note for each 0.18 s, held between 3 and 8. A sound of 1 s gets 5 notes, 0.14 s apart,
  // which leaves the last 30 % for the final note to ring out.
  int notes = std::max(3, std::min(8, static_cast<int>(length / 0.18)));
  double step = length * 0.7 / notes;
  int root = rng.Int(-5, 3);
  std::vector<int> seq;
  // Note n takes scale step n or n + 1, so the tune may repeat a note but does not fall.
  for (int n = 0; n < notes; ++n) seq.push_back(kPentatonic[std::min(9, n + rng.Int(0, 2))] + root);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate, v = 0;
    for (int n = 0; n < notes; ++n) v += Bell(t - n * step, NoteHz(seq[n]), n == notes - 1 ? length * 0.3 : step * 1.5);
    out[i] = v;
  }
}

// Four bars of a simple tune; note starts fall on the sample grid, so the loop is exact.
void GenMusic(Buffer& out, Rng& rng, double length) {
  const int steps = 32;
  // A whole number of samples per step. For 8 s this is 176400 / 32 = 5512, and samples past the
  // last step, such as the extra ones for the cross-fade, wrap round to step 0.
  const size_t stepLen = static_cast<size_t>(std::llround(length * kRate)) / steps;
  int root = rng.Int(-9, -2);
  std::vector<int> melody(steps), bass(steps / 4);
  int at = rng.Int(2, 6);
  for (int s = 0; s < steps; ++s) {
    // The melody wanders by at most two scale steps at a time; the clamp keeps it a valid index
    // into kPentatonic.
    at = std::clamp(at + rng.Int(-2, 3), 0, 9);
    // About a quarter of the steps are rests, marked by -100, which lies far below any real note
    // and is tested for when the step is played.
    melody[s] = rng.Uniform() < 0.25 ? -100 : kPentatonic[at];
  }
  const int chords[] = {0, 5, 7, 0, 9, 5, 7, 0};
  // One bass note lasts four steps, so the eight chords fill the 32 steps once. They are put an
  // octave down.
  for (int b = 0; b < steps / 4; ++b) bass[b] = chords[b % 8] - 12;
  for (size_t i = 0; i < out.size(); ++i) {
    size_t s = (i / stepLen) % steps;
    double ts = double(i % stepLen) / kRate;
    double v = 0;
    if (melody[s] > -100) {
      double f = NoteHz(root + melody[s] + 12);
      v += 0.5 * (std::sin(2 * kPi * f * ts) + 0.3 * std::sin(4 * kPi * f * ts)) * Env(ts, 0.01, 0.12);
    }
    size_t b = s / 4;
    // Time since the bass note began; it restarts every four steps, and the envelope with it.
    double tb = double(i % (4 * stepLen)) / kRate;
    double fb = NoteHz(root + bass[b]);
    v += 0.45 * std::sin(2 * kPi * fb * tb) * Env(tb, 0.01, 0.35);
    // A soft tick on every other step keeps the pulse.
    if (s % 2 == 0) v += 0.08 * rng.Noise() * Env(ts, 0.0005, 0.01);
    out[i] = v;
  }
}

void GenAmbient(Buffer& out, Rng& rng, const std::string& name, double length) {
  LowPass lp, lp2;
  bool jungle = name.find("rainforest") != std::string::npos;
  bool night = name.find("night") != std::string::npos;
  // A whole number of swells per loop brings the loudness at the end back to where it began.
  double lfoHz = 1.0 / length * 2;  // two swells per loop
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double swell = 0.6 + 0.4 * std::sin(2 * kPi * lfoHz * t);
    double sea = lp.Step(rng.Noise(), night ? 350 : 600) * swell * 2.5;
    double hiss = (rng.Noise() - lp2.Step(rng.Noise(), 3000)) * 0.05;
    out[i] = sea + hiss;
  }
  if (jungle || night) {
    // Birds (day) or crickets (night) at fixed places in the loop.
    int calls = jungle ? 6 : 12;
    for (int c = 0; c < calls; ++c) {
      // The latest start leaves 0.4 s, enough for the whole 0.35 s call before the loop's end.
      double start = rng.Range(0, length - 0.4), f = jungle ? rng.Range(2200, 3500) : 4200;
      for (size_t i = size_t(start * kRate); i < out.size() && i < size_t((start + 0.35) * kRate); ++i) {
        double t = double(i) / kRate - start;
        double chirp = jungle ? f * (1 + 0.3 * std::sin(2 * kPi * 12 * t)) : f;
        // Added on top of the sea already in the buffer. For crickets the last factor switches the
        // tone on and off 30 times a second; birds get a steady 1 there.
        out[i] += 0.15 * std::sin(2 * kPi * chirp * t) * Env(t, 0.01, jungle ? 0.08 : 0.03) *
                  (jungle ? 1.0 : (std::sin(2 * kPi * 30 * t) > 0 ? 1.0 : 0.0));
      }
    }
  }
}

void GenEngine(Buffer& out, Rng& rng, const std::string& name) {
  bool up = name.find("up") != std::string::npos;
  bool down = name.find("down") != std::string::npos;
  bool fast = name.find("high_speed") != std::string::npos;
  double base = rng.Range(42, 55) * (fast ? 1.6 : 1.0);
  double phase = 0;
  LowPass lp;
  // Taken from the buffer and not from the entry's length, so u runs over the cross-fade samples
  // of a loop as well.
  double len = double(out.size()) / kRate;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate, u = t / len;
    double f = base;
    // Speeding up goes from 0.6 to 1.6 times the base pitch; slowing down below goes from 1.5 to
    // 0.6 times.
    if (up) f = base * (0.6 + 1.0 * u);
    if (down) f = base * (1.5 - 0.9 * u);
    phase += 2 * kPi * f / kRate;
    // A rich pulse-like wave through a low-pass sounds like a small outboard motor.
    double v = 0;
    // Eight harmonics, each weaker in proportion to its number, come close to a sawtooth wave.
    for (int h = 1; h <= 8; ++h) v += std::sin(h * phase) / h;
    v = lp.Step(v + 0.3 * rng.Noise(), 900);
    double amp = up ? std::min(1.0, 0.3 + u * 2) : down ? 1.0 - 0.8 * u : 1.0;
    out[i] = v * amp;
  }
}

void GenWhoosh(Buffer& out, Rng& rng, double length) {
  Resonator r;
  double f0 = rng.Range(300, 600), f1 = rng.Range(1800, 3000);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate, u = t / length;
    // The sine rises and falls back to zero once over the sound. Without the cap on u it would
    // turn negative past the nominal length, which a buffer lengthened for a loop does reach.
    double bell = std::sin(kPi * std::min(1.0, u));
    double f = f0 + (f1 - f0) * std::sin(kPi * std::min(1.0, u));
    out[i] = r.Step(rng.Noise(), f, f * 0.6) * bell * bell * 6;
  }
}

void GenSplash(Buffer& out, Rng& rng, double length) {
  LowPass lp;
  std::vector<std::pair<double, double>> bubbles;
  // The bubbles are drawn before the sample loop, so their start times and pitches stay fixed
  // while the water noise uses up its own random numbers.
  for (int b = 0; b < 8; ++b) bubbles.push_back({rng.Range(0.05, length * 0.8), rng.Range(400, 1200)});
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // The cut falls from 2800 Hz towards 300 Hz, so the splash starts bright and turns dull.
    double v = lp.Step(rng.Noise(), 2500 * std::exp(-t / 0.3) + 300) * Env(t, 0.005, length * 0.25) * 2;
    for (auto& [start, f] : bubbles) {
      double tb = t - start;
      if (tb >= 0 && tb < 0.08) v += 0.25 * std::sin(2 * kPi * f * (1 + 3 * tb) * tb) * Env(tb, 0.002, 0.02);
    }
    out[i] = v;
  }
}

void GenImpact(Buffer& out, Rng& rng, double length, bool metal) {
  double f0 = metal ? rng.Range(600, 900) : rng.Range(90, 140);
  double phase = 0;
  LowPass lp;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // Metal keeps its pitch and rings; anything else drops towards half its pitch as a dull thud.
    double f = metal ? f0 : f0 * (0.5 + 0.5 * std::exp(-t / 0.05));
    phase += 2 * kPi * f / kRate;
    double body = std::sin(phase) * Env(t, 0.001, metal ? length * 0.4 : length * 0.2);
    if (metal) body += 0.5 * std::sin(phase * 2.41) * Env(t, 0.001, length * 0.25);
    out[i] = body + lp.Step(rng.Noise(), 3000) * Env(t, 0.0005, 0.02);
  }
}

void GenBreak(Buffer& out, Rng& rng, double length) {
  // Must come first, because GenImpact assigns the samples while the cracks below add to them.
  GenImpact(out, rng, length * 0.6, false);
  int cracks = rng.Int(6, 12);
  LowPass lp;
  for (int c = 0; c < cracks; ++c) {
    double start = rng.Range(0, length * 0.6), bright = rng.Range(1500, 5000);
    for (size_t i = size_t(start * kRate); i < out.size() && i < size_t((start + 0.06) * kRate); ++i) {
      double t = double(i) / kRate - start;
      out[i] += 0.7 * lp.Step(rng.Noise(), bright) * Env(t, 0.0005, 0.012);
    }
  }
}

void GenCreak(Buffer& out, Rng& rng, double length) {
  double phase = 0, f = rng.Range(110, 220), drift = 0;
  Resonator r;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // A random walk with a slight pull back to zero, so that the pitch wavers without running
    // away.
    drift += (rng.Noise() * 0.02 - drift * 0.001);
    phase += 2 * kPi * f * (1 + drift + 0.2 * std::sin(2 * kPi * 3 * t)) / kRate;
    double saw = std::fmod(phase / (2 * kPi), 1.0) * 2 - 1;
    double amp = std::sin(kPi * std::min(1.0, t / length));
    out[i] = r.Step(saw, 900, 300) * amp * 3;
  }
}

void GenLaser(Buffer& out, Rng& rng, double length) {
  double f0 = rng.Range(1800, 2600), f1 = rng.Range(200, 400), phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate, u = t / length;
    // The factor has dropped to about 0.007 at the end, so the pitch glides almost all the way
    // from f0 to f1.
    double f = f1 + (f0 - f1) * std::exp(-u * 5);
    phase += 2 * kPi * f / kRate;
    out[i] = (std::sin(phase) > 0 ? 0.6 : -0.6) * Env(t, 0.002, length * 0.35);
  }
}

// Loops: every modulation has a whole number of periods in the loop.
void GenBeam(Buffer& out, Rng& rng, double length) {
  // Rounds to a whole number of cycles in the loop: 200.3 Hz over 2 s is 400.6 cycles, becomes
  // 401, and so plays at 200.5 Hz.
  double base = std::round(rng.Range(180, 260) * length) / length;
  double vib = std::round(5 * length) / length;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double v = std::sin(2 * kPi * base * t + 0.3 * std::sin(2 * kPi * vib * t)) +
               0.5 * std::sin(2 * kPi * base * 1.5 * t) + 0.25 * std::sin(2 * kPi * base * 3 * t);
    out[i] = v * (0.8 + 0.2 * std::sin(2 * kPi * vib * t)) + 0.05 * rng.Noise();
  }
}

void GenZap(Buffer& out, Rng& rng, double length) {
  LowPass lp;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double buzz = std::sin(2 * kPi * 100 * t) > 0 ? 1.0 : -1.0;
    // About 2 % of the samples crackle, some 440 a second.
    double crackle = rng.Uniform() < 0.02 ? rng.Noise() * 3 : 0;
    out[i] = (lp.Step(buzz * 0.5 + rng.Noise() * 0.5, 2500) + crackle * 0.3) * Env(t, 0.005, length * 0.5);
  }
}

void GenFire(Buffer& out, Rng& rng) {
  LowPass lp;
  for (size_t i = 0; i < out.size(); ++i) {
    double v = lp.Step(rng.Noise(), 500) * 1.5;
    // Comes to roughly 33 pops a second.
    if (rng.Uniform() < 0.0015) v += rng.Noise() * 1.5;  // pops
    out[i] = v;
  }
}

void GenWater(Buffer& out, Rng& rng, const std::string& name) {
  LowPass lp;
  bool under = name.find("underwater") != std::string::npos;
  for (size_t i = 0; i < out.size(); ++i) out[i] = lp.Step(rng.Noise(), under ? 250 : 1800) * (under ? 3 : 1.5);
  // The integer division counts whole seconds of the buffer: a loop of 2 s gets 12 bubbles under
  // water or 30 above.
  int bubbles = static_cast<int>(out.size() / kRate * (under ? 6 : 15));
  for (int b = 0; b < bubbles; ++b) {
    double start = rng.Range(0, double(out.size()) / kRate - 0.1), f = rng.Range(300, 1100);
    for (size_t i = size_t(start * kRate); i < out.size() && i < size_t((start + 0.06) * kRate); ++i) {
      double t = double(i) / kRate - start;
      out[i] += 0.3 * std::sin(2 * kPi * f * (1 + 4 * t) * t) * Env(t, 0.002, 0.015);
    }
  }
}

void GenGear(Buffer& out, Rng& rng, double length) {
  int ticks = std::max(2, static_cast<int>(length * rng.Range(6, 10)));
  // Ticks are spaced by whole samples: 15 ticks in 2 s are 44100 / 15 = 2940 samples apart. The
  // hum below is rounded to whole cycles per loop, as in GenBeam.
  size_t period = static_cast<size_t>(std::llround(length * kRate)) / ticks;
  double f = rng.Range(900, 1500), hum = std::round(rng.Range(55, 80) * length) / length;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate, tt = double(i % period) / kRate;
    out[i] = 0.7 * std::sin(2 * kPi * f * tt) * Env(tt, 0.0005, 0.01) + 0.25 * std::sin(2 * kPi * hum * t) +
             0.1 * rng.Noise() * Env(tt, 0.0005, 0.004);
  }
}

// A cartoon voice: a pulse train through two formants, with a pitch contour per syllable.
void GenVoice(Buffer& out, Rng& rng, double length) {
  // One syllable per 0.3 s, from 1 up to 4; a sound of 1 s has three.
  int syllables = std::max(1, std::min(4, static_cast<int>(length / 0.3)));
  double pitch = rng.Range(220, 360), phase = 0;
  Resonator f1, f2;
  std::vector<std::pair<double, double>> formants;
  for (int s = 0; s < syllables; ++s) formants.push_back({rng.Range(500, 900), rng.Range(1100, 2200)});
  double syl = length / syllables;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // The cap keeps the index inside the formant list when t reaches the full length, through
    // rounding or in a lengthened buffer.
    int s = std::min(syllables - 1, static_cast<int>(t / syl));
    double ts = t - s * syl, u = ts / syl;
    double f = pitch * (1.15 - 0.3 * u) * (1 + 0.02 * std::sin(2 * kPi * 6 * t));
    phase += f / kRate;
    // The phase counts cycles here, not radians. The pulse is on for the first tenth of each
    // cycle.
    double pulse = phase - std::floor(phase) < 0.1 ? 1.0 : 0.0;
    double v = f1.Step(pulse, formants[s].first, 90) + 0.6 * f2.Step(pulse, formants[s].second, 120);
    out[i] = v * std::sin(kPi * std::min(1.0, u)) * 4;
  }
}

void GenMagic(Buffer& out, Rng& rng, double length) {
  int notes = std::max(4, static_cast<int>(length / 0.1));
  int root = rng.Int(0, 5);
  double step = length * 0.6 / notes;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate, v = 0;
    // The remainder wraps the climb back to the bottom of the scale after its tenth note, which
    // keeps the index valid for long sounds.
    for (int n = 0; n < notes; ++n) v += 0.5 * Bell(t - n * step, NoteHz(kPentatonic[(root + n) % 10] + 15), 0.3);
    out[i] = v * (0.85 + 0.15 * std::sin(2 * kPi * 9 * t)) + 0.04 * rng.Noise() * Env(t, 0.05, length * 0.4);
  }
}

void GenExplosion(Buffer& out, Rng& rng, double length) {
  LowPass lp;
  double phase = 0, f0 = rng.Range(55, 75);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    phase += 2 * kPi * f0 * (0.6 + 0.4 * std::exp(-t / 0.1)) / kRate;
    // The cut drops from 4200 Hz towards 200 Hz, which leaves mostly rumble after the first blast.
    double noise = lp.Step(rng.Noise(), 4000 * std::exp(-t / 0.08) + 200);
    out[i] = (noise * 2 + 0.8 * std::sin(phase)) * Env(t, 0.002, length * 0.3);
  }
}

void GenSlide(Buffer& out, Rng& rng, const std::string& name, double length) {
  bool up = name.find("up") != std::string::npos;
  Resonator r;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate, u = t / length;
    // Sweeps between 300 and 1200 Hz: upwards if the name contains "up", otherwise downwards.
    double f = up ? 300 + 900 * u : 1200 - 900 * u;
    out[i] = r.Step(rng.Noise(), f, 200) * std::sin(kPi * std::min(1.0, u)) * 5;
  }
}

// Decides how Generate finishes a sound: loops get a cross-fade and a loudness limit, the rest a
// fade-out. Some kinds are loops by nature, others depend on the name.
bool IsLoopKind(const Entry& e) {
  static const char* loops[] = {"music", "ambient", "fire", "water", "beam"};
  for (auto* k : loops)
    if (e.kind == k) return true;
  if (e.name.find("loop") != std::string::npos) return true;
  // Steady engines and gear hums are played looped by the boats and machines.
  if (e.kind == "engine" && e.name.find("up") == std::string::npos && e.name.find("down") == std::string::npos) return true;
  if (e.kind == "gear" && (e.name.find("treasure") != std::string::npos || e.name.find("walking") != std::string::npos)) return true;
  return false;
}

// Renders one entry in three steps: the generator for its kind, the ending, then the level. False
// means that the kind is unknown, and nothing else.
bool Generate(const Entry& e, Buffer& out) {
  Rng rng(Fnv1a(e.name));
  const bool loop = IsLoopKind(e);
  const size_t n = static_cast<size_t>(std::llround(e.length * kRate));
  // Loops are rendered a little longer and the tail is cross-faded into the head,
  // so the last sample runs straight on into the first.
  const size_t fade = loop ? std::min<size_t>(n / 4, kRate / 20) : 0;
  // The cross-fade takes 50 ms (1102 samples), or a quarter of a shorter sound. Generators fill
  // the longer buffer without knowing of it.
  out.assign(n + fade, 0.0);
  const std::string& k = e.kind;
  double len = e.length;
  if (k == "click") GenClick(out, rng, 1.0);
  else if (k == "press") GenPress(out, rng);
  else if (k == "chime") GenChime(out, rng, len);
  else if (k == "jingle") GenJingle(out, rng, len);
  else if (k == "music") GenMusic(out, rng, len);
  else if (k == "ambient") GenAmbient(out, rng, e.name, len);
  else if (k == "engine") GenEngine(out, rng, e.name);
  else if (k == "whoosh") GenWhoosh(out, rng, len);
  else if (k == "splash") GenSplash(out, rng, len);
  else if (k == "impact") GenImpact(out, rng, len, e.name.find("metal") != std::string::npos || e.name.find("hook") != std::string::npos);
  else if (k == "break") GenBreak(out, rng, len);
  else if (k == "creak") GenCreak(out, rng, len);
  else if (k == "laser") GenLaser(out, rng, len);
  else if (k == "beam") GenBeam(out, rng, len);
  else if (k == "zap") GenZap(out, rng, len);
  else if (k == "fire") GenFire(out, rng);
  else if (k == "water") GenWater(out, rng, e.name);
  else if (k == "gear") GenGear(out, rng, len);
  else if (k == "voice") GenVoice(out, rng, len);
  else if (k == "magic") GenMagic(out, rng, len);
  else if (k == "explosion") GenExplosion(out, rng, len);
  else if (k == "slide") GenSlide(out, rng, e.name, len);
  else return false;

  if (loop) {
    // At i = 0 the sample becomes out[n], the one that naturally follows out[n - 1], so the jump
    // back to the start is not heard. By the end of the fade the head is back to its own signal.
    for (size_t i = 0; i < fade; ++i) {
      double w = double(i) / fade;
      out[i] = out[i] * w + out[n + i] * (1 - w);
    }
    out.resize(n);
  } else {
    // A short fade-out so a one-time sound never ends on a click.
    size_t tail = std::min<size_t>(n, kRate / 100);
    // Counts back from the end over 10 ms, so the very last sample is multiplied by zero.
    for (size_t i = 0; i < tail; ++i) out[n - 1 - i] *= double(i) / tail;
  }
  double peak = 0, energy = 0;
  for (double v : out) peak = std::max(peak, std::abs(v)), energy += v * v;
  // Pure silence is left as it is, since the gain would divide by zero.
  if (peak <= 0) return true;
  // Brings the highest sample to kPeak. A loop with peak 3.5 and RMS 1.3 would get 0.2 from this
  // and 0.1 from the loudness rule below; the smaller one is used.
  double gain = kPeak / peak;
  // A loop plays on under everything for as long as its machine runs: it sits at the music's
  // loudness rather than at the peak a short sound may reach, and never above that peak.
  if (loop && k != "music") gain = std::min(gain, kLoopRms / std::sqrt(energy / out.size()));
  for (double& v : out) v *= gain;
  return true;
}

// Writes the low byte first, as WAV requires, whatever the byte order of the machine.
void Put16(std::string& b, uint16_t v) { b.push_back(char(v & 0xFF)), b.push_back(char(v >> 8)); }
void Put32(std::string& b, uint32_t v) { Put16(b, uint16_t(v & 0xFFFF)), Put16(b, uint16_t(v >> 16)); }

std::string EncodeWav(const Buffer& samples) {
  std::string b;
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  b += "RIFF";
  // The size of all that follows this field: 36 more header bytes and the samples.
  Put32(b, 36 + dataBytes);
  b += "WAVEfmt ";
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, kRate);
  Put32(b, kRate * 2);
  Put16(b, 2);
  Put16(b, 16);
  b += "data";
  Put32(b, dataBytes);
  for (double v : samples) {
    // The clamp comes before the conversion, so a sample beyond full scale is cut off at 32767 and
    // does not wrap round to the opposite sign.
    long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    Put16(b, static_cast<uint16_t>(static_cast<int16_t>(s)));
  }
  return b;
}

// Expands "name{1-3}" to name1, name2, name3.
std::vector<std::string> Expand(const std::string& pattern, std::string& error) {
  auto open = pattern.find('{');
  if (open == std::string::npos) return {pattern};
  auto dash = pattern.find('-', open), close = pattern.find('}', open);
  // The range has to close the name, because the number is put straight after the text before the
  // brace and anything behind it would be lost.
  if (dash == std::string::npos || close == std::string::npos || close != pattern.size() - 1) {
    error = "bad variant range in \"" + pattern + "\" (expected name{A-B} at the end)";
    return {};
  }
  int a = std::stoi(pattern.substr(open + 1, dash - open - 1)), b = std::stoi(pattern.substr(dash + 1, close - dash - 1));
  std::vector<std::string> names;
  for (int i = a; i <= b; ++i) names.push_back(pattern.substr(0, open) + std::to_string(i));
  return names;
}

// Reads on after a bad line so that one run reports the mistakes together, and returns false if
// there was any.
bool ReadList(const std::string& path, std::vector<Entry>& entries) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "soundgen: cannot read %s\n", path.c_str());
    return false;
  }
  std::string line;
  int lineNo = 0;
  std::map<std::string, int> seen;
  bool ok = true;
  while (std::getline(in, line)) {
    ++lineNo;
    auto hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    std::string pattern, kind;
    double length = 0;
    // Blank lines and lines holding just a comment end here, as the part from # on has been cut
    // away.
    if (!(ls >> pattern)) continue;
    if (!(ls >> kind >> length) || length <= 0 || length > 60) {
      std::fprintf(stderr, "%s:%d: expected \"name kind length\" with a length in (0, 60] s\n", path.c_str(), lineNo);
      ok = false;
      continue;
    }
    std::string error;
    for (auto& name : Expand(pattern, error)) {
      // Compared after expansion, so "hit2" clashes with an earlier "hit{1-3}". Two entries of one
      // name would write the same file.
      if (seen.count(name)) {
        std::fprintf(stderr, "%s:%d: \"%s\" is already listed on line %d\n", path.c_str(), lineNo, name.c_str(), seen[name]);
        ok = false;
      }
      seen[name] = lineNo;
      entries.push_back({name, kind, length, lineNo});
    }
    if (!error.empty()) {
      std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), lineNo, error.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soundgen LIST OUTDIR\n");
    return 2;
  }
  std::vector<Entry> entries;
  // Nothing is written unless the whole list could be read without a mistake.
  if (!ReadList(argv[1], entries)) return 1;
  std::filesystem::path outDir = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  int written = 0;
  for (auto& e : entries) {
    Buffer samples;
    if (!Generate(e, samples)) {
      std::fprintf(stderr, "%s:%d: unknown kind \"%s\"\n", argv[1], e.line, e.kind.c_str());
      return 1;
    }
    std::string wav = EncodeWav(samples);
    auto path = outDir / (e.name + ".wav");
    // Leave identical files alone so that steps depending on them do not rerun.
    {
      // A missing file reads as empty and so differs from the new WAV, which has at least its 44
      // header bytes.
      std::ifstream old(path, std::ios::binary);
      std::string prev((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
      if (prev == wav) continue;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
    if (!out) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
      return 1;
    }
    ++written;
  }
  std::printf("soundgen: %zu sounds (%d rewritten) in %s\n", entries.size(), written, outDir.c_str());
  return 0;
}
