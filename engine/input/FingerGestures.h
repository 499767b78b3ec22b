// The touch-gesture library's root component: reports every finger that goes down or up.
//
// One instance lives for the whole run: its object is marked to survive scene changes when it
// wakes (the template "Prefabs/FingerGestures" holds it). While it is disabled, no finger is
// reported, to its own events or to the detectors. Reports come in the input dispatch phase of
// the frame, before the UI event system and before any Update.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/FingerEvent.h"
#include "engine/input/Input.h"

namespace engine {

class Engine;

class FingerGestures : public Behaviour {
  ENGINE_COMPONENT(FingerGestures, Behaviour)
 public:
  static void Reflect(TypeBuilder<FingerGestures>& t);

  // The live instance, or null.
  static FingerGestures* Instance();

  // Raised once per finger going down / up (ended or cancelled), in touch order.
  Event<const FingerEvent&> OnFingerDown;
  Event<const FingerEvent&> OnFingerUp;

  void Awake() override;
  void OnDestroy() override;

  // Input module hook: reports this frame's finger changes when the instance is active and enabled.
  static void DispatchFrame(Engine& e, const std::vector<Touch>& touches);

 private:
  bool makePersistent_ = true;
};

}  // namespace engine
