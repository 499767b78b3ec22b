// The base of every piece a light beam can light. A beam source (the laser gun, a gem, a mirror) talks
// to the first piece its ray hits only through these two calls:
//   OnBeamHit   every beam update while the piece is the source's first hit (tagged "BaoShi");
//   OnBeamLeave once when it stops being that hit (another object, nothing, or the source stopped).
// A repeated OnBeamLeave is harmless. Overrides call the base first.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class Material;
}

namespace game {

class LineRendererTool;

class LightEven : public engine::Behaviour {
  ENGINE_COMPONENT(LightEven, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<LightEven>& t);

  // The line of the piece's onward beam (gems and mirrors).
  engine::Ref<LineRendererTool> lineRendererTool;

  // `hit` is the ray hit that reached the piece, `direction` that ray's unit direction, `beamMaterial`
  // the material of the line that drew it, `colour` a GemColor value.
  virtual void OnBeamHit(const engine::RaycastHit2D& hit, engine::Vector3 direction,
                         const std::shared_ptr<engine::Material>& beamMaterial, int colour);
  virtual void OnBeamLeave();
};

}  // namespace game
