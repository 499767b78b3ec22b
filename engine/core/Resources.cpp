/*
 * Finds files under each asset root's Resources folder and turns them into text, assets or
 * template objects. Assets are cached by type and path, templates by path alone, and both are
 * built on first request. Loaders are registered per type for the whole process, and must be in
 * place before LoadAsset needs them.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneDocument.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {
std::map<std::type_index, Resources::Loader>& Loaders() {
  static std::map<std::type_index, Resources::Loader> l;
  return l;
}
bool SafeRelative(const std::string& p) {
  // Resource paths are designer data; keep them inside the asset folders.
  if (p.empty() || p.front() == '/') return false;
  std::filesystem::path rel(p);
  // Compares whole path parts: "a/../b" is refused, while "a..b" passes.
  for (auto& part : rel)
    if (part == "..") return false;
  return true;
}
}  // namespace

void Resources::RegisterLoader(std::type_index type, Loader loader) { Loaders()[type] = std::move(loader); }

Resources::Resources(Engine& e) : engine_(e) {}
Resources::~Resources() = default;


std::filesystem::path Resources::FindFile(const std::string& path, std::initializer_list<const char*> exts) const {
  if (!SafeRelative(path)) return {};
  std::error_code ec;
  // Roots are the outer loop, so root order beats extension order: for "x", the first root's x.txt
  // wins over the second root's x.json.
  for (auto& root : engine_.Paths().AssetRoots()) {
    std::filesystem::path base = root / "Resources" / path;
    for (const char* e : exts) {
      std::filesystem::path p = base;
      // Appends to the name instead of replacing an extension, so "a.b" becomes "a.b.json".
      p += e;
      if (std::filesystem::is_regular_file(p, ec)) return p;
    }
  }
  return {};
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
  // The empty last entry lets a path carry its own extension, such as "notes.md".
  auto file = FindFile(path, {".json", ".txt", ".bytes", ""});
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::shared_ptr<void> Resources::LoadAsset(std::type_index type, const std::string& path) {
  Key key{type, path};
  if (auto it = assets_.find(key); it != assets_.end()) return it->second;
  auto l = Loaders().find(type);
  if (l == Loaders().end()) {
    Log::Errorf("No loader for the asset type of '{}'", path);
    return nullptr;
  }
  auto a = l->second(*this, path);
  // A failed load is not cached, so the next request runs the loader again.
  if (a) assets_.emplace(key, a);
  return a;
}

bool Resources::TemplateExists(const std::string& path) const {
  return templates_.count(path) || !FindFile(path, {".json"}).empty();
}

GameObject* Resources::LoadTemplate(const std::string& path, std::string* error) {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  auto file = FindFile(path, {".json"});
  // A missing file returns null without writing to error.
  if (file.empty()) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  auto& stack = SceneBuilder::TemplateStack();
  stack.push_back(path);
  GameObject* root = SceneBuilder::BuildTemplate(ss.str(), "Resources/" + path + ".json", *engine_.Scenes().PrototypeScene(), error,
                                                 error != nullptr);
  stack.pop_back();
  if (root) templates_.emplace(path, root);
  return root;
}

void Resources::UnloadUnusedAssets() {
  for (auto it = assets_.begin(); it != assets_.end();) {
    // A count of one means only the cache holds the asset. One held by another cached asset
    // survives this pass if it is visited before its holder is erased.
    if (it->second.use_count() == 1) it = assets_.erase(it);
    else ++it;
  }
}

}  // namespace engine
