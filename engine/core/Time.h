// The two clocks: game time (scaled, stops at time scale 0) and real time (unscaled).
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

// Source of real time. The window runner uses the wall clock; tests and the headless runner a virtual one.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the clock started.
  virtual double Now() = 0;
  // Called once per frame before the frame reads the time; a virtual clock advances here.
  virtual void BeginFrame() {}
};

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(double frameSeconds = 1.0 / 60.0) : step_(frameSeconds) {}
  double Now() override { return now_; }
  void BeginFrame() override { now_ += step_; }
  void SetStep(double s) { step_ = s; }
  double Step() const { return step_; }
  // Moves time on without a frame (simulates a long hitch).
  void Advance(double s) { now_ += s; }

 private:
  double now_ = 0;
  double step_;
};

class WallClock : public Clock {
 public:
  WallClock() : start_(std::chrono::steady_clock::now()) {}
  double Now() override { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

 private:
  std::chrono::steady_clock::time_point start_;
};

// The engine's time state for the current frame. Read it through engine::Time.
struct TimeState {
  double time = 0;               // game time since start
  double unscaledTime = 0;       // real time since start
  double deltaTime = 0;          // game seconds of this frame (fixed step inside FixedUpdate)
  double unscaledDeltaTime = 0;  // real seconds of this frame, capped at maximumDeltaTime
  double realDeltaTime = 0;      // real seconds since the last frame, uncapped (a hitch counts whole)
  double fixedDeltaTime = 0.02;
  double fixedTime = 0;          // game time of the last fixed step
  double timeScale = 1;
  double maximumDeltaTime = 1.0 / 3.0;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

// Static access to the current engine's clocks, as game code expects.
namespace Time {
double DeltaTime();
double UnscaledDeltaTime();
double RealDeltaTime();
double FixedDeltaTime();
double GameTime();               // "time since start", game clock
double RealtimeSinceStartup();   // real clock
double TimeScale();
void SetTimeScale(double s);
int64_t FrameCount();
}  // namespace Time

}  // namespace engine
