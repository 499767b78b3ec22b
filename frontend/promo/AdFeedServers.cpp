// Kept apart from the feed reader, which builds on its own (the fuzz target takes it alone).
#include "core/MgrData.h"
#include "frontend/promo/AdFeed.h"

namespace game::AdFeed {

bool FeedServers(std::string& primary, std::vector<std::string>& mirrors) {
  std::string backup;
  MgrData::GetConfigBases(primary, backup);
  mirrors.clear();
  if (!backup.empty()) mirrors.push_back(backup);
  return !primary.empty() || !backup.empty();
}

}  // namespace game::AdFeed
