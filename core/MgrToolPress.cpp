// MgrTool's press effects and input guards.
#include <algorithm>
#include <array>
#include <span>

#include "core/MgrTool.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/FingerGestures.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UICamera.h"

namespace game {

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Vector3;

namespace {

// One leg of a bounce. The factor multiplies the scale at rest, not the scale the previous leg
// reached; the duration is in seconds.
struct BounceStep {
  float factor;
  float duration;
};
// With a rest scale of 2 the legs go to 2.6, 1.8, 2.4, 2, 2.1 and 2. The last factor of a table
// has to be 1, or the object would stay resized after its bounce.
constexpr std::array<BounceStep, 6> kPop = {{{1.3f, 0.1f}, {0.9f, 0.09f}, {1.2f, 0.08f}, {1.0f, 0.07f}, {1.05f, 0.06f}, {1.0f, 0.05f}}};
constexpr std::array<BounceStep, 4> kButton = {{{1.1f, 0.1f}, {0.9f, 0.09f}, {1.05f, 0.08f}, {1.0f, 0.07f}}};
constexpr std::array<BounceStep, 2> kPulse = {{{1.1f, 0.1f}, {1.0f, 0.1f}}};
constexpr std::array<BounceStep, 2> kSoft = {{{1.05f, 0.1f}, {1.0f, 0.1f}}};

// A wait on the clock the caller chose.
struct WaitOn : engine::WaitBase {
  WaitOn(double s, bool real) : seconds(s), realtime(real) {}
  double seconds;
  bool realtime;
  // The clock is chosen when the routine suspends; its handle goes straight to the matching engine
  // wait, which resumes it.
  void await_suspend(Routine::Handle h) const {
    if (realtime) engine::WaitForSecondsRealtime(seconds).await_suspend(h);
    else engine::WaitForSeconds(seconds).await_suspend(h);
  }
};

// The UI toolkit's scale tween on the bounce's clock, so a game-time bounce freezes with the game.
void TweenScaleTo(GameObject* go, Vector3 to, float duration, bool realtime) {
  if (engine::TweenScale* t = engine::TweenScale::Begin(go, duration, to)) t->ignoreTimeScale = realtime;
}

// Takes the object off the running list so that it can bounce again. BounceRoutine has to call
// this on each way out, or IsBouncing would go on reporting the object.
void Forget(MgrTool* tool, const Ref<GameObject>& go) {
  auto& list = tool->_ShakeLists;
  // Dead entries go too: a destroyed object is never bounced again, so nothing needs them.
  list.erase(std::remove_if(list.begin(), list.end(), [&go](const Ref<GameObject>& r) { return !r || r == go; }), list.end());
}

// The span is only a view and is read again after each wait, so it must point to storage that
// outlives the routine, as the constant tables above do. The press is recorded before the delay,
// so the 0.5 s of the repeat guard do not start with the first leg.
Routine BounceRoutine(MgrTool* tool, Ref<GameObject> go, float delay, bool realtime, std::span<const BounceStep> steps) {
  tool->lastPressed = go;
  tool->lastPressTime = engine::Time::GameTime();
  co_await WaitOn(delay, realtime);
  if (!go) {
    engine::Log::Warning("MgrTool: a bounced object was destroyed during its bounce");
    Forget(tool, go);
    co_return;
  }
  // Read once, after the delay, and used for all legs. Reading it again between legs would
  // multiply the factors together: 1.3 and then 0.9 would give 1.17 instead of 0.9.
  const Vector3 rest = go->GetTransform()->LocalScale();
  for (const BounceStep& step : steps) {
    TweenScaleTo(go.Get(), rest * step.factor, step.duration, realtime);
    // Waits as long as the tween runs, so the legs follow one another. The object may be destroyed
    // during any wait, hence the test before it is touched again.
    co_await WaitOn(step.duration, realtime);
    if (!go) {
      engine::Log::Warning("MgrTool: a bounced object was destroyed during its bounce");
      Forget(tool, go);
      co_return;
    }
  }
  Forget(tool, go);
}

void Bounce(MgrTool* tool, GameObject* go, float delay, bool realtime, std::span<const BounceStep> steps) {
  if (!go) {
    engine::Log::Warning("MgrTool: bounce of no object");
    return;
  }
  // The two guards cover different cases. A 0.2 s pulse repeated after 0.3 s is off the list but
  // still refused here; a bounce delayed by 1 s and called again after 0.7 s passes here and is
  // refused by the list.
  if (tool->lastPressed == go && engine::Time::GameTime() - tool->lastPressTime < 0.5) return;
  if (tool->IsBouncing(go)) return;
  // Listed before the routine starts, so the list already holds the object during the delay.
  // ResetAll clears the list along with the routines, since a routine cut off there never reaches
  // Forget.
  tool->_ShakeLists.emplace_back(go);
  tool->StartRoutine(BounceRoutine(tool, go, delay, realtime, steps));
}

// The original scale is handed in because by now the object's own scale has been changed by the
// first tween.
Routine PulseBackRoutine(Ref<GameObject> go, Vector3 original, float duration) {
  co_await engine::WaitForSeconds(0.1);
  if (go) engine::Tweens::Scale(go->GetTransform(), original, duration);
}

// Each row is x scale, y scale and seconds. These are absolute scales, not multiples of a rest
// scale, which is why SquashStretch sets the scale to 1 first. In each row x and y add up to 2, so
// the object widens as it flattens.
Routine SquashRoutine(Ref<GameObject> go, bool realtime) {
  static constexpr std::array<std::array<float, 3>, 6> kSteps = {
      {{1.12f, 0.88f, 0.1f}, {0.88f, 1.12f, 0.09f}, {1.07f, 0.93f, 0.08f}, {0.93f, 1.07f, 0.07f}, {1.03f, 0.97f, 0.06f}, {1, 1, 0.05f}}};
  for (auto& s : kSteps) {
    if (!go) co_return;
    TweenScaleTo(go.Get(), {s[0], s[1], 1}, s[2], realtime);
    co_await WaitOn(s[2], realtime);
  }
}

// With a duration of 0.6, the item travels from 0 to 0.6 s after the delay while the hop object
// rises until 0.3 and falls until 0.6. Objects are tested again after the waits, and the action
// runs even when they are gone.
Routine FlyRoutine(Ref<GameObject> slot, Ref<GameObject> item, Ref<GameObject> hop, float hopHeight, float duration, float delay,
                   std::function<void()> action, bool realtime) {
  co_await WaitOn(delay, realtime);
  if (slot && item) {
    // The parent is changed first, because the local target of zero means the slot's origin only
    // under the slot.
    item->GetTransform()->SetParent(slot->GetTransform());
    engine::Tweens::LocalMove(item->GetTransform(), {0, 0, 0}, duration).SetUpdate(realtime);
  }
  float half = duration * 0.5f;
  if (hop) {
    engine::Transform* t = hop->GetTransform();
    engine::Tweens::LocalMoveY(t, t->LocalPosition().y + hopHeight, half).SetUpdate(realtime);
  }
  co_await WaitOn(half, realtime);
  if (hop) {
    engine::Transform* t = hop->GetTransform();
    // The height is taken off the position reached by now: from y 10 with a hop of 50, up to 60
    // and back to 10.
    engine::Tweens::LocalMoveY(t, t->LocalPosition().y - hopHeight, half).SetUpdate(realtime);
  }
  co_await WaitOn(duration - half, realtime);
  if (action) action();
}

// Holds references rather than plain pointers, since a collider may be destroyed during the wait;
// those are skipped.
Routine RestoreCollidersRoutine(std::vector<Ref<engine::Collider2D>> colliders) {
  co_await engine::WaitForSecondsRealtime(0.1);
  for (auto& c : colliders)
    if (c) c->SetEnabled(true);
}

}  // namespace

void MgrTool::PopBounce(GameObject* go, float delay, bool realtime) { Bounce(this, go, delay, realtime, kPop); }
void MgrTool::ButtonBounce(GameObject* go, float delay, bool realtime) { Bounce(this, go, delay, realtime, kButton); }
void MgrTool::ButtonPulse(GameObject* go, float delay, bool realtime) { Bounce(this, go, delay, realtime, kPulse); }
void MgrTool::SoftPulse(GameObject* go, float delay, bool realtime) { Bounce(this, go, delay, realtime, kSoft); }

bool MgrTool::IsBouncing(const GameObject* go) const {
  return go && std::any_of(_ShakeLists.begin(), _ShakeLists.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; });
}

void MgrTool::PulseScale(GameObject* go, float duration, float factor) {
  if (!go) return;
  engine::Transform* t = go->GetTransform();
  engine::Tweens::Kill(t);
  // The toolkit's scale tween is a component of its own; left enabled, it could write the scale
  // against the new tween. The scale to return to is read after both kinds are stopped.
  if (auto* ts = go->GetComponent<engine::TweenScale>()) ts->SetEnabled(false);
  Vector3 original = t->LocalScale();
  engine::Tweens::Scale(t, original * factor, duration);
  StartRoutine(PulseBackRoutine(go, original, duration));
}

void MgrTool::SquashStretch(GameObject* go, bool realtime) {
  if (!go) return;
  lastPressed = go;
  lastPressTime = engine::Time::GameTime();
  go->GetTransform()->SetLocalScale({1, 1, 1});
  StartRoutine(SquashRoutine(go, realtime));
}

void MgrTool::FlyIntoSlot(GameObject* slot, GameObject* item, GameObject* hop, float hopHeight, float duration, float delay,
                          std::function<void()> action, bool realtime) {
  StartRoutine(FlyRoutine(slot, item, hop, hopHeight, duration, delay, std::move(action), realtime));
}

void MgrTool::BlockUiInput(float seconds) {
  for (engine::UICamera* c : engine::UICamera::All()) {
    c->useMouse = false;
    c->useTouch = false;
  }
  // Per camera rather than the toolkit's global switch: when a scene change drops this restore,
  // the next scene's cameras still come with input on.
  After(seconds, [this] { RestoreUiInput(); }, true);
}

// Sets both switches on without looking at what they were before the block.
void MgrTool::RestoreUiInput() {
  for (engine::UICamera* c : engine::UICamera::All()) {
    c->useMouse = true;
    c->useTouch = true;
  }
}

// A false flag does nothing; it does not mean the opposite action.
void MgrTool::DisableGestures(bool flag) {
  engine::FingerGestures* g = engine::FingerGestures::Instance();
  if (g && flag && g->Enabled()) g->SetEnabled(false);
}

void MgrTool::EnableGestures(bool flag) {
  engine::FingerGestures* g = engine::FingerGestures::Instance();
  if (g && flag && !g->Enabled()) g->SetEnabled(true);
}

void MgrTool::GuardColliders(GameObject* root) {
  if (!root) {
    engine::Log::Warning("MgrTool: GuardColliders of no object");
    return;
  }
  // False leaves out inactive objects, so their colliders are neither disabled nor enabled later.
  auto colliders = root->GetComponentsInChildren<engine::Collider2D>(false);
  engine::Log::Infof("colliders.Length : {}", colliders.size());
  std::vector<Ref<engine::Collider2D>> refs;
  refs.reserve(colliders.size());
  for (auto* c : colliders) {
    c->SetEnabled(false);
    refs.emplace_back(c);
  }
  StartRoutine(RestoreCollidersRoutine(std::move(refs)));
}

void MgrTool::MuteAllAudioSources(bool mute) {
  for (auto* s : engine::FindObjectsOfType<engine::AudioSource>()) s->SetMute(mute);
}

int MgrTool::RandomExcept(int min, int max, int except) {
  // Drawing until the value differs never ends on a range without another value.
  bool other = max > min && !(max - min == 1 && min == except);
  // Covers an empty or reversed range as well as a single excluded value: [3, 4) without 3 gives
  // 3, so callers can still receive the excluded value here.
  if (!other) {
    engine::Log::Warningf("MgrTool.RandomExcept: [{}, {}) holds no value but {}", min, max, except);
    return min;
  }
  int v;
  // Redrawing keeps the remaining values equally likely: [0, 3) without 1 gives 0 or 2 with the
  // same chance, whereas shifting a hit to its neighbour would favour that one. An excluded value
  // outside the range accepts the first draw.
  do v = engine::Random::Range(min, max);
  while (v == except);
  return v;
}

}  // namespace game
