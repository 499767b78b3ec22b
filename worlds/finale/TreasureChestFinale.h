// The treasure chest at the end of a world: it sparkles, idles and jumps, opens itself with a
// three-part animation and a sound, and in its end state starts the world's win sequence. A tap
// bounces it once; it still opens on its own schedule. Each world's finale class (AiJiLeave11 and
// its five sisters) derives from this, gives its timing and decides when the chest starts.
//
// Scene content: `skeletonAnimation` is the chest (animations "5_idle", "4_tiao", "1_kaishi",
// "2_chixu" and the closing one), with a box collider on its object for taps; `particleSystem1`
// the sparkle, inactive until started; `winSceneScript` the world's win sequence. The template
// "Finale/BaoXiang" holds a ready chest with its sparkle.
//
// Every timed step is a game-time delayed call holding only a weak handle to the finale. An
// opened chest never goes back to idling or jumping, and the end state is entered once.
#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class WinSceneScript;

class TreasureChestFinale : public engine::Behaviour {
  ENGINE_COMPONENT(TreasureChestFinale, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TreasureChestFinale>& t);

  enum class BaoXiangState { None = 0, Idle = 1, Tiao = 2, Open = 3, End = 4 };

  // A finale's constants: idle and jump times before their timeout (idle 0: no timer), the open
  // sound, the three steps of the opening (a, b, c) and the name of the closing animation.
  struct Timing {
    float idle;
    float tiao;
    const char* openSound;
    float a, b, c;
    const char* closing;
  };

  static constexpr float kSparkleRate = 8;
  static constexpr float kSparkleRise = 0.5f;
  static constexpr float kSparkleFall = 0.1f;

  // The chest state machine: nothing when `s` is the current state.
  void SetChestState(BaoXiangState s);
  BaoXiangState GetChestState() const { return m_baoXiangState; }

  // The sparkle's object comes on and its rate rises to 8 over 0.5 s; it falls to 0 over 0.1 s.
  virtual void StartSparkle();
  virtual void FadeOutSparkle();
  float SparkleRate() const { return sparkleRate_; }

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::ParticleSystem> particleSystem1;
  engine::Ref<WinSceneScript> winSceneScript;
  // After a jump the chest opens (true) or idles again (false).
  bool BaoXiangEnd = false;
  BaoXiangState m_baoXiangState = BaoXiangState::None;

 protected:
  virtual const Timing& GetTiming() const = 0;
  // The collider that takes taps: the box collider on the chest's object.
  virtual engine::BoxCollider2D* ChestCollider() const;
  engine::GameObject* ChestObject() const;

  // True the first time only: an arrival step runs once, however often it is reached.
  bool FirstArrival();
  // Idle, the tap handler, and the auto-open `autoOpenAfter` seconds from now.
  void StartChest(float autoOpenAfter);
  void RegisterTap();
  void OnChestTapped(engine::GameObject* chest);
  void AutoOpenChest() { SetChestState(BaoXiangState::Open); }
  void FinishChest() { SetChestState(BaoXiangState::End); }
  void JumpChest() { SetChestState(BaoXiangState::Tiao); }
  // A float tween of `rate` to `to` over `seconds`, written into `system`'s emission every update.
  engine::TweenHandle TweenRate(float& rate, const engine::Ref<engine::ParticleSystem>& system, float to, float seconds);

 private:
  void OnIdleTimeout();
  void OnTiaoTimeout();
  void Play(const char* animation, bool loop);
  float sparkleRate_ = 0;
  engine::TweenHandle sparkleTween_;
  bool arrived_ = false;
};

}  // namespace game
