/*
 * Gives each test an engine, a data folder and a log recorder of its own, and puts the replaced
 * assert and unknown-type handlers back afterwards. SetUp creates the folder, the recorder and the
 * handler before Restart builds the engine on them, and TearDown starts with the engine. Step and
 * StepSeconds then drive the frames, and Pace holds them to the wall clock in real-time mode.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace engine::test {

TempDir::TempDir() {
  static std::atomic<int> n{0};
  // The process id keeps test programs that run side by side apart, and the counter keeps folders
  // within one program apart.
  path_ = std::filesystem::temp_directory_path() / ("boat-test-" + std::to_string(getpid()) + "-" + std::to_string(n++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error code a failed removal is ignored instead of throwing out of the destructor,
  // which would end the program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

LogCapture::LogCapture() {
  // The listener points at this object, so the destructor has to remove it by id_.
  id_ = Log::AddListener([this](const std::string& m, const std::string&, LogType t) { lines_.push_back({m, t}); });
}
LogCapture::~LogCapture() { Log::RemoveListener(id_); }

bool LogCapture::Contains(const std::string& part) const {
  for (auto& l : lines_)
    if (l.message.find(part) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogType type) const {
  size_t n = 0;
  for (auto& l : lines_) n += l.type == type;
  return n;
}

AssertTrap::AssertTrap(Mode mode) {
  previous_ = SetAssertHandler([this, mode](const AssertFailure& f) {
    // Recorded before the throw, so Fired finds the message in both modes.
    messages_.emplace_back(f.message);
    if (mode == Mode::Throw) throw AssertThrown{f.message};
  });
}
AssertTrap::~AssertTrap() { SetAssertHandler(std::move(previous_)); }

bool AssertTrap::Fired(const std::string& part) const {
  for (auto& m : messages_)
    if (m.find(part) != std::string::npos) return true;
  return false;
}

void EngineTest::SetUp() {
  Log::SetEnabled(true);
  Log::SetEcho(std::getenv("BOAT_TEST_LOG") != nullptr);
  data_ = std::make_unique<TempDir>();
  log_ = std::make_unique<LogCapture>();
  previousUnknownTypes_ = SetUnknownTypeHandler([this](const std::string& type, const std::string& where) {
    // The flag is read at each call, so a test may still set it after SetUp.
    if (!allowUnknownTypes_)
      ADD_FAILURE() << where << " names the component type '" << type
                    << "', which no library of this test program registers (a typo, or a library this test may not link)";
  });
  Restart();
}

void EngineTest::TearDown() {
  engine_.reset();
  SetUnknownTypeHandler(std::move(previousUnknownTypes_));
  log_.reset();
  data_.reset();
  Log::SetEnabled(true);
}

void EngineTest::Restart(EngineOptions options) {
  engine_.reset();
  if (options.dataDir.empty()) options.dataDir = data_->Path().string();
  // Configure sees the data folder already filled in and may change it; the real-time settings
  // come later and win over its clock.
  Configure(options);
  if (RealTime()) {
    options.headless = false;
    options.clock = std::make_shared<WallClock>();
  }
  engine_ = std::make_unique<Engine>(std::move(options));
}

bool EngineTest::RealTime() {
  const char* e = std::getenv("BOAT_TEST_REALTIME");
  return e && std::string(e) == "1";
}

void EngineTest::Pace() {
  // A frame that ran late does not make the next ones hurry.
  const auto now = std::chrono::steady_clock::now();
  // The deadline counts from at most 50 ms ago. After a 200 ms stall about three frames run
  // without sleeping, not twelve.
  nextFrame_ = std::max(nextFrame_, now - std::chrono::milliseconds(50)) + std::chrono::microseconds(16667);
  std::this_thread::sleep_until(nextFrame_);
}

void EngineTest::Step(int frames) {
  if (!RealTime()) return engine_->RunFrames(frames);
  for (int i = 0; i < frames; ++i) {
    engine_->Step();
    Pace();
  }
}

void EngineTest::StepSeconds(double seconds) {
  double start = engine_->Time().unscaledTime;
  // The small tolerance absorbs rounding: 0.6 s at 60 frames a second is 36 frames, and a sum just
  // under 0.6 would otherwise cost a 37th.
  while (engine_->Time().unscaledTime - start + 1e-9 < seconds) {
    engine_->Step();
    if (RealTime()) Pace();
  }
}

}  // namespace engine::test
