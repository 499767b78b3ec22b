// The touch hub of a world scene: every finger that goes down or up on the screen is re-raised to the
// gameplay subscribers (the boat, the captain, the weapons, the robot arm), which come and go at run
// time through their AddFingerHandlers / RemoveFingerHandlers.
//
// Lists follow the code-event rules: a pair (subscriber, handler) may stand twice and is then called
// twice; removal takes out the last equal pair and ignores an absent one; a dispatch runs over the
// list as it was when the dispatch began; subscribers that died are skipped and dropped.
#pragma once
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/input/FingerEvent.h"

namespace game {

class FingerInputManager : public engine::Behaviour {
  ENGINE_COMPONENT(FingerInputManager, engine::Behaviour)
 public:
  using FingerDownEvenHandler = engine::Event<const engine::FingerEvent&>;
  using FingerUpEvenHandler = engine::Event<const engine::FingerEvent&>;

  static void Reflect(engine::TypeBuilder<FingerInputManager>& t);

  // Subscribers to finger down / finger up; empty at creation, never cleared by the hub.
  FingerDownEvenHandler M_FingerDownEven;
  FingerUpEvenHandler M_FingerUpEven;

  // Called for each finger that goes down / up; hands the same event to every subscriber in order.
  void OnFingerDown(const engine::FingerEvent& e);
  void OnFingerUp(const engine::FingerEvent& e);

  template <class T>
  using Handler = std::type_identity_t<void (T::*)(const engine::FingerEvent&)>;

  // A tool's AddFingerHandlers: subscribes its down and up handlers (either may be null) to `hub`.
  // Without a hub the tool cannot work: logged as a warning naming what is lost, and false.
  template <class T>
  static bool Subscribe(FingerInputManager* hub, T* tool, Handler<T> down, Handler<T> up, std::string_view lost) {
    if (!hub) {
      engine::Log::Warningf("{} \"{}\": fingerInputManager is not set; {}", tool->GetType().name, tool->Name(), lost);
      return false;
    }
    if (down) hub->M_FingerDownEven.Add(tool, down);
    if (up) hub->M_FingerUpEven.Add(tool, up);
    return true;
  }
  // A tool's RemoveFingerHandlers: the same pair taken out again; no hub is fine.
  template <class T>
  static void Unsubscribe(FingerInputManager* hub, T* tool, Handler<T> down, Handler<T> up) {
    if (!hub) return;
    if (down) hub->M_FingerDownEven.Remove(tool, down);
    if (up) hub->M_FingerUpEven.Remove(tool, up);
  }

  // Hooks the finger detectors on this object (adding them when the scene has none) and makes sure
  // the gesture library is running.
  void Awake() override;
};

}  // namespace game
