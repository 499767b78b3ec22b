// The rating character in a screen corner of the Google and Apple editions: random idle animations;
// a tap asks for a review (Google) or counts it (Apple), at most three times per installation. With
// the kid lock on the request waits for the parental gate, the game clock and gestures stopped while
// the gate is up and restored whichever way it ends.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class AppleRateView : public engine::Behaviour {
  ENGINE_COMPONENT(AppleRateView, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AppleRateView>& t);
  enum class AniType { Handsome = 0, Kiss = 1, laugh = 2, playful = 3, shy = 4, sleep = 5 };
  static constexpr int kSetCount = 6;
  static const char* Prefix(AniType a);

  static int GetGoogleNum();
  static void SetGoogleNum(int v);
  static int GetAppleNum();
  static void SetAppleNum(int v);

  void SetAniType(AniType a);
  bool ShouldShow() const;
  void RequestReview();
  void OnTap(engine::GameObject* go = nullptr);
  // The next set: drawn from the sets not yet played, refilled when all have played.
  int PickSet();
  const std::string& AnimationPrefix() const { return prefix_; }
  bool Tapped() const { return tapped_; }
  bool GateOpen() const { return gateOpen_; }
  float IdleTime() const { return idleTime_; }

  void Start() override;
  void OnDestroy() override;

  AniType aniType = AniType::playful;
  engine::Ref<engine::SkeletonAnimation> _SkeAni;
  int appleLimit = 3;
  int googleLimit = 3;

 private:
  void Place();
  engine::Routine Loop();
  engine::Routine ReviewLater();
  static void Count();
  static void RestoreAfterGate();

  float idleTime_ = 5;
  bool tapped_ = false;
  bool gateOpen_ = false;
  std::string prefix_ = "playful_";
  std::vector<int> bag_;
  engine::RoutineHandle loop_{};
};

}  // namespace game
