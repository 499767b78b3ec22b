// Base of effects on a camera that draws into a RenderTexture: after the camera has drawn, Apply
// gets the target's picture to change in place (BlurEffect blurs it).
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class Texture;

class CameraEffect : public Behaviour {
  ENGINE_COMPONENT(CameraEffect, Behaviour)
 public:
  static void Reflect(TypeBuilder<CameraEffect>&) {}
  virtual void Apply(Texture& target) = 0;
  // Changes whenever a setting that shapes the result changes: an unchanged picture is not worked
  // on again while this stands.
  virtual uint64_t SettingsKey() const { return 0; }
};

}  // namespace engine
