// A water surface that other components can disturb: the ripple operation that bow waves, ripple
// lines and splash triggers call. Water and Water2D both are one, so a designer field of this type
// takes either.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class WaterSurface : public engine::Behaviour {
  ENGINE_COMPONENT(WaterSurface, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<WaterSurface>&) {}

  // Makes a ripple at a world position: the surface node nearest to it gets `strength` more
  // vertical speed, and the nodes within `width` of it on each side are set moving the same way,
  // less the farther they are. With `effects`, the water's own splash particles and sound come too.
  virtual void Ripple(engine::Vector3 worldPosition, float width, float strength, bool effects) = 0;
};

}  // namespace game
