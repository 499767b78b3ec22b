// Project-wide physics data: gravity, solver iterations, the 32 layer names and the layer collision
// matrix, read from "ProjectSettings/Physics2D.json" in the asset folders.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class PhysicsSettings {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kIgnoreRaycastLayer = 2;
  // Every layer but "Ignore Raycast": the mask queries use when none is given.
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr int kAllLayers = -1;

  // Built-in defaults (the same values the project file ships with).
  PhysicsSettings();

  // Reads the file; a missing file keeps the defaults (with a warning), a bad key is reported
  // with the file and key and keeps its default.
  static PhysicsSettings Load(const std::filesystem::path& file);
  // Parses document text; `origin` names it in messages.
  static PhysicsSettings Parse(const std::string& text, const std::string& origin);

  Vector2 gravity{0, -9.81f};
  int velocityIterations = 8;
  int positionIterations = 3;
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;

  const std::string& LayerName(int layer) const;
  // -1 when no layer has this name.
  int NameToLayer(const std::string& name) const;
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  // Bit j set when layer `layer` collides with layer j.
  uint32_t CollisionMask(int layer) const;

 private:
  std::array<std::string, kLayerCount> names_;
  std::array<uint32_t, kLayerCount> matrix_;
};

}  // namespace engine
