// Builds the camera-facing triangle strip shared by lines and trails: a width and a colour per point,
// mitred joins, texture u running along the length.
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawSink;
class Texture;
class Material;

struct StripPoint {
  Vector3 position;  // world
  float width;
  Color color;
};

namespace StripBuilder {
// Emits the strip; `loop` joins the last point back to the first. Fewer than two points draw nothing.
void Emit(DrawSink& sink, const std::vector<StripPoint>& points, bool loop, const Texture* texture, const Material* material);
}  // namespace StripBuilder

}  // namespace engine
