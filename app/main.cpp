// The game executable: a window when a display is there, else a headless run on the virtual clock.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"

namespace {

// Turns the command line into settings for the engine, loads the first scene and steps the game
// until it is asked to quit or its frame count runs out. Parse fills an Args and checks each
// number and tap as it meets it, so a bad value ends the run before an engine exists. main then
// copies the result into EngineOptions, which has to be complete when the Engine is constructed
// from it. A headless run steps without waiting, while a window run is held to about 60 frames a
// second. The exit code is 2 for a bad command line, 1 for a first scene that did not load and 0
// otherwise.
struct Args {
  bool headless = false;
  bool forceWindow = false;
  // Negative means the option was not given: a headless run then takes 600 frames and a window
  // runs until quit. 0 is a real value and steps no frame at all.
  int frames = -1;
  std::string dataDir;
  std::string lang;
  bool offline = false;
  bool physicsDebug = false;
  int screenshotEvery = 0;
  std::string screenshotDir;
  std::string scene = "splash";
  std::vector<std::string> taps;  // "frame:x:y" injected taps for headless demos
};

void Usage() {
  std::fprintf(stderr,
               "usage: boat [--headless] [--window] [--frames N] [--data-dir DIR] [--lang CODE] [--offline]\n"
               "            [--screenshot-every N DIR] [--scene NAME] [--tap FRAME:X:Y[:HOLD]]... [--physics-debug]\n");
}

// A whole number in [lo, hi], the whole text and nothing else: atoi wrapped 99999999999999 into
// some other count without a word.
bool ParseInt(const char* text, long long lo, long long hi, long long& out) {
  const char* end = text + std::strlen(text);
  // Overflow comes back as an error and "12x" stops short of the end, so both are refused, as is
  // empty text. A number outside the range is refused after it was written to out, so callers must
  // look at the result first.
  auto r = std::from_chars(text, end, out);
  return r.ec == std::errc() && r.ptr == end && out >= lo && out <= hi;
}

// The longest run we accept: about 52 days at 60 frames a second, so frame numbers stay far from
// the integer limits (a tap's release is scheduled two frames after its frame).
constexpr long long kMaxFrames = 1LL << 28;
// Pixels of an injected tap: anything beyond any real screen is a typo.
constexpr float kMaxTapPixels = 100000;

// Only checks the text; the engine gets the same string later as a setting. In "10:640:360:30" the
// colons are at a = 2, b = 6 and c = 10, which gives frame 10, x 640, y 360 and hold 30.
bool ParseTap(const char* text) {
  std::string_view v(text);
  auto a = v.find(':');
  // Without a first colon, b takes over npos; searching from npos + 1 would wrap round to 0.
  auto b = a == std::string_view::npos ? a : v.find(':', a + 1);
  if (b == std::string_view::npos) return false;
  long long frame = 0;
  // The piece is copied because ParseInt needs a terminated string, which a string_view into the
  // middle of the text is not.
  if (!ParseInt(std::string(v.substr(0, a)).c_str(), 1, kMaxFrames, frame)) return false;
  auto coord = [](std::string_view s) {
    float f = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), f);
    // from_chars also reads "inf" and "nan" as floats, hence the isfinite test. Negative pixels
    // down to the same limit pass.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(f) && std::fabs(f) <= kMaxTapPixels;
  };
  auto c = v.find(':', b + 1);  // an optional hold, in frames
  if (c != std::string_view::npos) {
    long long hold = 0;
    // The hold is everything after the third colon, so a fifth field, as in "1:2:3:4:5", fails
    // here as the number "4:5".
    if (!ParseInt(std::string(v.substr(c + 1)).c_str(), 1, kMaxFrames, hold)) return false;
  }
  return coord(v.substr(a + 1, b - a - 1)) && coord(v.substr(b + 1, c == std::string_view::npos ? c : c - b - 1));
}

// The result is false in every case, so Parse can report a bad value and give up in one return
// statement.
bool Bad(const std::string& option, const char* value, const char* expected) {
  std::fprintf(stderr, "boat: %s %s: expected %s\n", option.c_str(), value, expected);
  Usage();
  return false;
}

bool Parse(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    std::string s = argv[i];
    // Moves the loop's own index on, so the value is not read again as an option. Null means the
    // message has been printed and Parse only has to return false.
    auto next = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "boat: %s needs %s\n", s.c_str(), what);
        Usage();
        return nullptr;
      }
      return argv[++i];
    };
    if (s == "--headless") a.headless = true;
    else if (s == "--window") a.forceWindow = true;
    else if (s == "--offline") a.offline = true;
    else if (s == "--physics-debug") a.physicsDebug = true;
    else if (s == "--frames") {
      auto v = next("a number");
      if (!v) return false;
      long long n = 0;
      if (!ParseInt(v, 0, kMaxFrames, n)) return Bad(s, v, "a number of frames from 0 to 268435456");
      a.frames = static_cast<int>(n);
    }
    else if (s == "--data-dir") { auto v = next("a folder"); if (!v) return false; a.dataDir = v; }
    else if (s == "--lang") { auto v = next("a language code"); if (!v) return false; a.lang = v; }
    else if (s == "--scene") { auto v = next("a scene name"); if (!v) return false; a.scene = v; }
    else if (s == "--tap") {
      auto v = next("FRAME:X:Y[:HOLD]");
      if (!v) return false;
      if (!ParseTap(v)) return Bad(s, v, "FRAME:X:Y[:HOLD] with FRAME and HOLD from 1 to 268435456 and X, Y pixels within 100000");
      a.taps.push_back(v);
    }
    else if (s == "--screenshot-every") {
      // Both values are fetched before the number is checked, so a missing folder is reported
      // ahead of a bad number.
      auto n = next("a number and a folder");
      if (!n) return false;
      auto d = next("a folder");
      if (!d) return false;
      long long every = 0;
      if (!ParseInt(n, 1, kMaxFrames, every)) return Bad(s, n, "a number of frames from 1 to 268435456");
      a.screenshotEvery = static_cast<int>(every);
      a.screenshotDir = d;
    } else if (s == "--help" || s == "-h") { Usage(); std::exit(0); }
    else {
      std::fprintf(stderr, "boat: unknown option %s\n", s.c_str());
      Usage();
      return false;
    }
  }
  return true;
}

// A variable that is set but empty counts as no display.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!Parse(argc, argv, args)) return 2;
  // --headless wins when both switches are given; --window skips the look for a display.
  bool headless = args.headless || (!args.forceWindow && !HasDisplay());

  engine::EngineOptions o;
  o.headless = headless;
  if (!headless) o.clock = std::make_shared<engine::WallClock>();
  else o.randomSeed = 12345;
  // The tick count is cut to its low 32 bits, so window runs start from differing seeds, while
  // headless runs keep the fixed one and can be repeated.
  if (!headless) o.randomSeed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  o.dataDir = args.dataDir;
  if (!args.lang.empty()) o.settings["lang"] = args.lang;
  if (args.offline) o.settings["offline"] = "1";
  if (args.physicsDebug) o.settings["physics-debug"] = "1";
  if (args.screenshotEvery > 0) {
    o.settings["screenshot-every"] = std::to_string(args.screenshotEvery);
    o.settings["screenshot-dir"] = args.screenshotDir;
  }
  // Keys run tap.0, tap.1 and so on without gaps, in command line order.
  for (size_t i = 0; i < args.taps.size(); ++i) o.settings["tap." + std::to_string(i)] = args.taps[i];

  engine::Engine engine(o);
  // "Loading" only stands in while the loader brings the next scene; nothing in it ever leaves.
  if (args.scene == "Loading")
    engine::Log::Warning("boat: the scene \"Loading\" only shows while another scene loads; started on its own it waits for ever "
                         "(start the game without --scene, or with --scene splash)");
  if (!engine.Scenes().LoadSceneNow(args.scene)) {
    std::fprintf(stderr, "boat: the first scene \"%s\" could not be loaded\n", args.scene.c_str());
    return 1;
  }

  int frames = 0;
  if (headless) {
    int total = args.frames >= 0 ? args.frames : 600;
    for (; frames < total && !engine.QuitRequested(); ++frames) engine.Step();
  } else {
    using clock = std::chrono::steady_clock;
    auto frameTime = std::chrono::microseconds(16667);
    auto next = clock::now();
    while (!engine.QuitRequested() && (args.frames < 0 || frames < args.frames)) {
      engine.Step();
      ++frames;
      next += frameTime;
      auto now = clock::now();
      // Sleeping until a fixed deadline keeps small sleep errors from adding up. After a late
      // frame the schedule restarts from now: with a deadline of 16667 and the time at 40000 µs,
      // the next deadline is 56667, so lost time is not made up with a burst of fast frames.
      if (next > now) std::this_thread::sleep_until(next);
      else next = now;
    }
  }
  engine.NotifyQuit();
  bool wasLogging = engine::Log::Enabled();
  engine::Log::SetEnabled(true);
  std::fprintf(stderr, "boat: ran %d frames (%s, %.2f s of game time), scene \"%s\"\n", frames, headless ? "headless" : "window",
               engine.Time().time, engine.Scenes().ActiveSceneName().c_str());
  engine::Log::SetEnabled(wasLogging);
  return 0;
}
