/*
 * Gives both beam calls empty bodies, so a derived piece overrides only those it needs and can
 * still call the base.
 */
#include "gameplay/beams/LightEven.h"

#include "gameplay/beams/LineRendererTool.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LightEven)

void LightEven::Reflect(engine::TypeBuilder<LightEven>& t) { t.Field("lineRendererTool", &LightEven::lineRendererTool); }

void LightEven::OnBeamHit(const engine::RaycastHit2D&, engine::Vector3, const std::shared_ptr<engine::Material>&, int) {}

void LightEven::OnBeamLeave() {}

}  // namespace game
