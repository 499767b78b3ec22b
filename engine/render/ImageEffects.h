// Picture effects on the CPU: the blur of render targets and the texture side of the effect shaders.
// Each returns a new texture of the source's size and leaves the source alone.
#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Texture;

namespace ImageEffects {
// Repeated four-tap blur: each pass averages the four diagonal neighbours `spread` texels away, the
// spread growing by one per pass (the classic blur of metaball effects). Works in place.
void Blur(Texture& texture, int passes, float spread = 1.0f);
// Texels whose noise value is below `amount` vanish; a rim of `edgeWidth` above it glows in `edge`.
// amount 0 leaves the picture, 1 removes it.
std::shared_ptr<Texture> Dissolve(const Texture& source, float amount, Color edge, float edgeWidth);
// Opaque texels within `width` texels of a clear texel (or the border) take the stroke colour.
std::shared_ptr<Texture> Stroke(const Texture& source, Color stroke, int width);
// Alpha at or above `cutoff` becomes `fill`, at or above `strokeCutoff` becomes `stroke`, the rest clear.
std::shared_ptr<Texture> Cutout(const Texture& source, Color fill, Color stroke, float cutoff, float strokeCutoff);
// The noise the dissolve uses, in [0, 1) at texture coordinates (u, v).
float DissolveNoise(float u, float v);
}  // namespace ImageEffects

}  // namespace engine
