// The records of the two promotion feeds ("/json/adconfig.json" and "/json/adtop.json"), read by a
// reader that maps each member to the field of the same name: unknown members are skipped, missing
// ones keep their defaults, a member of the wrong type fails the whole feed (logged).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/App.h"
#include "engine/core/Math.h"

namespace game {

struct AdItemMessage {
  int AppID = 0;
  int SortID = 0;
  int Version = 0;
  bool RandomAd = false;
  bool RandomAdPoster = false;
  std::string IconChineseName, IconEnglishName;
  std::string AppleAdd, GoogleAdd, AmazonAdd, HuaWeiAdd;
  std::string ICP;
  std::string OthersAdd;
  std::string TitleButtonTexNameEn, TitleButtonTexNameCn;
  std::string BigAdTexName;
  std::string IconAdTexName;
  int BigAdTexHeightEn = 0, BigAdTexHeightCn = 0, IconAdTexHeightEn = 0, IconAdTexHeightCn = 0;
};

struct AdMessage {
  int Type = 0;
  engine::Color BGColor{0, 0, 0, 0};
  int PosterNum = 0;
  int AppMaxNum = 0, GoogleMaxNum = 0, AmazonMaxNum = 0, HuaWeiMaxNum = 0, OthersMaxNum = 0;
  std::vector<int> PosterList;
  std::vector<int> GoogleList, AppleList, AmazonList, HuaWeiList, OthersList;
  std::vector<AdItemMessage> ADItemMessages;
  // The first entry with that id, or none.
  const AdItemMessage* Find(int appId) const;
};

struct AdUnitMessage {
  int AppID = 0;
  int SortID = 0;
  int Version = 0;
  std::string ChineseName, EnglishName;
  std::string AppleAdd, GoogleAdd, AmazonAdd, HuaWeiAdd;
  std::string iconName;
  std::vector<int> AppleSmartAdList, AppleFixedAdList, GoogleSmartAdList, GoogleFixedAdList, AmazonSmartAdList,
      AmazonFixedAdList, HuaWeiSmartAdList, HuaWeiFixedAdList;
};

struct AiAdMessage {
  int Type = 0;
  engine::Color BGColor{1, 1, 1, 1};
  int MaxNum = 0;
  bool _GeneralMode = false;
  int _GeneralAdType = 0;
  std::vector<int> _GeneralFixedAdList;
  std::vector<int> _GeneralSmartAdList;
  std::vector<AdUnitMessage> ADUnitMessages;
};

namespace AdFeed {
// Records and ids taken from one list of a feed at most; the rest is left unread.
constexpr size_t kMaxRecords = 256;

// The edition's feed servers: the primary root, and the backup as its one mirror. False when the
// edition names neither, so there is nothing to ask.
bool FeedServers(std::string& primary, std::vector<std::string>& mirrors);

// None for a feed that cannot be read; why goes to `error` when it is given, else to the log.
std::optional<AdMessage> ParseAdMessage(std::string_view text, std::string* error = nullptr);
std::optional<AiAdMessage> ParseAiAdMessage(const std::string& text);

// A count from a feed made safe to loop over: within [0, size].
int ClampCount(long long count, size_t size);
// Moves the element at a random index to the front, `times` times (clamped to the list's size).
void ShuffleToFront(std::vector<int>& list, long long times);
// Removes elements at random indexes until at most `keep` (at least 0) are left. Both take
// O(n log n) for a list of n.
void TrimRandomly(std::vector<int>& list, long long keep);
// Removes every occurrence of `id`.
void RemoveId(std::vector<int>& list, int id);

// The store link of the build's edition; empty for an edition without one.
struct StoreLinks {
  std::string google, amazon, huawei, apple;
};
std::string LinkFor(ExportType edition, const StoreLinks& links);
bool IsGoogle(ExportType e);
bool IsAmazon(ExportType e);
bool IsHuawei(ExportType e);
}  // namespace AdFeed

}  // namespace game
