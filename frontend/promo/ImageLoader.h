// Downloads one promotion picture from the server that answered the promotion feed, keeps a copy
// on disk with the server's validators, revalidates it with conditional requests, falls back to the
// copy when the network fails and decodes it for the interface.
//
// Cache files per requested URL, in the kind's folder: "<sha256(url)>.<ext>" holds the body and
// "<sha256(url)>.json" its side record {url, etag, lastModified, ext, savedAt}. A new body is only
// stored once it decoded, and both files go through a temporary file and a rename, so a bad answer
// never replaces a good copy and a crash never leaves half a file.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CacheRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"

namespace engine {
class HttpRequest;
}

namespace game {

enum class TexCacheKind { AdTexCache = 0, IconsCache = 1, PlusTexCache = 2, GameTexCache = 3 };

class ImageLoader : public engine::Behaviour {
  ENGINE_COMPONENT(ImageLoader, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ImageLoader>&) {}

  using CacheMeta = ImageCacheRecord;

  // Called once at the end of every load, with the picture or with none.
  engine::Event<std::shared_ptr<engine::Texture>> OnADTextureLoaded;

  // The load as an unstarted routine for the caller to run on its own component; a destroyed
  // caller ends it without a callback (the transfer is aborted).
  engine::Routine LoadTexture(std::string baseUrl, std::string subPath, std::string fileName, std::vector<std::string> exts,
                              TexCacheKind kind);

  // Largest picture body accepted from the network or the disk.
  static constexpr size_t kMaxBodyBytes = 4u << 20;

  static std::string CacheFolder(TexCacheKind kind);
  static std::string TrimSlashes(const std::string& s);
  static std::string Sha256Hex(const std::string& s);
  static std::optional<CacheMeta> ReadMeta(const std::string& path);
  static bool WriteMeta(const std::string& path, const CacheMeta& meta);
  static std::string MetaToJson(const CacheMeta& meta);
  static std::optional<std::string> GetHeader(const engine::HttpRequest& request, const std::string& name);
  static std::string ExtFromContentType(const std::string& contentType, const std::string& fallbackExt);
  static std::optional<std::string> ContentTypeFromExt(const std::string& ext);
  // Only these extensions ever name a cache file.
  static bool IsStorableExt(const std::string& ext);
  // A file name from the feed that stays one path segment of the URL.
  static bool IsSafeFileName(const std::string& name);
  static std::shared_ptr<engine::Texture> DecodeTexture(const std::string& name, const std::vector<uint8_t>& bytes,
                                                        const std::string& contentType, const std::string& ext);
  static std::vector<std::string> NormalizeExts(const std::vector<std::string>& exts, bool allowWebp);
  static std::shared_ptr<engine::Texture> DecodeByExt(const std::vector<uint8_t>& bytes, const std::string& ext);
  static bool IsWebPSupported();
  static std::string GetAndroidUserAgent();
  static std::string UserAgent();

 protected:
  void OnDestroy() override { OnADTextureLoaded.Clear(); }

 private:
  void Deliver(std::shared_ptr<engine::Texture> tex);
};

}  // namespace game
