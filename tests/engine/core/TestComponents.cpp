/*
 * Gives the test components their shared journal, the names under which Probe's fields and methods
 * are reflected, and their registration. The journal is a function-local static, built on first
 * use, so all probes write to one list.
 */
#include "TestComponents.h"

#include "engine/core/Engine.h"

namespace engine::test {

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

void Probe::Reflect(TypeBuilder<Probe>& t) {
  t.Field("label", &Probe::label)
      .Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("flag", &Probe::flag)
      .Field("offset", &Probe::offset)
      .Field("tint", &Probe::tint)
      .Field("target", &Probe::target)
      .Field("buddy", &Probe::buddy)
      .Field("numbers", &Probe::numbers)
      .Field("onPoke", &Probe::onPoke)
      .Field("curve", &Probe::curve)
      .Method("Poke", &Probe::Poke)
      .Method("Add", &Probe::Add)
      .Method("SetLabel", &Probe::SetLabel)
      .RoutineMethod("Blink", &Probe::Blink);
}

// The second entry comes only after the routine is resumed, so a single entry means it has not got
// past the wait.
Routine Probe::Blink() {
  Journal().push_back(Who() + ":Blink1");
  co_await NextFrame();
  Journal().push_back(Who() + ":Blink2");
}

ENGINE_REGISTER_COMPONENT(Probe)
ENGINE_REGISTER_COMPONENT(Counter)

}  // namespace engine::test
