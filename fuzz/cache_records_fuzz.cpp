// Arbitrary bytes as the side records of the feed and picture caches: refused without crashing,
// and every record that is accepted is written back as text that reads as the same record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/CacheRecords.h"

namespace {
bool Same(const game::CacheRecord& a, const game::CacheRecord& b) {
  return a.url == b.url && a.etag == b.etag && a.lastModified == b.lastModified && a.savedAt == b.savedAt &&
         a.lastCheckedAt == b.lastCheckedAt;
}
bool Same(const game::ImageCacheRecord& a, const game::ImageCacheRecord& b) {
  return a.url == b.url && a.etag == b.etag && a.lastModified == b.lastModified && a.ext == b.ext && a.savedAt == b.savedAt;
}
template <class Record, class Parse>
void RoundTrip(std::string_view text, Parse parse) {
  std::optional<Record> r = parse(text);
  if (!r) return;
  std::optional<Record> again = parse(game::ToJson(*r));
  // The texts came out of a JSON parser, so they are UTF-8 and survive the writer unchanged.
  if (!again || !Same(*r, *again)) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<game::CacheRecord>(text, game::ParseCacheRecord);
  RoundTrip<game::ImageCacheRecord>(text, game::ParseImageCacheRecord);
  return 0;
}
