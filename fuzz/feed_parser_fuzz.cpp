// Arbitrary bytes as the two promotion feeds: the reader must refuse what it cannot take without
// crashing, never take more records than its bound, and the random draws over what it took must
// keep the lists' elements.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "frontend/promo/AdFeed.h"

namespace {
void Check(std::vector<int> list, long long count) {
  if (list.size() > game::AdFeed::kMaxRecords) __builtin_trap();
  std::vector<int> before = list;
  std::sort(before.begin(), before.end());
  game::AdFeed::ShuffleToFront(list, count);
  std::vector<int> after = list;
  std::sort(after.begin(), after.end());
  if (after != before) __builtin_trap();
  const size_t size = list.size();
  game::AdFeed::TrimRandomly(list, count);
  if (list.size() != static_cast<size_t>(game::AdFeed::ClampCount(count, size))) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (engine::Log::SetEcho(false), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto m = game::AdFeed::ParseAdMessage(text)) {
    if (m->ADItemMessages.size() > game::AdFeed::kMaxRecords) __builtin_trap();
    for (const auto* list : {&m->PosterList, &m->GoogleList, &m->AppleList, &m->AmazonList, &m->HuaWeiList, &m->OthersList})
      Check(*list, m->PosterNum);
  }
  if (auto m = game::AdFeed::ParseAiAdMessage(text)) {
    if (m->ADUnitMessages.size() > game::AdFeed::kMaxRecords) __builtin_trap();
    Check(m->_GeneralSmartAdList, m->MaxNum);
    for (const auto& u : m->ADUnitMessages) Check(u.GoogleSmartAdList, static_cast<long long>(u.GoogleSmartAdList.size()));
  }
  return 0;
}
