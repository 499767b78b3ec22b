/*
 * Asks a small addition question and turns presses on its buttons into one success or cancel
 * callback. Starting the view fills the labels and binds the press handlers, which do nothing
 * unless state_ is Open. Releasing the right button moves state_ to Passing, and delayed calls
 * then report success and destroy the object; a close press moves it to Cancelling and reaches
 * FinishCancel after a delay. rightSlot_ indexes both _Anses and _AnsNums, so the two lists must
 * keep the same order.
 */
#include "core/NumLockView.h"

#include <array>
#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"

namespace game {

using engine::GameObject;
using engine::Ref;

void NumLockView::Reflect(engine::TypeBuilder<NumLockView>& t) {
  t.Field("_Close", &NumLockView::_Close)
      .Field("_AddNum1", &NumLockView::_AddNum1)
      .Field("_AddNum2", &NumLockView::_AddNum2)
      .Field("_QuePos", &NumLockView::_QuePos)
      .Field("_Anses", &NumLockView::_Anses)
      .Field("_AnsNums", &NumLockView::_AnsNums)
      .Method("Cancel", &NumLockView::Cancel)
      .Method("GenerateQuestion", &NumLockView::GenerateQuestion);
}

void NumLockView::SetHandlers(std::function<void()> onSuccess, std::function<void()> onCancel) {
  onSuccess_ = std::move(onSuccess);
  onCancel_ = std::move(onCancel);
}

void NumLockView::OnViewStart() {
  GenerateQuestion();
  ViewBase::OnViewStart();
  animator_ = GetComponent<engine::Animator>();
  if (!animator_) engine::Log::Warning("NumLockView: the gate has no Animator; wrong answers will not shake it");
  Bind(true);
  if (MgrTool* tool = App::GetMgrTool()) tool->GuardColliders(GetGameObject());
}

int NumLockView::RandomExcept(int min, int max, int except) { return RandomExcept(min, max, except, except); }

// Counts the allowed values first, then draws until one fits. With [0, 3) and both exceptions 1,
// the count is 2 and the draw ends on 0 or 2.
int NumLockView::RandomExcept(int min, int max, int except, int except2) {
  int others = 0;
  for (int v = min; v < max; ++v) others += v != except && v != except2;
  // Drawing until the value differs would never end on such a range.
  if (others == 0) {
    engine::Log::Warningf("NumLockView.RandomExcept: [{}, {}) holds no value but {} and {}", min, max, except, except2);
    return min;
  }
  int v;
  do v = engine::Random::Range(min, max);
  while (v == except || v == except2);
  return v;
}

// The sum lies in 2..9, within the 1..9 the wrong answers come from. For 4 + 3 with wrong answers
// 2 and 9, right slot 1 and other slot 2, the labels read 9, 7, 2.
void NumLockView::GenerateQuestion() {
  a_ = engine::Random::Range(1, 6);
  b_ = engine::Random::Range(1, 5);
  const int sum = a_ + b_;
  const int wrong1 = RandomExcept(1, 10, sum);
  const int wrong2 = RandomExcept(1, 10, sum, wrong1);
  rightSlot_ = engine::Random::Range(0, 3);
  const int otherSlot = RandomExcept(0, 3, rightSlot_);
  // Slots 0, 1 and 2 add up to 3, so subtracting the two taken ones leaves the free one: 3 - 1 - 2
  // = 0.
  const int thirdSlot = 3 - rightSlot_ - otherSlot;

  auto show = [](const Ref<engine::UILabel>& label, int value, const char* what) {
    if (engine::UILabel* l = label.Get()) l->SetText(std::to_string(value));
    else engine::Log::Errorf("NumLockView: the label {} is missing", what);
  };
  show(_AddNum1, a_, "_AddNum1");
  show(_AddNum2, b_, "_AddNum2");
  std::array<int, 3> shown{};
  shown[static_cast<size_t>(rightSlot_)] = sum;
  shown[static_cast<size_t>(otherSlot)] = wrong1;
  shown[static_cast<size_t>(thirdSlot)] = wrong2;
  if (_AnsNums.size() < 3) engine::Log::Errorf("NumLockView: {} answer labels, 3 needed", _AnsNums.size());
  for (size_t i = 0; i < 3 && i < _AnsNums.size(); ++i) show(_AnsNums[i], shown[i], "_AnsNums");
}

void NumLockView::Bind(bool on) {
  // A repeated call with the same value changes nothing. Closing relies on this, since both
  // OnClosePress and FinishCancel unbind.
  if (on == bound_) return;
  bound_ = on;
  auto apply = [this, on](GameObject* go, void (NumLockView::*handler)(GameObject*, bool)) {
    if (!go) return;
    engine::UIEventListener* l = engine::UIEventListener::Get(go);
    if (on) l->onPress.Add(this, handler);
    else l->onPress.Remove(this, handler);
  };
  if (on && !_Close) engine::Log::Error("NumLockView: _Close is not set");
  apply(_Close.Get(), &NumLockView::OnClosePress);
  if (on && _Anses.size() < 3) engine::Log::Errorf("NumLockView: {} answer buttons, 3 needed", _Anses.size());
  for (auto& answer : _Anses) apply(answer.Get(), &NumLockView::OnAnswerPress);
}

void NumLockView::OnAnswerPress(GameObject* button, bool pressed) {
  if (state_ != State::Open || !button) return;
  // Stays null when the list is too short for rightSlot_; no button then counts as right.
  GameObject* right = static_cast<size_t>(rightSlot_) < _Anses.size() ? _Anses[static_cast<size_t>(rightSlot_)].Get() : nullptr;
  if (pressed) {
    PunchScale(button, true, 0.2f, 1.2f);
    if (button != right) {
      if (engine::Animator* anim = animator_.Get()) {
        anim->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
        anim->Play("Shake");
      }
    }
    return;
  }
  // The verdict falls on release: a wrong answer leaves state_ at Open, so the player can try
  // again.
  if (button == right) Pass(button);
}

void NumLockView::Pass(GameObject* button) {
  state_ = State::Passing;
  // Nothing else may be pressed now: a later close or back key must not cancel a passed gate.
  Bind(false);
  if (GameObject* target = _QuePos.Get())
    engine::Tweens::LocalMove(button->GetTransform(), target->GetTransform()->LocalPosition(), 0.3f).SetUpdate(true);
  else engine::Log::Error("NumLockView: _QuePos is not set");
  // The move takes 0.3 s, so success is reported once it has ended. The object goes 0.1 s later,
  // because these delayed calls run on the gate itself.
  DelayCall([this] { FinishSuccess(); }, 0.5f);
  DelayCall([this] { engine::Destroy(GetGameObject()); }, 0.6f);
}

void NumLockView::FinishSuccess() {
  if (state_ != State::Passing) return;
  state_ = State::Done;
  if (onSuccess_) onSuccess_();
}

void NumLockView::OnClosePress(GameObject*, bool pressed) {
  // Acts on the press, not the release. Cancelling blocks answers during the 0.4 s wait but still
  // lets Cancel finish at once.
  if (!pressed || state_ != State::Open) return;
  state_ = State::Cancelling;
  if (MgrTool* tool = App::GetMgrTool()) tool->ButtonPulse(_Close.Get(), 0, true);
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("button_press", 1, 1, true);
  DelayCall([this] { FinishCancel(); }, 0.4f);
  Bind(false);
}

void NumLockView::Cancel() {
  // A passed gate reports its success; a cancel now would report both.
  if (state_ == State::Passing || state_ == State::Done) return;
  FinishCancel();
}

void NumLockView::FinishCancel() {
  if (state_ == State::Passing || state_ == State::Done) return;
  // Set before the callback, so a handler that calls Cancel again causes no second report. The
  // object is destroyed only after the handler has run.
  state_ = State::Done;
  Bind(false);
  if (onCancel_) onCancel_();
  engine::Destroy(GetGameObject());
}

void NumLockView::PunchScale(GameObject* go, bool ignoreTimeScale, float duration, float factor) {
  if (!go) return;
  engine::Transform* t = go->GetTransform();
  // The first pressed answer fixes the rest scale for all, so a press during a punch never grows it.
  if (restScale_ == engine::Vector3::Zero()) restScale_ = t->LocalScale();
  const engine::Vector3 rest = restScale_;
  engine::Tweens::Scale(t, rest * factor, duration).SetUpdate(ignoreTimeScale);
  After(0.1f, go, [t, rest, duration, ignoreTimeScale] { engine::Tweens::Scale(t, rest, duration).SetUpdate(ignoreTimeScale); }, true);
}

void NumLockView::DelayCall(std::function<void()> action, float seconds) { After(seconds, std::move(action), true); }

ENGINE_REGISTER_COMPONENT(NumLockView)

}  // namespace game
