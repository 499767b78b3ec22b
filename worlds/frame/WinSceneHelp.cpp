/*
 * A coroutine started in Awake waits, plays the cheer and then queues the idle by time. Nothing
 * listens for the end of the clip, so a cheer of another length needs kCheerLength changed with
 * it.
 */
#include "worlds/frame/WinSceneHelp.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"

namespace game {

void WinSceneHelp::Reflect(engine::TypeBuilder<WinSceneHelp>& t) { t.Field("_dinosaur", &WinSceneHelp::_dinosaur); }

void WinSceneHelp::Awake() { StartRoutine(VictoryRoutine()); }

engine::Routine WinSceneHelp::VictoryRoutine() {
  co_await engine::WaitForSeconds(kCheerAfter);
  engine::SkeletonAnimation* mascot = _dinosaur.Get();
  if (!mascot) {
    engine::Log::Error("WinSceneHelp: _dinosaur is not set; the mascot does not cheer");
    co_return;
  }
  mascot->SetAnimation(0, "shengli", false);
  mascot->SetTimeScale(1);
  After(kCheerLength, [this] { PlayIdle(); });
}

// Resolves the mascot again, because it may have been destroyed while it cheered.
void WinSceneHelp::PlayIdle() {
  if (engine::SkeletonAnimation* mascot = _dinosaur.Get()) mascot->SetAnimation(0, "idle", true);
}

ENGINE_REGISTER_COMPONENT(WinSceneHelp)

}  // namespace game
