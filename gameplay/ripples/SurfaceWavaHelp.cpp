/*
 * Makes a ripple at its own position each frame, scaled by the horizontal speed of a separate
 * body. Update needs both the water and the body, and otherwise logs once and does nothing.
 */
#include "gameplay/ripples/SurfaceWavaHelp.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/water/WaterSurface.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SurfaceWavaHelp)

void SurfaceWavaHelp::Reflect(engine::TypeBuilder<SurfaceWavaHelp>& t) {
  t.Field("waterSurface", &SurfaceWavaHelp::waterSurface)
      .Field("width", &SurfaceWavaHelp::width)
      .Field("hight", &SurfaceWavaHelp::hight)
      .Field("shipRigidbody", &SurfaceWavaHelp::shipRigidbody);
}

void SurfaceWavaHelp::Update() {
  WaterSurface* water = waterSurface.Get();
  engine::Rigidbody2D* body = shipRigidbody.Get();
  if (!water || !body) {
    // Once: the wave maker runs every frame and a missing water would flood the log.
    if (!warned_) {
      engine::Log::Warningf("SurfaceWavaHelp \"{}\": {} is not set or gone; no bow wave", Name(),
                            water ? "shipRigidbody" : "waterSurface");
      warned_ = true;
    }
    return;
  }
  // The absolute value gives the same wave in both driving directions; vertical motion adds
  // nothing.
  const float v = std::fabs(body->Velocity().x);
  // At speed 3 the ripple has almost exactly the set width and hight; at speed 6 it has twice
  // that.
  water->Ripple(GetTransform()->Position(), width * v * 0.3333f, hight * v * 0.3333f, false);
}

}  // namespace game
