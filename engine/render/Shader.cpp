/*
 * Holds one table of shaders keyed by name, filled with the built-in ones on first use, which
 * lookup, registration and listing share.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<Shader>>& Registry() {
  // Filling the table inside the static's initialiser puts the built-ins in place before the first
  // lookup or registration, even one made during static initialisation elsewhere.
  static std::map<std::string, std::shared_ptr<Shader>> r = [] {
    std::map<std::string, std::shared_ptr<Shader>> m;
    auto add = [&](const char* n, ShaderEffect e, BlendMode b) { m[n] = std::make_shared<Shader>(n, e, b); };
    add("Sprites/Default", ShaderEffect::Tint, BlendMode::Alpha);
    add("Spine/Skeleton", ShaderEffect::Tint, BlendMode::Alpha);
    add("Unlit/Transparent", ShaderEffect::Tint, BlendMode::Alpha);
    add("Unlit/Texture", ShaderEffect::Tint, BlendMode::Opaque);
    add("Particles/Additive", ShaderEffect::Tint, BlendMode::Additive);
    add("Mobile/Particles/Additive", ShaderEffect::Tint, BlendMode::Additive);
    add("Custom/Dissolve", ShaderEffect::Dissolve, BlendMode::Alpha);
    add("Custom/Stroke", ShaderEffect::Stroke, BlendMode::Alpha);
    add("Custom/Metaball", ShaderEffect::Cutout, BlendMode::Alpha);
    return m;
  }();
  return r;
}
}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  auto& r = Registry();
  if (auto it = r.find(name); it != r.end()) return it->second;
  Log::Errorf("Shader '{}' not found", name);
  return nullptr;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
  if (!shader) return;
  // The move is only a cast until the assignment runs, so Name() is still read from a live
  // pointer.
  Registry()[shader->Name()] = std::move(shader);
}

const std::shared_ptr<Shader>& Shader::Default() {
  // Copied once, on the first call: a later Register under this name changes what Find returns,
  // but not this.
  static const std::shared_ptr<Shader> d = Registry()["Sprites/Default"];
  return d;
}

std::vector<std::string> Shader::Names() {
  std::vector<std::string> out;
  for (auto& [n, s] : Registry()) out.push_back(n);
  return out;
}

}  // namespace engine
