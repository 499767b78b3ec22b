/*
 * Hands Order to the mesh renderer in Start alone, so a value changed afterwards is not passed on;
 * an object without a renderer only gets a warning.
 */
#include "core/MeshRenderOredrHelp.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void MeshRenderOredrHelp::Reflect(engine::TypeBuilder<MeshRenderOredrHelp>& t) { t.Field("Order", &MeshRenderOredrHelp::Order); }

void MeshRenderOredrHelp::Start() {
  if (auto* r = GetComponent<engine::MeshRenderer>()) r->SetSortingOrder(Order);
  else engine::Log::Warningf("MeshRenderOredrHelp: \"{}\" has no mesh renderer", Name());
}

ENGINE_REGISTER_COMPONENT(MeshRenderOredrHelp)

}  // namespace game
