/*
 * Looks up the shader of each of the renderer's shared materials again by name and puts the result
 * back, once, in Start().
 */
#include "core/ApplyCustomShader.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace game {

void ApplyCustomShader::Start() {
  auto* r = GetComponent<engine::Renderer>();
  if (!r) {
    engine::Log::Warningf("ApplyCustomShader: \"{}\" has no renderer", Name());
    return;
  }
  materials_ = r->SharedMaterials();
  shaderNames_.clear();
  // Adds an entry for every material, empty for a null one or one without a shader, so that both
  // lists share the same index in the loop below.
  for (auto& m : materials_) shaderNames_.push_back(m && m->GetShader() ? m->GetShader()->Name() : std::string());
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (!materials_[i] || shaderNames_[i].empty()) continue;
    // An unknown name is logged by the lookup and the material keeps its shader.
    if (auto shader = engine::Shader::Find(shaderNames_[i])) materials_[i]->SetShader(std::move(shader));
  }
}

ENGINE_REGISTER_COMPONENT(ApplyCustomShader)

}  // namespace game
