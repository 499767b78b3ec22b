/*
 * Loops a press-and-slide hint for one or more fingers. Start hides the hands, Show grows them and
 * copies the shared depth and duration into their tweens, and SlideRoutine then repeats press,
 * dot, slide and reset. The loop has no exit of its own: Hide stops it and hands the object to the
 * fade.
 */
#include "gameplay/hints/FingerGuideSlide.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TweenPosition.h"
#include "gameplay/hints/HintFade.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FingerGuideSlide)

namespace {
constexpr float kShowDelay = 1;
constexpr float kGrowSeconds = 0.5f;
constexpr float kPress = 0.85f;

// Turns an unset reference into null, so each step can skip a finger that lacks that part.
engine::Transform* T(const engine::Ref<engine::GameObject>& go) { return go ? go->GetTransform() : nullptr; }
}  // namespace

void MyFinger::ReflectFields(engine::RecordBuilder<MyFinger>& b) {
  b.Field("hand", &MyFinger::hand)
      .Field("depthTween", &MyFinger::depthTween)
      .Field("finger", &MyFinger::finger)
      .Field("fingerPoint", &MyFinger::fingerPoint);
}

void FingerGuideSlide::Reflect(engine::TypeBuilder<FingerGuideSlide>& t) {
  t.Field("length", &FingerGuideSlide::length)
      .Field("depth", &FingerGuideSlide::depth)
      .Field("duration", &FingerGuideSlide::duration)
      .Field("myFinger", &FingerGuideSlide::myFinger)
      .Field("widgets", &FingerGuideSlide::widgets);
  t.Method("Show", &FingerGuideSlide::Show).Method("Hide", &FingerGuideSlide::Hide);
}

void FingerGuideSlide::Start() {
  for (MyFinger& f : myFinger) {
    if (engine::Transform* hand = T(f.hand)) hand->SetLocalScale({0, 0, 0});
    // The picture's parent is straightened, not the picture itself, which keeps its own rotation.
    if (engine::Transform* pic = T(f.finger))
      if (engine::Transform* parent = pic->Parent()) parent->SetLocalRotation(engine::Quaternion::Identity());
  }
  StartRoutine(ShowLater());
}

engine::Routine FingerGuideSlide::ShowLater() {
  co_await engine::WaitForSeconds(kShowDelay);
  Show();
}

void FingerGuideSlide::Show() {
  if (hidden_) return;
  for (MyFinger& f : myFinger) {
    if (engine::Transform* hand = T(f.hand)) engine::Tweens::Scale(hand, 1.0f, kGrowSeconds).SetEase(engine::Ease::InOutQuad);
    if (engine::TweenPosition* press = f.depthTween.Get()) {
      // The component's depth and duration replace what the scene set on the tween. Sharing the
      // duration makes the dip and the sideways slide end together.
      press->to = {0, depth, 0};
      press->duration = duration;
    }
  }
  StartRoutine(SlideRoutine());
}

engine::Routine FingerGuideSlide::SlideRoutine() {
  for (;;) {
    // Counts rounds begun, not rounds finished.
    ++cycles_;
    // In the first round this wait matches the growth time, so the press starts once the hands are
    // full size.
    co_await engine::WaitForSeconds(0.5);
    for (MyFinger& f : myFinger)
      if (engine::Transform* pic = T(f.finger)) engine::Tweens::Scale(pic, kPress, 0.2f);
    co_await engine::WaitForSeconds(0.1);
    for (MyFinger& f : myFinger)
      if (engine::Transform* dot = T(f.fingerPoint)) engine::Tweens::Scale(dot, 1.0f, 0.2f);
    // The press starts at 0.5 s and the dot at 0.6 s, each lasting 0.2 s, so both are done when
    // the slide starts at 0.9 s.
    co_await engine::WaitForSeconds(0.3);
    for (MyFinger& f : myFinger) {
      if (engine::Transform* hand = T(f.hand))
        engine::Tweens::LocalMove(hand, {length, 0, 0}, duration).SetEase(engine::Ease::InOutQuad);
      if (engine::TweenPosition* press = f.depthTween.Get()) press->PlayForward();
      // Staggers the hands. The loop is suspended here in mid-list, so entries must not be added
      // or removed while it runs.
      co_await engine::WaitForSeconds(kStepGap);
    }
    // Lets the last hand finish before the reset. A round takes 0.9 s plus one kStepGap per finger
    // plus duration: with two fingers, a gap of 0.2 and a duration of 1, that would be 2.3 s.
    co_await engine::WaitForSeconds(duration);
    ResetCycle();
  }
}

void FingerGuideSlide::ResetCycle() {
  for (MyFinger& f : myFinger) {
    if (engine::Transform* hand = T(f.hand)) {
      // Tweens are killed before the values are set, or one still running could write over the
      // start pose.
      engine::Tweens::Kill(hand);
      hand->SetLocalPosition({0, 0, 0});
    }
    if (engine::TweenPosition* press = f.depthTween.Get()) press->ResetToBeginning();
    if (engine::Transform* pic = T(f.finger)) {
      engine::Tweens::Kill(pic);
      pic->SetLocalScale({1, 1, 1});
    }
    if (engine::Transform* dot = T(f.fingerPoint)) {
      engine::Tweens::Kill(dot);
      dot->SetLocalScale({0, 0, 0});
    }
  }
}

void FingerGuideSlide::Hide() {
  if (hidden_) return;
  hidden_ = true;
  // Must come before the fade, or the endless loop would go on starting tweens on a hint that is
  // about to be destroyed.
  StopAllRoutines();
  hint_fade::FadeOutAndDestroy(GetGameObject(), widgets);
}

}  // namespace game
