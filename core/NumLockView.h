// The parental gate: a view asking for the sum of two small numbers, with three answer buttons of
// which one is right. A right answer flies to the question mark and then lets the caller go on; a
// wrong one shakes the gate; the close button (or the back key) cancels. Everything counts real
// time, so the gate works while the game clock is stopped.
//
// A gate resolves once: it reports success or cancel, at most once, never both. Releasing the right
// answer unbinds every button, as the close button does, and a cancel asked for after a right
// answer is ignored.
#pragma once
#include <functional>
#include <vector>

#include "core/ViewBase.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class UILabel;
}  // namespace engine

namespace game {

class NumLockView : public ViewBase {
  ENGINE_COMPONENT(NumLockView, ViewBase)
 public:
  static void Reflect(engine::TypeBuilder<NumLockView>& t);

  enum class State { Open = 0, Passing = 1, Cancelling = 2, Done = 3 };

  // Set by the opener right after copying the template; either may be empty.
  void SetHandlers(std::function<void()> onSuccess, std::function<void()> onCancel);
  // Invokes the cancel action (if set) and destroys the gate. Ignored once the right answer was
  // released; at once (without waiting for the close button's delay) after a close press.
  void Cancel();
  // A new question: a in 1..5, b in 1..4, two distinct wrong answers in 1..9 and a random slot order.
  void GenerateQuestion();
  // Press handlers for the UI event system's press events (down: true, up: false).
  void OnAnswerPress(engine::GameObject* button, bool pressed);
  void OnClosePress(engine::GameObject* button, bool pressed);
  // Scales the object to rest scale x factor over `duration`, and 0.1 s of real time later back.
  void PunchScale(engine::GameObject* go, bool ignoreTimeScale, float duration, float factor);
  // Runs the action after `seconds` of real time, on the gate itself (it ends with the gate).
  void DelayCall(std::function<void()> action, float seconds);

  // A uniform integer in [min, max) other than `except` (and `except2`); `min` (logged) when the
  // range holds no other value.
  static int RandomExcept(int min, int max, int except);
  static int RandomExcept(int min, int max, int except, int except2);

  State GetState() const { return state_; }
  int RightSlot() const { return rightSlot_; }
  int SummandA() const { return a_; }
  int SummandB() const { return b_; }
  engine::Vector3 RestScale() const { return restScale_; }

  engine::Ref<engine::GameObject> _Close;
  engine::Ref<engine::UILabel> _AddNum1;
  engine::Ref<engine::UILabel> _AddNum2;
  engine::Ref<engine::GameObject> _QuePos;
  std::vector<engine::Ref<engine::GameObject>> _Anses;
  std::vector<engine::Ref<engine::UILabel>> _AnsNums;

 protected:
  void OnViewStart() override;

 private:
  void Bind(bool on);
  void Pass(engine::GameObject* button);
  void FinishSuccess();
  void FinishCancel();

  std::function<void()> onSuccess_;
  std::function<void()> onCancel_;
  int rightSlot_ = 0;
  int a_ = 0;
  int b_ = 0;
  engine::Ref<engine::Animator> animator_;
  engine::Vector3 restScale_{0, 0, 0};
  State state_ = State::Open;
  bool bound_ = false;
};

}  // namespace game
