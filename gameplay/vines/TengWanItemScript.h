// One vine segment. Its designer event is bound to the vine's BreakTengWan with the segment's number;
// a segment that moved into a detached special piece breaks that piece instead.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace game {

class TengWanScript2;

class TengWanItemScript : public engine::Behaviour {
  ENGINE_COMPONENT(TengWanItemScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TengWanItemScript>& t);

  engine::SceneEvent m_event;
  // The segment belongs to a detached special piece and breaks it.
  bool teShu = false;
  // Its position (from 0) in that piece's Chains.
  int index = 0;
  engine::Ref<TengWanScript2> tengWanScript2;

  // Breaks the detached piece at this segment's position.
  void TeShuBreak();

  // What a burning shell does to the segment: the piece's own break when special, else the segment's
  // event. Only the first hit in a physics step counts, so two shells (or two contacts) arriving
  // together break the vine once. False when the hit was dropped for that reason.
  bool Hit();

 private:
  int64_t lastHitFrame_ = -1;
  double lastHitStep_ = -1;
};

}  // namespace game
