// Built-in resources by path under a small set of root folders. Stateless; made by App at start-up.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace game {

// The root folder of a built-in resource path. The numbers are stored by callers: never reorder.
enum class ResourceRoot {
  Root = 0,           // the path as given
  JsonRoot = 1,       // "Jsons/"
  PrefabRoot = 2,     // "Prefabs/"
  AnimationRoot = 3,  // "Animations/"
  TextureRoot = 4,    // "Textures/"
  AudioRoot = 5,      // "Audios/"
};

class MgrResource : public engine::Behaviour {
  ENGINE_COMPONENT(MgrResource, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrResource>&) {}

  // The root's folder prefix followed by `path`; none (logged) for a root outside 0..5.
  static std::optional<std::string> PathFor(const std::string& path, ResourceRoot root);

  // The asset of type T (AudioClip, Texture, Sprite, ...) at the root's folder + `path`; null when
  // missing, of another type, or the root is out of range. Cached by the engine's resources.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path, ResourceRoot root) {
    auto full = PathFor(path, root);
    return full ? engine::Engine::Current().Resources().Load<T>(*full) : nullptr;
  }
  // The scene-object template at the root's folder + `path`, or null.
  engine::GameObject* LoadTemplate(const std::string& path, ResourceRoot root);
  // The text asset at the root's folder + `path` (.json, .txt or .bytes), or none.
  std::optional<std::string> LoadText(const std::string& path, ResourceRoot root);
  // The text of "Jsons/" + name; none, with the warning "this is jsons is null !", when it is
  // missing or empty.
  std::optional<std::string> LoadJsonText(const std::string& name);
};

}  // namespace game
