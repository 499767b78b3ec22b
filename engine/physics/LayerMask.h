// Layer names and masks from the project's physics settings.
#pragma once
#include <initializer_list>
#include <string>

namespace engine {

class PhysicsSettings;

class LayerMask {
 public:
  // The layer with this name, or -1.
  static int NameToLayer(const std::string& name);
  // The name of a layer ("" when unnamed or out of range).
  static std::string LayerToName(int layer);
  // A mask with the bits of the named layers; unknown names are logged and skipped.
  static int GetMask(std::initializer_list<std::string> names);

  // The settings of the current engine's physics, or the built-in defaults without one.
  static const PhysicsSettings& Settings();
};

}  // namespace engine
