// What the six world boats share: engine sounds started and stopped on every drive state change,
// the captain switched between driving and idle poses, and the boat's animated parts sped up while
// driving and slowed down when coasting. Each world's class names its parts and its sound timings.
//
// Hooks: a move starts the parts' drive animations and "SpeedUpSound"; coasting and braking set
// the captain idle and start "SlowDownSound"; a forced stop only stops the engine; system control
// runs the engine for half a second. Each hook first stops every routine of the boat and the
// family's looping sounds. Since Ship's entry step also starts a routine by name, a move starts
// SpeedUpSound twice; the sound manager ignores a second request for a clip that is playing.
//
// Parts' speed (TimeScale) ramps toward 1 in one second while the engine is on and toward 0 when it
// is off; the clamped parts never go below 0.2, so sails and ropes keep moving slowly.
#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "gameplay/ship/Ship.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class CaptainScript;

class VariantShip : public Ship {
  ENGINE_COMPONENT(VariantShip, Ship)
 public:
  static void Reflect(engine::TypeBuilder<VariantShip>& t);

  void Update() override;

  // Parts' playback speed, 0 to 1.
  float TimeScale = 0;
  engine::Ref<CaptainScript> captainScript;

  bool EngineOn() const { return engineOn_; }

 protected:
  enum class SoundFamily { FireBomb, PowerUp };
  // One clip after a wait; a second, looping one after a further wait when `loopClip` is set.
  struct SoundPlan {
    float firstWait;
    const char* firstClip;
    float loopWait = 0;
    const char* loopClip = nullptr;
    float loopVolume = 1;
  };
  enum class ForceStopSound { SlowDown, Brake };
  struct Profile {
    SoundFamily family;
    SoundPlan speedUp;
    SoundPlan slowDown;
    SoundPlan brake;
    ForceStopSound forceStopSound = ForceStopSound::SlowDown;
    // The captain goes idle on a forced stop (Egypt's boat only).
    bool forceStopIdlesCaptain = false;
    // After half a second of system control the captain goes idle too (all but Egypt's boat).
    bool systemControlIdlesCaptain = true;
  };
  struct Part {
    const engine::Ref<engine::SkeletonAnimation>* part;
    // Looping animation given on track 0 when the boat starts to drive (null: none).
    const char* driveAnimation;
    // Speed kept within [0.2, 1].
    bool clamped;
  };

  virtual const Profile& GetProfile() const = 0;
  virtual std::vector<Part> Parts() const = 0;

  void OnMove() override;
  void OnInertia() override;
  void OnBrake() override;
  void OnForceStop() override;
  void OnSystemControl() override;

  // Stops every routine running on the boat, then the family's sounds (delay 0).
  void StopEngineSounds();
  engine::Routine SpeedUpSound();
  engine::Routine SlowDownSound();
  engine::Routine BrakeSound();

  // One step of the speed ramp; false when TimeScale is already at its end (nothing given to the parts).
  bool StepTimeScale(float dt);
  // Gives every part the current speed, clamped or not as its table says.
  void ApplyPartSpeed();
  // The captain, or null (a destroyed captain is logged).
  CaptainScript* Captain() const;
  void PlaySound(const char* clip, bool loop, float volume) const;
  void PlayOneShot(const std::string& clip) const;

  bool engineOn_ = false;

 private:
  engine::Routine PlayPlan(SoundPlan plan);
  void EngineOffIdle();
  void EngineOff();
};

}  // namespace game
