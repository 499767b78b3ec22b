/*
 * Turns a hit on a vine segment into one break request, sent either through the segment's event or
 * straight to the detached piece that now owns it.
 */
#include "gameplay/vines/TengWanItemScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/vines/TengWanScript2.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TengWanItemScript)

void TengWanItemScript::Reflect(engine::TypeBuilder<TengWanItemScript>& t) {
  t.Field("m_event", &TengWanItemScript::m_event)
      .Field("teShu", &TengWanItemScript::teShu)
      .Field("index", &TengWanItemScript::index)
      .Field("tengWanScript2", &TengWanItemScript::tengWanScript2);
  t.Method("TeShuBreak", &TengWanItemScript::TeShuBreak);
}

// The 0-based index goes unchanged into a 1-based parameter, so the cut lands beside the hit
// segment: index 8 kicks Chains[7] and drops Chains[8], the hit one, with all after it.
void TengWanItemScript::TeShuBreak() {
  TengWanScript2* piece = tengWanScript2.Get();
  if (!piece) {
    engine::Log::Warningf("TengWanItemScript \"{}\": no piece to break (tengWanScript2 is gone)", Name());
    return;
  }
  piece->BreakTengWan(index);
}

bool TengWanItemScript::Hit() {
  // Contacts of one physics step are dispatched together after it: the same fixed time and frame.
  const engine::TimeState& time = engine::Engine::Current().Time();
  // Both values must match for a hit to be dropped; the -1 starting values let the first hit
  // through.
  if (time.fixedTime == lastHitStep_ && time.frameCount == lastHitFrame_) return false;
  lastHitStep_ = time.fixedTime;
  lastHitFrame_ = time.frameCount;
  if (teShu) TeShuBreak();
  else m_event.Invoke();
  return true;
}

}  // namespace game
