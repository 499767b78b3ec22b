/*
 * Translates between layer names, numbers and bit masks through the current physics settings, or
 * through one shared default set when no physics module runs.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

const PhysicsSettings& LayerMask::Settings() {
  if (PhysicsModule* m = Engine::Current().Physics()) return m->Settings();
  static const PhysicsSettings defaults;
  return defaults;
}

int LayerMask::NameToLayer(const std::string& name) { return Settings().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return Settings().LayerName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int mask = 0;
  for (const auto& n : names) {
    int l = NameToLayer(n);
    if (l < 0) {
      Log::Warningf("LayerMask: no layer named '{}'", n);
      continue;
    }
    // Layers 3 and 5 give 8 | 32 = 40; repeating a name changes nothing.
    mask |= 1 << l;
  }
  return mask;
}

}  // namespace engine
