// Asset archives read from the app's read-only asset folder (StreamingAssets), kept in a table by
// name until unloaded, and assets loaded out of them. Made by App at start-up.
//
// The loads are routines: start them on a component of your own (or on the manager); they report
// only through their callback. Archive names for one asset come from ArchiveNameFor, the same rule
// the archive packer uses.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/io/AssetArchive.h"

namespace game {

// How an asset of type T comes out of an archive, and what the callback receives.
template <class T>
struct BundleAsset {
  using Handle = std::shared_ptr<T>;
  static Handle Load(engine::AssetArchive& a, const std::string& asset) { return a.LoadAsset<T>(asset); }
};
// Scene-object templates: built into the template store; the archive's full unload destroys them.
template <>
struct BundleAsset<engine::GameObject> {
  using Handle = engine::GameObject*;
  static Handle Load(engine::AssetArchive& a, const std::string& asset) { return a.LoadTemplate(asset); }
};

class MgrBundle : public engine::Behaviour {
  ENGINE_COMPONENT(MgrBundle, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrBundle>&) {}

  // The engine's archive file extension, with its leading point.
  static constexpr const char* kArchiveExtension = engine::AssetArchive::kExtension;
  // The archive holding one asset: its name URL-query-escaped with every "%" removed.
  static std::string ArchiveNameFor(std::string_view assetName) { return engine::AssetArchive::ArchiveNameFor(assetName); }

  // The location prefix archive file names are appended to.
  const std::string& BaseLocation() const { return baseLocation_; }

  bool IsLoaded(const std::string& archive) const { return archives_.count(archive) != 0; }
  size_t LoadedCount() const { return archives_.size(); }
  // Unloads the archive (with `unloadAllObjects`, also what was loaded out of it) and forgets it.
  void Unload(const std::string& archive, bool unloadAllObjects);
  // Unloads every archive in the table, then empties it.
  void UnloadAll(bool unloadAllObjects);

  // Reads the archive into the table. A failed read is logged (archive + " : " + error) and leaves
  // no entry; nothing is retried.
  engine::Routine LoadBundle(std::string archive);

  // Loads the asset named `asset` out of the archive (reading the archive first when needed) and
  // passes it to `onLoaded`; no callback when the read fails or the asset is not there (or not a T).
  // With `unloadAfter` the archive alone is unloaded afterwards; the asset stays usable.
  template <class T>
  engine::Routine LoadAsset(std::string archive, std::string asset, std::function<void(typename BundleAsset<T>::Handle)> onLoaded,
                            bool unloadAfter) {
    return LoadAssetRoutine<T>(std::move(archive), std::move(asset), std::move(onLoaded), unloadAfter, false);
  }
  // The same, with the asset load itself done in the background (it completes in a later frame).
  template <class T>
  engine::Routine LoadAssetAsync(std::string archive, std::string asset,
                                 std::function<void(typename BundleAsset<T>::Handle)> onLoaded, bool unloadAfter) {
    return LoadAssetRoutine<T>(std::move(archive), std::move(asset), std::move(onLoaded), unloadAfter, true);
  }

  // Writes the first `count` bytes of `data` to a new file at `path` unless a file exists there.
  void WriteFileIfMissing(const std::string& path, const std::vector<uint8_t>& data, int count);

  void Awake() override;
  void Start() override;

 private:
  template <class T>
  engine::Routine LoadAssetRoutine(std::string archive, std::string asset,
                                   std::function<void(typename BundleAsset<T>::Handle)> onLoaded, bool unloadAfter, bool async);

  std::map<std::string, std::shared_ptr<engine::AssetArchive>> archives_;
  std::string baseLocation_;
};

template <class T>
engine::Routine MgrBundle::LoadAssetRoutine(std::string archive, std::string asset,
                                            std::function<void(typename BundleAsset<T>::Handle)> onLoaded, bool unloadAfter,
                                            bool async) {
  // Arguments are taken by value: the routine outlives the caller's strings.
  engine::Ref<MgrBundle> self(this);
  if (!IsLoaded(archive)) {
    co_await LoadBundle(archive);
    if (!self || !IsLoaded(archive)) co_return;  // the read failed (logged)
  }
  // Held across the background wait: a clean-up in between unloads it, and then nothing is found.
  auto found = archives_.find(archive);
  std::shared_ptr<engine::AssetArchive> a = found == archives_.end() ? nullptr : found->second;
  if (async) {
    co_await engine::NextFrame();
    if (!self) co_return;
  }
  typename BundleAsset<T>::Handle loaded{};
  if (a && a->IsLoaded()) loaded = BundleAsset<T>::Load(*a, asset);
  if (loaded && onLoaded) onLoaded(loaded);
  if (unloadAfter) Unload(archive, false);
}

}  // namespace game
