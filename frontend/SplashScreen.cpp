/*
 * Runs the opening scene as one routine: timed sounds, then the logo's move, then the choice of
 * the next scene. Start only launches the routine, and the awaits inside it set the whole pace.
 */
#include "frontend/SplashScreen.h"

#include "core/App.h"
#include "core/MgrActivities.h"
#include "core/MgrAudio.h"
#include "core/MgrLevel.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenPosition.h"

namespace game {

void SplashScreen::Reflect(engine::TypeBuilder<SplashScreen>& t) { t.Field("_Molv", &SplashScreen::_Molv); }

void SplashScreen::Start() { StartRoutine(SplashRoutine()); }

namespace {
void Play(const char* name) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(name, false, 1, 1, nullptr, false);
}
}  // namespace

engine::Routine SplashScreen::SplashRoutine() {
  // The jingle steps, each followed by its pause in game time; their sum is when the logo leaves.
  static constexpr struct { const char* sound; float wait; } kSteps[] = {
      {"molvaret_idea", 0.7f}, {"molvaret_aha", 0.6f}, {"molvaret_water", 0.5f}, {"molvaret_new_brand", 1.5f}, {"molvaret_end", 0.3f}};
  // The five waits add up to 3.6 seconds (0.7 + 0.6 + 0.5 + 1.5 + 0.3), so changing one also
  // shifts the moment the logo moves.
  for (auto& step : kSteps) {
    Play(step.sound);
    co_await engine::WaitForSeconds(step.wait);
  }

  if (engine::GameObject* logo = _Molv.Get()) {
    engine::Vector3 target = logo->GetTransform()->Position();
    target.y -= 15;
    engine::TweenPosition::Begin(logo, 0.5f, target);
  } else {
    engine::Log::Warning("SplashScreen: no logo (_Molv) to move");
  }
  // Same length as the tween, so the move has its time before the next scene is requested; the
  // wait also runs when no logo is set.
  co_await engine::WaitForSeconds(0.5f);

  std::string next = "logo";
  if (MgrActivities* activities = App::GetMgrActivities()) {
    auto& current = activities->GetCurrentActivities();
    // An empty activity list marks the check as finished and keeps "logo"; otherwise the first
    // entry is logged and "title" is loaded.
    if (current.empty()) {
      activities->_isCheckActivitiesFinish = true;
    } else {
      engine::Log::Infof("ios活动{}正在进行中...", current.front().actionName);
      next = "title";
    }
  }
  if (MgrLevel* level = App::GetMgrLevel()) level->LoadLevel(next, 0.1f, LevelLoadType::StreamFadeAsync);
}

ENGINE_REGISTER_COMPONENT(SplashScreen)

}  // namespace game
