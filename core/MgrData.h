// Manager on the root template's child "MgrData": the chosen world, the stored filing number, the
// promotion cache folders and the mirrored JSON loader with its disk cache.
//
// Cache files: for each requested URL, "<sha256(url)>.bin" holds the body exactly as received and
// "<sha256(url)>.json" its side record, one compact JSON object with the keys url, etag,
// lastModified, savedAt, lastCheckedAt in that order. Both are written to a temporary file and
// renamed into place, the body first, so a side record never validates a partly written body. A
// body that this process wrote and that is still on disk unchanged is not written again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CacheRecords.h"
#include "core/JsonRaceResult.h"
#include "engine/core/Component.h"

namespace engine {
class HttpRequest;
}

namespace game {

// The cache folder of a JSON load, under the writable data folder.
enum class JsonCacheKind { AdJsonCache = 0, AdtopJsonCache = 1, PlusJsonCache = 2, GameJsonCache = 3 };

class MgrData : public engine::Behaviour {
  ENGINE_COMPONENT(MgrData, engine::Behaviour)
 public:
  // The six worlds; each value's name is also the world's scene name.
  enum class MapName {
    game1_feiqishuicheng = 0,
    game2_aiji = 1,
    game3_yezihai = 2,
    game4_redaiyulin = 3,
    game5_haidishijie = 4,
    game6_haishangdongxue = 5,
  };
  static const char* MapSceneName(MapName m);

  // The side record of one cached answer.
  using CacheMeta = CacheRecord;

  // A conditional GET ready to send, with the cache files it belongs to.
  struct ConditionalGet {
    std::shared_ptr<engine::HttpRequest> request;
    std::string bodyPath;
    std::string metaPath;
    std::optional<CacheMeta> meta;
  };

  // Takes the result by value: a feed body of megabytes is handed over, not copied.
  using LoadCallback = std::function<void(JsonRaceResult)>;

  static void Reflect(engine::TypeBuilder<MgrData>& t);

  // The world chosen on the select screen.
  MapName SelectMap = MapName::game1_feiqishuicheng;
  // Milliseconds of game time the primary server runs alone before the mirrors are asked.
  int hedgeDelayMs = 250;

  // The stored filing number "product_ICP" (empty by default). A text longer than
  // kMaxProductICPBytes is refused with a warning (false) and the stored number kept.
  static constexpr size_t kMaxProductICPBytes = 128;
  static std::string GetProductICP();
  static bool SetProductICP(const std::string& icp);

  // Cache folders: the writable data folder joined with the folder name; none is created here.
  static std::string GetAdJsonCacheDir();      // "adjsoncache"
  static std::string GetAdtopJsonCacheDir();   // "adtopjsoncache"
  static std::string GetPlusJsonCacheDir();    // "plusjsoncache"
  static std::string GetGameJsonCacheDir();    // "gamejsoncache"
  static std::string GetJsonCacheDir(JsonCacheKind kind);  // any other value: "jsoncache"
  static std::string GetAdTexCacheDir();       // "adtexcache"
  static std::string GetIconsCacheDir();       // "Iconstexcache"
  static std::string GetPlusTexCacheDir();     // "plustexcache"
  static std::string GetGameTexCacheDir();     // "gametexcache"

  // The promotion server bases of the build's store edition (App::_ExportType); `backup` is empty
  // for editions without a mirror. Callers add the backup to the mirror list only when it is set.
  static void GetConfigBases(std::string& primary, std::string& backup);

  // The mirror race: asks primaryBase + relativePath at once and, `hedgeDelayMs` of game time
  // later, every non-empty mirror base + relativePath; the first 200 with a body (earlier in the
  // list on a tie), or the cached body of the first server answering 304, wins. Losers are aborted.
  // Without a winner within 2000 ms of real time after the mirrors went out the result is -1, even
  // when a cache exists. The routine is unstarted; `done` is called exactly once, unless the
  // component running the routine is destroyed first.
  engine::Routine LoadJson(std::string primaryBase, std::vector<std::string> backupBases, std::string relativePath,
                           JsonCacheKind kind, LoadCallback done);

  // Native callback delivered to the object "MgrData" by name; only logs.
  void OpenActionConfigurationUrl(const std::string& actionName);

  // a + "/" + b with the slashes between them collapsed to one; an empty side gives the other.
  static std::string CombineUrl(const std::string& a, const std::string& b);
  // Unix time in milliseconds (UTC).
  static int64_t UnixMs();
  // SHA-256 of the UTF-8 bytes of s, 64 lower-case hex digits.
  static std::string Sha256Hex(const std::string& s);
  // The side record at `path`; none when the file is missing or not a valid record.
  static std::optional<CacheMeta> ReadMeta(const std::string& path);
  // Writes the record in place of the file at `path`; a failure is logged as a warning and gives false.
  static bool WriteMeta(const std::string& path, const CacheMeta& meta);
  // The compact JSON text of a side record.
  static std::string MetaToJson(const CacheMeta& meta);
  // A GET for `url` (the WebLimits time-outs and redirects) carrying the validators of its cached
  // copy in `folder`: "If-None-Match" and "If-Modified-Since" where the record has them. An empty
  // folder gives a plain GET with no cache files.
  static ConditionalGet BuildConditionalGet(const std::string& url, const std::string& folder);
  // None for an empty list, "webp" when the first entry is "webp" in any case, else the first entry.
  static std::optional<std::string> PickImageFormat(const std::vector<std::string>& extensions);

  // Makes `folder` usable as a cache folder (engine::EnsureOwnFolder): a link in its place is
  // replaced by a folder, with a warning; false, with a warning, when no folder can be had there,
  // and the caller then goes without the cache.
  static bool UsableCacheFolder(const std::string& folder);

  // Empty the four JSON cache folders, respectively the four image cache folders.
  static void ClearJsonCaches();
  static void ClearImageCaches();
  // Removes the temporary files that a run killed mid-download left in every cache folder
  // ("<file>.tmp<pid>-<n>" of processes that are gone); done when the manager wakes. Returns how many.
  static int RemoveStaleCacheTemps();

 protected:
  void Awake() override;

 private:
  static engine::Routine LoadJsonRace(int hedgeMs, std::vector<std::string> urls, std::string relativePath,
                                      std::string folder, LoadCallback done);
};

}  // namespace game
