// The stand-alone cannon's shell: flies the arc and nothing else; it is never removed.
#pragma once
#include "gameplay/cannons/BallisticShell.h"

namespace game {

class PaoDanScriptTool : public BallisticShell {
  ENGINE_COMPONENT(PaoDanScriptTool, BallisticShell)
 public:
  static void Reflect(engine::TypeBuilder<PaoDanScriptTool>&) {}
  bool ReturnsToPool() const override { return false; }
};

}  // namespace game
