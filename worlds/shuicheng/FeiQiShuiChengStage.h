// The base of the water city's stages. The city arms no tool when a stage starts: scene events arm the
// arm's free shots, and each stage binds taps on its locks and iron cannons. A stage ends by disarming
// the arm and telling it the stage is over (WaitEnd): the arm gives the boat back when the shot that
// solved the stage is home, so End() here neither cheers nor moves the camera nor hands back itself.
//
// Every stage's end also switches its cannons off, however it ended, so no cannon of a solved stage
// keeps lobbing shells at the boat, and its locks and cannons stop taking taps.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "worlds/frame/Stage.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

class FeiQiShuiChengManager;
class TiePaoScript;
class ZhuaShouScript;

class FeiQiShuiChengStage : public Stage {
  ENGINE_COMPONENT(FeiQiShuiChengStage, Stage)
 public:
  static void Reflect(engine::TypeBuilder<FeiQiShuiChengStage>& t);

  static constexpr float kRemoveAfter = 10;
  static constexpr float kArriveWindow = 0.3f;
  // Reached or passed the mark: a boat that crosses the window in one step, or starts right of it,
  // still arrives.
  static bool HasArrived(float boatX, float markX) { return boatX >= markX - kArriveWindow; }

  engine::Ref<ZhuaShouScript> zhuaShouScript;
  engine::Ref<FeiQiShuiChengManager> feiQiShuiChengManager;

 protected:
  FeiQiShuiChengStage();
  BoatTool* Tool() const override;
  // The stage's iron cannons, switched off at its end.
  virtual std::vector<TiePaoScript*> Cannons() const { return {}; }

  // The stage's end: End() once, the cannons off, the taps unbound, and the arm told to hand the
  // boat back when its shot is home (at once when it rests); `onSet` runs on the arm before that
  // check. With `removeSelf` the stage object goes 10 s later. False when the stage had ended already.
  bool HandOver(bool removeSelf, std::function<void()> onSet = {});

  // Taps on the stage's locks and cannons (see ShuiChengTaps.h), remembered so the end unbinds them.
  void BindLockTap(const engine::Ref<engine::GameObject>& lock, std::function<void()> extras = {},
                   std::function<void()> before = {});
  void BindCannonTap(const engine::Ref<engine::GameObject>& pao, TiePaoScript* cannon, std::function<void()> onStart = {});
  void Tappable(engine::GameObject* go);
  void StopAllTaps();

  static void CannonIdle(TiePaoScript* cannon);
  static void CannonDeath(TiePaoScript* cannon);
  // Constraints off, so the body falls (woken: a frozen body may have gone to sleep).
  static void Free(engine::Rigidbody2D* body);
  // Rotation unfrozen, position kept as it is.
  static void LetTurn(engine::Rigidbody2D* body);
  static void Impulse(engine::Rigidbody2D* body, engine::Vector2 impulse);
  static void Play(const char* sound);

  // The sail of stages 6 and 7 to their second mark: the boat on the push alone, freed.
  void StartSail();
  // One physics step of that sail: true once the boat has arrived at `mark` (then it is braked).
  bool SailStep(engine::GameObject* mark, float force);

 private:
  std::vector<engine::Ref<engine::GameObject>> taps_;
};

}  // namespace game
