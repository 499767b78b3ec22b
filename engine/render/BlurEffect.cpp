/*
 * Exposes the blur settings to reflection, passes the work to ImageEffects and packs both settings
 * into one key.
 */
#include "engine/render/BlurEffect.h"

#include <algorithm>
#include <cstring>

#include "engine/render/ImageEffects.h"
#include "engine/render/Texture.h"

namespace engine {

void BlurEffect::Reflect(TypeBuilder<BlurEffect>& t) {
  t.Field("iterations", &BlurEffect::iterations).Field("blurSpread", &BlurEffect::blurSpread);
}

void BlurEffect::Apply(Texture& target) { ImageEffects::Blur(target, std::clamp(iterations, 0, 16), blurSpread); }

uint64_t BlurEffect::SettingsKey() const {
  // Copying the raw bits keeps tiny spread changes visible in the key; a numeric cast would drop
  // the fraction.
  uint32_t spread;
  std::memcpy(&spread, &blurSpread, sizeof spread);
  return (static_cast<uint64_t>(static_cast<uint32_t>(iterations)) << 32) | spread;
}

ENGINE_REGISTER_COMPONENT(BlurEffect)

}  // namespace engine
