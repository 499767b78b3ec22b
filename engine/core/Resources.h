// Built-in resources by path under Resources/ in the asset folders: templates, text and JSON, and any
// asset type whose module registers a loader (textures, sprites, clips, skeletons). Cached; a missing
// resource gives none and the caller logs.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.h"

namespace engine {

class Engine;
class GameObject;

class Resources {
 public:
  // Makes an asset of one type from a resource path (without extension); null when missing.
  using Loader = std::function<std::shared_ptr<void>(Resources& res, const std::string& path)>;
  static void RegisterLoader(std::type_index type, Loader loader);

  explicit Resources(Engine& e);
  ~Resources();


  template <class T> std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadAsset(std::type_index(typeid(T)), path));
  }
  std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path);
  // A template (read-only prototype) by path, e.g. "App" or "Prefabs/paodan"; null when missing or
  // malformed (the loader logs the document error).
  // With `error`, a broken template is not logged; its message is returned there instead.
  GameObject* LoadTemplate(const std::string& path, std::string* error = nullptr);
  bool TemplateExists(const std::string& path) const;
  // Text of "Resources/<path>" with the first matching extension (.json, .txt, .bytes, or none).
  std::optional<std::string> LoadText(const std::string& path) const;
  // The file for a resource path with one of the extensions; empty when absent.
  std::filesystem::path FindFile(const std::string& path, std::initializer_list<const char*> extensions) const;
  // Drops cached assets that nothing else holds (templates stay).
  void UnloadUnusedAssets();
  size_t CachedAssetCount() const { return assets_.size(); }

 private:
  struct Key {
    std::type_index type;
    std::string path;
    bool operator==(const Key& o) const { return type == o.type && path == o.path; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<std::string>()(k.path) ^ k.type.hash_code(); }
  };
  Engine& engine_;
  std::unordered_map<Key, std::shared_ptr<void>, KeyHash> assets_;
  std::unordered_map<std::string, GameObject*> templates_;
};

}  // namespace engine
