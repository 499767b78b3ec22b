// Asset archives: zip files (libzip) in StreamingAssets/, one scene per scene archive and one asset
// per asset archive, built by tools/packer.
//
// Naming: a scene's archive is the scene name + kExtension; an asset's archive is
// ArchiveNameFor(asset name) + kExtension. Entries keep the asset's own path with its file
// extension, relative to its folder ("Lock/NumLockView.json" for the template "Lock/NumLockView");
// lookups by name accept it with or without the extension.
//
// Objects loaded out of an archive are tracked by it: Unload(true) releases them too (templates are
// destroyed, clips lose their samples), Unload(false) frees only the archive.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/io/HttpRequest.h"

namespace engine {

class HttpClient;
class GameObject;
class SceneManager;

class AssetArchive {
 public:
  static constexpr const char* kExtension = ".bundle";

  // The archive name for one asset: the name URL-query-escaped, with every "%" removed.
  static std::string ArchiveNameFor(std::string_view assetName);

  // Opens an archive held in memory. Null (with `error` set) when the bytes are not a zip archive
  // or an entry is damaged (every entry is read through once and its CRC checked).
  static std::shared_ptr<AssetArchive> Open(std::string name, std::vector<uint8_t> bytes, std::string* error = nullptr);

  ~AssetArchive();
  AssetArchive(const AssetArchive&) = delete;
  AssetArchive& operator=(const AssetArchive&) = delete;

  const std::string& Name() const { return name_; }
  // False once unloaded: every load then gives none.
  bool IsLoaded() const { return zip_ != nullptr; }
  std::vector<std::string> EntryNames() const;
  // The entry for an asset name: the exact entry, else the entry whose path without its extension
  // matches (ignoring case).
  std::optional<std::string> FindEntry(std::string_view asset) const;
  bool Contains(std::string_view asset) const { return FindEntry(asset).has_value(); }
  // The asset's bytes, or none when absent or unreadable (logged).
  std::optional<std::vector<uint8_t>> LoadBytes(std::string_view asset) const;
  std::optional<std::string> LoadText(std::string_view asset) const;

  // Typed loads through the loaders registered per asset type (AudioClip registers one).
  // None when the asset is missing, no loader exists for T, or the bytes are not a T.
  template <class T> std::shared_ptr<T> LoadAsset(std::string_view asset) {
    return std::static_pointer_cast<T>(LoadAsset(std::type_index(typeid(T)), asset));
  }
  std::shared_ptr<void> LoadAsset(std::type_index type, std::string_view asset);

  // Builds the template document stored under `asset` into the engine's template store. Null
  // (logged by the loader) when missing or malformed. Unload(true) destroys it.
  GameObject* LoadTemplate(std::string_view asset);
  // Registers every scene document of a scene archive ("NAME.json") with the scene manager, so
  // the scene loads by name; returns how many. Unload(true) unregisters them again; Unload(false)
  // leaves them, like a scene already loaded out of the archive.
  int RegisterScenes(SceneManager& scenes);

  // Registers something loaded out of this archive; `release` runs on Unload(true) if the
  // archive still holds it then.
  void Track(std::function<void()> release);
  size_t TrackedCount() const { return tracked_.size(); }

  // Frees the archive. With unloadAllObjects, also releases everything tracked.
  void Unload(bool unloadAllObjects);

  // Per-type loaders making an asset from an entry's bytes, and how to release one.
  using BytesLoader = std::function<std::shared_ptr<void>(std::span<const uint8_t> bytes, const std::string& name)>;
  using Releaser = std::function<void(const std::shared_ptr<void>& asset)>;
  static void RegisterLoader(std::type_index type, BytesLoader load, Releaser release);

 private:
  struct Entry {
    std::string name;
    uint64_t index;     // in the zip
    std::string text;   // a scene document as read when the archive opened, until registered
    bool hasText;
  };
  AssetArchive() = default;
  bool IndexAndVerify(std::string* why);
  bool ReadEntry(uint64_t index, std::vector<uint8_t>& out, std::string* why) const;
  const Entry* Find(std::string_view asset) const;

  std::string name_;
  std::vector<uint8_t> bytes_;  // libzip reads straight from here
  void* zip_ = nullptr;         // zip_t*
  std::vector<std::function<void()>> tracked_;
  // File entries in archive order, and lookups into it: exact names, and lower-cased names with
  // and without extension (first entry wins, as a walk in archive order would find it).
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t> exact_;
  std::unordered_map<std::string, size_t> loose_;
};

// Reads an archive through a URL ("file://..." for StreamingAssets), as an AsyncOperation with
// download progress. Poll-driven: done once the HTTP client's poll has finished the transfer.
class AssetArchiveRequest : public AsyncOperation {
 public:
  // Sends the request on `client`. The archive name is the URL's file name without kExtension.
  static std::shared_ptr<AssetArchiveRequest> Send(HttpClient& client, const std::string& url);
  // The same on the current engine's HTTP module (polled once a frame). Without one the request
  // is done at once with a connection error.
  static std::shared_ptr<AssetArchiveRequest> Send(const std::string& url);

  bool IsDone() const override { return request_->IsDone(); }
  float Progress() const override { return request_->DownloadProgress(); }
  // The transfer failed (network error, missing file, HTTP error status).
  bool IsNetworkError() const { return request_->IsNetworkError(); }
  bool IsHttpError() const { return request_->IsHttpError(); }
  // Transfer error text, or the reason the bytes are not an archive.
  std::string Error() const;
  // The archive once done and valid; null before or on failure.
  std::shared_ptr<AssetArchive> Archive();
  // The same, and the request lets go of it.
  std::shared_ptr<AssetArchive> TakeArchive() {
    auto a = Archive();
    archive_.reset();
    return a;
  }
  const std::string& Url() const { return request_->Url(); }
  const std::string& ArchiveName() const { return name_; }
  void Abort() { request_->Abort(); }

 private:
  std::shared_ptr<HttpRequest> request_;
  std::string name_;
  std::shared_ptr<AssetArchive> archive_;
  std::string openError_;
  bool opened_ = false;
};

}  // namespace engine
