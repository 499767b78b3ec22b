// The touch hub of a world scene: every finger that goes down or up on the screen is re-raised to the
// gameplay subscribers (the boat, the captain, the weapons, the robot arm), which come and go at run
// time through their AddFingerHandlers / RemoveFingerHandlers.
//
// Lists follow the code-event rules: a pair (subscriber, handler) may stand twice and is then called
// twice; removal takes out the last equal pair and ignores an absent one; a dispatch runs over the
// list as it was when the dispatch began; subscribers that died are skipped and dropped.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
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

  // Hooks the finger detectors on this object (adding them when the scene has none) and makes sure
  // the gesture library is running.
  void Awake() override;
};

}  // namespace game
