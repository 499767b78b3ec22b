/*
 * Turns cache side records into JSON text and back. Both parsers take the same path: Object checks
 * size and shape, then Text and Number fill one field each, and the first failing field rejects
 * the whole record. Malformed text gives an empty optional rather than an exception. Writing goes
 * through ordered_json, so the keys come out in the order they are assigned.
 */
#include "core/CacheRecords.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::json;

std::optional<Json> Object(std::string_view text) {
  // Checked before parsing, so an oversized text costs no parse; exactly 65536 bytes still passes.
  if (text.size() > kMaxCacheRecordBytes) return std::nullopt;
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

// True means acceptable, not found: a missing or null key leaves `out` alone, and only a value of
// another type fails.
bool Text(const Json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Accepts whole-number literals only: 5 is stored, 5.0 parses as a float and fails, and
// 9223372036854775808 (one past the int64 maximum) is refused.
bool Number(const Json& j, const char* key, int64_t& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return true;
  // An unsigned value past int64 would wrap into a time far in the past.
  if (!it->is_number_integer() || (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t(INT64_MAX))) return false;
  out = it->get<int64_t>();
  return true;
}

std::string Dump(const nlohmann::ordered_json& j) {
  // The library's default error handler would throw on invalid UTF-8; this one writes U+FFFD in
  // its place.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::optional<CacheRecord> ParseCacheRecord(std::string_view text) {
  auto j = Object(text);
  if (!j) return std::nullopt;
  CacheRecord r;
  if (!Text(*j, "url", r.url) || !Text(*j, "etag", r.etag) || !Text(*j, "lastModified", r.lastModified) ||
      !Number(*j, "savedAt", r.savedAt) || !Number(*j, "lastCheckedAt", r.lastCheckedAt))
    return std::nullopt;
  return r;
}

std::optional<ImageCacheRecord> ParseImageCacheRecord(std::string_view text) {
  auto j = Object(text);
  if (!j) return std::nullopt;
  ImageCacheRecord r;
  if (!Text(*j, "url", r.url) || !Text(*j, "etag", r.etag) || !Text(*j, "lastModified", r.lastModified) ||
      !Text(*j, "ext", r.ext) || !Number(*j, "savedAt", r.savedAt))
    return std::nullopt;
  return r;
}

std::string ToJson(const CacheRecord& r) {
  nlohmann::ordered_json j;
  j["url"] = r.url;
  j["etag"] = r.etag;
  j["lastModified"] = r.lastModified;
  j["savedAt"] = r.savedAt;
  j["lastCheckedAt"] = r.lastCheckedAt;
  return Dump(j);
}

std::string ToJson(const ImageCacheRecord& r) {
  nlohmann::ordered_json j;
  j["url"] = r.url;
  j["etag"] = r.etag;
  j["lastModified"] = r.lastModified;
  j["ext"] = r.ext;
  j["savedAt"] = r.savedAt;
  return Dump(j);
}

}  // namespace game
