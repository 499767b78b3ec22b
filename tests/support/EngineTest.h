// Test fixture: a fresh engine on a virtual clock with its own data folder.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeLookup.h"

namespace engine::test {

// A unique empty folder under the system temp folder, removed when the holder goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Collects log lines while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  struct Line { std::string message; LogType type; };
  const std::vector<Line>& Lines() const { return lines_; }
  bool Contains(const std::string& part) const;
  size_t Count(LogType type) const;
  void Clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<Line> lines_;
};

// Catches the engine's asserts while it lives (they abort the test otherwise). Record lets the code
// go on to its fallback; Throw raises AssertThrown at the assert.
struct AssertThrown {
  std::string message;
};
class AssertTrap {
 public:
  enum class Mode { Record, Throw };
  explicit AssertTrap(Mode mode = Mode::Record);
  ~AssertTrap();
  AssertTrap(const AssertTrap&) = delete;
  AssertTrap& operator=(const AssertTrap&) = delete;
  const std::vector<std::string>& Messages() const { return messages_; }
  bool Fired(const std::string& part) const;

 private:
  AssertHandler previous_;
  std::vector<std::string> messages_;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Recreates the engine with other options (keeps the data folder unless options name one).
  void Restart(EngineOptions options = {});
  virtual void Configure(EngineOptions&) {}

  // With BOAT_TEST_REALTIME=1 a test runs in real time: a window, the sound device and the wall
  // clock, frames paced at 60 a second, so what a scene sounds like can be recorded (for instance
  // with SDL_AUDIODRIVER=disk). Tests stay deterministic without it.
  static bool RealTime();
  void Step(int frames = 1);
  // Steps whole frames until at least `seconds` of virtual real time have passed.
  void StepSeconds(double seconds);
  Engine& E() { return *engine_; }

  std::unique_ptr<TempDir> data_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<LogCapture> log_;
  // A document that names a component type this test program does not know fails the test, log
  // muted or not: a typo in content, or a template of a library this test folder may not link.
  // Tests that feed such documents on purpose set this.
  bool allowUnknownTypes_ = false;

 private:
  void Pace();
  std::chrono::steady_clock::time_point nextFrame_{};
  UnknownTypeHandler previousUnknownTypes_;
};

}  // namespace engine::test
