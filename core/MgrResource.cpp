/*
 * Turns a root and a relative path into one full resource path and asks the engine's resources for
 * it. The loaders go through PathFor first, so a root outside the known ones ends as null or none
 * before any lookup.
 */
#include "core/MgrResource.h"

#include "engine/core/Log.h"

namespace game {

// Plain joining: TextureRoot with "ui/a" gives "Textures/ui/a", and no separator is added or
// removed. The switch has no default, so an unknown number falls out of it to the warning.
std::optional<std::string> MgrResource::PathFor(const std::string& path, ResourceRoot root) {
  switch (root) {
    case ResourceRoot::Root: return path;
    case ResourceRoot::JsonRoot: return "Jsons/" + path;
    case ResourceRoot::PrefabRoot: return "Prefabs/" + path;
    case ResourceRoot::AnimationRoot: return "Animations/" + path;
    case ResourceRoot::TextureRoot: return "Textures/" + path;
    case ResourceRoot::AudioRoot: return "Audios/" + path;
  }
  // A number from a scene or a cast; loading from the bare path instead could pick the wrong asset.
  engine::Log::Warningf("MgrResource: root {} is not a resource root; \"{}\" not loaded", static_cast<int>(root), path);
  return std::nullopt;
}

engine::GameObject* MgrResource::LoadTemplate(const std::string& path, ResourceRoot root) {
  auto full = PathFor(path, root);
  return full ? engine::Engine::Current().Resources().LoadTemplate(*full) : nullptr;
}

std::optional<std::string> MgrResource::LoadText(const std::string& path, ResourceRoot root) {
  auto full = PathFor(path, root);
  return full ? engine::Engine::Current().Resources().LoadText(*full) : std::nullopt;
}

std::optional<std::string> MgrResource::LoadJsonText(const std::string& name) {
  auto text = LoadText(name, ResourceRoot::JsonRoot);
  // Missing and empty count as the same failure, so a returned text has at least one character; it
  // is not parsed here.
  if (!text || text->empty()) {
    engine::Log::Warning("this is jsons is null !");
    return std::nullopt;
  }
  return text;
}

ENGINE_REGISTER_COMPONENT(MgrResource)

}  // namespace game
