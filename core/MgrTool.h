// The tool manager on the persistent root: timed work for components that keep no timer of their
// own (delayed actions on either clock, end-of-frame actions, random-interval timers) and its reset
// before every scene change. Press effects, input guards and web helpers live on it too.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class MgrTool : public engine::Behaviour {
  ENGINE_COMPONENT(MgrTool, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrTool>& t);

  struct IntervalTimer {
    engine::Ref<engine::GameObject> owner;
    std::function<void()> callback;
    std::function<void(float)> callbackWithInterval;
    float elapsed = 0;
    float interval = 0;
    float minimum = 0;
    float maximum = 0;
  };

  // ---- Timed actions ----
  // Runs `action` after `seconds` (real time when `realtime`); never inside this call. Dropped by ResetAll.
  void DelayCall(float seconds, std::function<void()> action, bool realtime = false);
  // The same delayed action, unstarted, for the caller to run on a component of its own.
  static engine::Routine DelayCallRoutine(float seconds, std::function<void()> action, bool realtime = false);
  // Runs `action` once the current frame has been drawn.
  void CallAtEndOfFrame(std::function<void()> action);
  void AddIntervalTimer(engine::GameObject* owner, std::function<void()> action, float minimum, float maximum);
  void AddIntervalTimer(engine::GameObject* owner, std::function<void(float)> action, float minimum, float maximum);
  // Drops every timer and timed routine of the manager; none of them runs its action later.
  void ResetAll();
  void TickTimers();
  const std::vector<IntervalTimer>& Timers() const { return timers_; }

  void Update() override;

  // ---- Press effects and input guards ----
  // Objects whose bounce is running now.
  std::vector<engine::Ref<engine::GameObject>> _ShakeLists;
  engine::Ref<engine::GameObject> lastPressed;
  double lastPressTime = -1000;

  // Scale bounces (UI scale tweens from the object's scale after `delay`, ending exactly there),
  // waiting on the real clock when `realtime`, else on the game clock. A call is ignored for the
  // object bounced last if less than 0.5 s of game time has passed since, and for an object whose
  // bounce is still running. They run on the manager, so a scene change's reset cuts them off.
  void PopBounce(engine::GameObject* go, float delay = 0, bool realtime = false);     // big: 0.45 s
  void ButtonBounce(engine::GameObject* go, float delay = 0, bool realtime = false);  // medium: 0.34 s
  void ButtonPulse(engine::GameObject* go, float delay = 0, bool realtime = false);   // grow and back: 0.2 s
  void SoftPulse(engine::GameObject* go, float delay = 0, bool realtime = false);     // slight: 0.2 s
  // Whether the object's bounce is running now.
  bool IsBouncing(const engine::GameObject* go) const;
  // Kills the object's scale tweens, scales to factor x its scale over `duration`, and 0.1 s of game
  // time later back to the scale it had. No guard.
  void PulseScale(engine::GameObject* go, float duration, float factor);
  // Scale 1, then a squash-and-stretch settling back to 1 (0.45 s). Records the last press; no guard.
  void SquashStretch(engine::GameObject* go, bool realtime);
  // After `delay`, puts `item` under `slot` and moves it to the slot's origin over `duration`, while
  // `hop` goes up `hopHeight` and down again; then runs `action`.
  void FlyIntoSlot(engine::GameObject* slot, engine::GameObject* item, engine::GameObject* hop, float hopHeight, float duration,
                   float delay, std::function<void()> action, bool realtime);

  // Switches mouse and touch off on every UI event camera; `seconds` of real time later on again on
  // every camera that exists then (dropped by a scene change's reset: the next scene's cameras keep
  // their own settings).
  void BlockUiInput(float seconds);
  void RestoreUiInput();
  // Switch the gesture library's component off / on when it exists and `flag` is true.
  void DisableGestures(bool flag);
  void EnableGestures(bool flag);
  // Disables the 2D colliders of the root and its active descendants and enables the same ones
  // again after 0.1 s of real time, so a view's buttons ignore the touch that opened it.
  void GuardColliders(engine::GameObject* root);
  // Sets the mute flag of every audio source in the loaded scenes.
  void MuteAllAudioSources(bool mute);
  // Uniform in [min, max) but never `except`. A range holding no other value gives `min` (logged).
  static int RandomExcept(int min, int max, int except);

  // ---- Web and file helpers ----
  // Which header carries the authentication text of PostJsonRoutine (value names are the headers).
  enum class AuthHeaderType { token = 0, loginSession = 1 };
  // Ordered name/value pairs: query parameters and form fields, sent in this order.
  using WebFields = std::vector<std::pair<std::string, std::string>>;
  // (error, text): exactly one is set, the error text of a failed request or the body of a good one.
  using WebCallback = std::function<void(const std::optional<std::string>& error, const std::optional<std::string>& text)>;
  using TextCallback = std::function<void(const std::string& text)>;

  // Routines below are returned unstarted; a callback that is not set is skipped. Network errors
  // and HTTP error statuses are logged with the request's error text; nothing is retried.
  //
  // GET `url`, with "?" and "key=value&" per query entry (keys and values URL-escaped, the trailing
  // "&" kept) when `query` is set.
  static engine::Routine GetRequestRoutine(std::string url, std::optional<WebFields> query, WebCallback callback);
  // POST of a form (application/x-www-form-urlencoded).
  static engine::Routine PostFormRoutine(std::string url, WebFields form, WebCallback callback);
  // PostFormRoutine run on this manager (dropped by ResetAll): an error goes to `failure`, a
  // non-empty body to `success`, and an empty answer to `failure` as "服务器返回数据为空！".
  void PostForm(std::string url, WebFields form, TextCallback success, TextCallback failure);
  // POST of a form; only a good answer reaches `callback`, a failure is only logged.
  static engine::Routine PostFormTextRoutine(std::string url, WebFields form, TextCallback callback);
  // POST of UTF-8 JSON; a non-empty `auth` goes in the header "token" or "loginSession" by `header`.
  static engine::Routine PostJsonRoutine(std::string url, std::string json, std::string auth, AuthHeaderType header,
                                         TextCallback success, TextCallback error);
  // The whole file, logging its path and size; none (logged) when it is missing or unreadable.
  static std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path);
  // Deletes every file, then every sub-folder of `folder`, logging each; the folder itself stays. A
  // missing folder is a warning; the first failure stops the deletions and is logged as an error.
  // Symbolic links are deleted as links and never followed.
  static void ClearDirectory(const std::string& folder);

 private:
  static engine::Routine EndOfFrameRoutine(std::function<void()> action);
  void AddTimer(IntervalTimer t, engine::GameObject* owner, float minimum, float maximum);
  std::vector<IntervalTimer> timers_;
};

}  // namespace game
