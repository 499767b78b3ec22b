// Base of effects on a camera that draws into a RenderTexture: after the camera has drawn, Apply
// gets the target's picture to change in place (BlurEffect blurs it).
#pragma once
#include "engine/core/Component.h"

namespace engine {

class Texture;

class CameraEffect : public Behaviour {
  ENGINE_COMPONENT(CameraEffect, Behaviour)
 public:
  static void Reflect(TypeBuilder<CameraEffect>&) {}
  virtual void Apply(Texture& target) = 0;
};

}  // namespace engine
