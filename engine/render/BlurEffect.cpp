#include "engine/render/BlurEffect.h"

#include <algorithm>

#include "engine/render/ImageEffects.h"
#include "engine/render/Texture.h"

namespace engine {

void BlurEffect::Reflect(TypeBuilder<BlurEffect>& t) {
  t.Field("iterations", &BlurEffect::iterations).Field("blurSpread", &BlurEffect::blurSpread);
}

void BlurEffect::Apply(Texture& target) { ImageEffects::Blur(target, std::clamp(iterations, 0, 16), blurSpread); }

ENGINE_REGISTER_COMPONENT(BlurEffect)

}  // namespace engine
