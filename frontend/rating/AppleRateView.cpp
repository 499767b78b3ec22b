/*
 * Runs a corner character whose tap leads to a review request for as long as the edition's stored
 * counter allows it. Start either hides the holder or picks a first animation set, places the
 * skeleton and starts Loop, which plays one set after another. OnTap stops that loop and hands
 * over to ReviewLater and then RequestReview, which calls Count directly or puts the parental gate
 * in between. Count raises the counter that ShouldShow compares on a later Start.
 */
#include "frontend/rating/AppleRateView.h"

#include "core/App.h"
#include "core/Detection.h"
#include "core/MgrAudio.h"
#include "core/MgrPrefab.h"
#include "core/MgrTool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIEventListener.h"
#include "frontend/rating/Rate.h"

namespace game {

namespace {
constexpr int kCounterMax = 1000000;
ExportType Edition() {
  App* app = App::Instance();
  // Without an App the edition falls back to one that is neither Google nor ApplePay, so
  // ShouldShow is false and the character stays hidden.
  return app ? app->_ExportType : ExportType::AmazonFree;
}
bool IsGoogle(ExportType e) { return e == ExportType::GoogleFree || e == ExportType::GooglePaid; }
}  // namespace

void AppleRateView::Reflect(engine::TypeBuilder<AppleRateView>& t) {
  t.Field("aniType", &AppleRateView::aniType).Field("_SkeAni", &AppleRateView::_SkeAni).Method("OnTap", &AppleRateView::OnTap);
}

const char* AppleRateView::Prefix(AniType a) {
  switch (a) {
    case AniType::Handsome: return "Handsome_";
    case AniType::Kiss: return "kiss_";
    case AniType::laugh: return "laugh_";
    case AniType::playful: return "playful_";
    case AniType::shy: return "shy_";
    case AniType::sleep: return "sleep_";
  }
  // Reached only by a value outside the enum; it matches the initial prefix_.
  return "playful_";
}

int AppleRateView::GetGoogleNum() { return rating::ReadCounter("GoogleNum", 1, 1, kCounterMax); }
void AppleRateView::SetGoogleNum(int v) { rating::WriteCounter("GoogleNum", v); }
int AppleRateView::GetAppleNum() { return rating::ReadCounter("AppleNum", 1, 1, kCounterMax); }
void AppleRateView::SetAppleNum(int v) { rating::WriteCounter("AppleNum", v); }

void AppleRateView::SetAniType(AniType a) {
  // aniType is a reflected field and can change without prefix_, so both must match before the
  // call is skipped.
  if (a == aniType && prefix_ == Prefix(a)) return;
  aniType = a;
  prefix_ = Prefix(a);
}

// Counters start at 1 and the limits default to 3, so the values 1, 2 and 3 show the character.
// The third counted request stores 4, which hides it from the next Start on.
bool AppleRateView::ShouldShow() const {
  const ExportType e = Edition();
  if (IsGoogle(e)) return GetGoogleNum() <= googleLimit;
  if (e == ExportType::ApplePay) return GetAppleNum() <= appleLimit;
  return false;
}

// Start has already taken one set out of the bag, so the first five calls empty it and the sixth
// refills it with all six. The draw after a refill can therefore repeat the set that was just
// played.
int AppleRateView::PickSet() {
  if (bag_.empty())
    for (int i = 0; i < kSetCount; ++i) bag_.push_back(i);
  const int index = engine::Random::Range(0, static_cast<int>(bag_.size()));
  const int set = bag_[static_cast<size_t>(index)];
  bag_.erase(bag_.begin() + index);
  return set;
}

void AppleRateView::Start() {
  engine::Log::Infof("{} {}", GetAppleNum(), GetGoogleNum());
  engine::Transform* parentT = GetTransform()->Parent();
  engine::GameObject* holder = parentT ? parentT->GetGameObject() : GetGameObject();
  const bool show = ShouldShow();
  holder->SetActive(show);
  if (!show) return;
  bag_.clear();
  for (int i = 0; i < kSetCount; ++i) bag_.push_back(i);
  const int first = engine::Random::Range(0, kSetCount);
  SetAniType(static_cast<AniType>(first));
  // The opening set leaves the bag too, so the first round shows six different sets. The cast
  // above relies on AniType running from 0 to kSetCount - 1.
  bag_.erase(std::find(bag_.begin(), bag_.end(), first));
  if (!_SkeAni) _SkeAni = GetComponentInChildren<engine::SkeletonAnimation>();
  Place();
  engine::SkeletonAnimation* ske = _SkeAni.Get();
  if (!ske) {
    engine::Log::Errorf("AppleRateView: \"{}\" has no character", Name());
    return;
  }
  ske->SetAnimation(0, "1_common_pause", false);
  loop_ = StartRoutine(Loop());
  engine::UIEventListener::Get(ske->GetGameObject())->onClick.Add(this, &AppleRateView::OnTap);
}

void AppleRateView::Place() {
  engine::SkeletonAnimation* ske = _SkeAni.Get();
  engine::Transform* parentT = GetTransform()->Parent();
  engine::UIAnchor* anchor = parentT ? parentT->GetGameObject()->GetComponent<engine::UIAnchor>() : nullptr;
  if (!ske || !anchor) return;
  // The callback holds a Ref and tests it, so it does nothing if the view is gone by the time it
  // runs.
  engine::Ref<AppleRateView> self(this);
  auto ownAt = [self](engine::Vector3 p) {
    Detection::IfLongScreen([self, p] {
      if (self) self->GetTransform()->SetLocalPosition(p);
    }, Detection::Orientation::LandScape);
  };
  switch (anchor->side) {
    case engine::UIAnchorSide::BottomLeft:
      ske->GetTransform()->SetLocalPosition({200, 200, 0});
      ownAt({30, 0, 0});
      break;
    case engine::UIAnchorSide::TopRight:
      ske->GetTransform()->SetLocalPosition({-170, -146.7f, 0});
      ownAt({-50, 0, 0});
      break;
    case engine::UIAnchorSide::Top: ske->GetTransform()->SetLocalPosition({0, -146.7f, 0}); break;
    default: engine::Log::Error("暂时不支持其他适配位置，仅支持top,topRight"); break;
  }
}

// One pass plays start, a looping idle of 5 to 10 seconds, and end. The prefix changes only after
// end, so the three clips belong to the same set. _SkeAni is read again after each wait because
// the skeleton may have been destroyed meanwhile.
engine::Routine AppleRateView::Loop() {
  for (;;) {
    engine::SkeletonAnimation* ske = _SkeAni.Get();
    if (!ske) co_return;
    ske->SetAnimation(0, prefix_ + "start", false);
    co_await engine::WaitForSeconds(ske->AnimationDuration(prefix_ + "start"));
    if (!(ske = _SkeAni.Get())) co_return;
    ske->SetAnimation(0, prefix_ + "idle", true);
    idleTime_ = engine::Random::Range(5.0f, 10.0f);
    co_await engine::WaitForSeconds(idleTime_);
    if (!(ske = _SkeAni.Get())) co_return;
    ske->SetAnimation(0, prefix_ + "end", false);
    co_await engine::WaitForSeconds(ske->AnimationDuration(prefix_ + "end"));
    SetAniType(static_cast<AniType>(PickSet()));
  }
}

void AppleRateView::OnTap(engine::GameObject*) {
  // tapped_ is not cleared again, so one instance makes at most one request by tap, even if the
  // gate is then refused.
  if (tapped_) return;
  tapped_ = true;
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("button_press", false, 1, 1, nullptr, false);
  if (MgrTool* tool = App::GetMgrTool()) tool->BlockUiInput(0.5f);
  if (engine::SkeletonAnimation* ske = _SkeAni.Get()) {
    engine::UIEventListener::Get(ske->GetGameObject())->onClick.Remove(this, &AppleRateView::OnTap);
    ske->SetAnimation(0, prefix_ + "click", false);
  }
  // A loop left running would replace the click animation at its next step.
  if (loop_) StopRoutine(loop_);
  loop_ = {};
  StartRoutine(ReviewLater());
}

engine::Routine AppleRateView::ReviewLater() {
  co_await engine::WaitForSecondsRealtime(0.5);
  RequestReview();
}

void AppleRateView::Count() {
  const ExportType e = Edition();
  if (IsGoogle(e)) {
    // The counter goes up before the store is asked, so it counts requests, not reviews that were
    // given.
    SetGoogleNum(GetGoogleNum() + 1);
    if (MgrPrefab* prefab = App::GetMgrPrefab()) prefab->RequestInAppReview();
  } else if (e == ExportType::ApplePay) {
    SetAppleNum(GetAppleNum() + 1);
  }
}

void AppleRateView::RestoreAfterGate() {
  engine::Time::SetTimeScale(1);
  if (MgrTool* tool = App::GetMgrTool()) tool->EnableGestures(true);
}

void AppleRateView::RequestReview() {
  App* app = App::Instance();
  const ExportType e = Edition();
  if (!app || !app->_UseKidLock) {
    Count();
    return;
  }
  if (!IsGoogle(e) && e != ExportType::ApplePay) return;
  if (gateOpen_) return;
  MgrPrefab* prefab = App::GetMgrPrefab();
  engine::Ref<AppleRateView> self(this);
  // The gate can outlive this view, so the answer goes through a Ref, and RestoreAfterGate and
  // Count are static: clock, gestures and counter are handled even when the view is gone. A
  // refusal restores the game but leaves the counter alone.
  auto done = [self](bool passed) {
    if (AppleRateView* v = self.Get()) v->gateOpen_ = false;
    RestoreAfterGate();
    if (passed) Count();
  };
  engine::GameObject* gate =
      prefab ? prefab->OpenNumLockView([done] { done(true); }, [done] { done(false); }, true) : nullptr;
  if (!gate) {
    // Nothing will ever answer: the clock and the gestures were never taken.
    engine::Log::Warning("AppleRateView: the parental gate could not open; no review is asked for");
    return;
  }
  // Set only once the gate exists, so that whenever the clock is stopped, either done or OnDestroy
  // has the task of starting it again.
  gateOpen_ = true;
  if (MgrTool* tool = App::GetMgrTool()) tool->DisableGestures(true);
  engine::Time::SetTimeScale(0);
}

void AppleRateView::OnDestroy() {
  // Leaving the scene with the gate up takes the gate without an answer.
  if (gateOpen_) RestoreAfterGate();
}

ENGINE_REGISTER_COMPONENT(AppleRateView)

}  // namespace game
