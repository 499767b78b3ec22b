/*
 * Registers the component; its whole flight comes from BallisticShell.
 */
#include "gameplay/cannons/PaoDanScriptTool.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PaoDanScriptTool)

}  // namespace game
