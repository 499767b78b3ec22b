// Blurs what its camera drew into its target texture: `iterations` passes of a four-tap blur whose
// reach grows by one texel per pass from `blurSpread`. Metaball water draws its drops to a target,
// blurs them here, and shows the target through a "Custom/Metaball" material.
#pragma once
#include "engine/render/CameraEffect.h"

namespace engine {

class BlurEffect : public CameraEffect {
  ENGINE_COMPONENT(BlurEffect, CameraEffect)
 public:
  static void Reflect(TypeBuilder<BlurEffect>& t);
  void Apply(Texture& target) override;
  uint64_t SettingsKey() const override;

  int iterations = 3;
  float blurSpread = 0.6f;
};

}  // namespace engine
