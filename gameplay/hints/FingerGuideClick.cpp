/*
 * Runs a tap hint as a chain of timed steps: Start shrinks it to nothing and waits, Show grows it,
 * and a second routine sets off the tweens on its parts. Hide ends the chain for good, because its
 * flag also blocks any later Show.
 */
#include "gameplay/hints/FingerGuideClick.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "gameplay/hints/HintFade.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FingerGuideClick)

namespace {
constexpr float kShowDelay = 1;
constexpr float kGrowSeconds = 0.5f;
// Counted from Show, not from the end of the growth, so the part tweens start just as the 0.5 s
// growth ends, 1.5 s after Start.
constexpr float kPlayDelay = 0.5f;

// A missing object or tween is skipped, so a hint may leave out parts.
template <class T> void PlayForward(engine::GameObject* go) {
  if (!go) return;
  if (T* tween = go->GetComponent<T>()) tween->PlayForward();
}
}  // namespace

void FingerGuideClick::Reflect(engine::TypeBuilder<FingerGuideClick>& t) {
  t.Field("finger", &FingerGuideClick::finger)
      .Field("fingerPoint", &FingerGuideClick::fingerPoint)
      .Field("circular1", &FingerGuideClick::circular1)
      .Field("circular2", &FingerGuideClick::circular2)
      .Field("widgets", &FingerGuideClick::widgets);
  t.Method("Show", &FingerGuideClick::Show).Method("Hide", &FingerGuideClick::Hide);
}

void FingerGuideClick::Start() {
  // Hidden by scale, not by switching the object off, so it stays active while the wait runs.
  GetTransform()->SetLocalScale({0, 0, 0});
  StartRoutine(ShowLater());
}

engine::Routine FingerGuideClick::ShowLater() {
  co_await engine::WaitForSeconds(kShowDelay);
  Show();
}

void FingerGuideClick::Show() {
  if (hidden_) return;
  engine::Tweens::Scale(GetTransform(), 1.0f, kGrowSeconds).SetEase(engine::Ease::InOutQuad);
  StartRoutine(PlayRoutine());
}

engine::Routine FingerGuideClick::PlayRoutine() {
  co_await engine::WaitForSeconds(kPlayDelay);
  PlayForward<engine::TweenScale>(finger.Get());
  for (engine::GameObject* part : {fingerPoint.Get(), circular1.Get(), circular2.Get()}) {
    PlayForward<engine::TweenScale>(part);
    PlayForward<engine::TweenAlpha>(part);
  }
}

void FingerGuideClick::Hide() {
  if (hidden_) return;
  hidden_ = true;
  // Stopped before the fade so that a pending wait cannot grow the hint or start its tweens while
  // it disappears.
  StopAllRoutines();
  hint_fade::FadeOutAndDestroy(GetGameObject(), widgets);
}

}  // namespace game
