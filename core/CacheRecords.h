// The side records of the download caches: one compact JSON object beside each cached body, read
// back on the next run. They sit in the data folder, so their text is read as untrusted.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// A cached feed: keys url, etag, lastModified, savedAt, lastCheckedAt in that order.
struct CacheRecord {
  std::string url;           // the URL that was requested
  std::string etag;          // as the server sent it
  std::string lastModified;  // as the server sent it
  int64_t savedAt = 0;       // Unix ms when the body was stored
  int64_t lastCheckedAt = 0; // Unix ms when a server last confirmed it (200 or 304)
};

// A cached picture: keys url, etag, lastModified, ext, savedAt in that order.
struct ImageCacheRecord {
  std::string url;
  std::string etag;
  std::string lastModified;
  std::string ext;  // the stored file's extension, checked by the reader's caller
  int64_t savedAt = 0;
};

// The largest side record that is read.
constexpr size_t kMaxCacheRecordBytes = 64 * 1024;

// None for text that is not such a record: not an object, a key of the wrong type, too long.
// Missing or null keys keep their defaults.
std::optional<CacheRecord> ParseCacheRecord(std::string_view text);
std::optional<ImageCacheRecord> ParseImageCacheRecord(std::string_view text);
// The compact JSON text; bytes of a server's validator that are not UTF-8 are replaced.
std::string ToJson(const CacheRecord& r);
std::string ToJson(const ImageCacheRecord& r);

}  // namespace game
