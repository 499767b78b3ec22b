#include "frontend/promo/AdFeed.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

namespace {

using Json = nlohmann::json;

// Fails the read with the member's name; the caller logs it once.
[[noreturn]] void Bad(const char* key, const char* what) {
  throw std::runtime_error(std::string("\"") + key + "\" is not " + what);
}

bool Fits32(const Json& v) {
  if (v.is_number_unsigned()) return v.get<unsigned long long>() <= static_cast<unsigned long long>(INT32_MAX);
  const long long n = v.get<long long>();
  return n >= INT32_MIN && n <= INT32_MAX;
}

void Int(const Json& j, const char* key, int& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_number_integer()) Bad(key, "an integer");
  if (!Fits32(*it)) Bad(key, "a 32-bit integer");
  out = it->get<int>();
}

void Bool(const Json& j, const char* key, bool& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_boolean()) Bad(key, "true or false");
  out = it->get<bool>();
}

void Text(const Json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_string()) Bad(key, "a text");
  out = it->get<std::string>();
}

// A feed holds a few dozen apps. Everything past the bound is left unread (and logged once per
// list): a feed of 60,000 records made every later step on the lists, and the views built from
// them, cost seconds.
void Bounded(const Json& list, const char* key) {
  if (list.size() > AdFeed::kMaxRecords)
    engine::Log::Warningf("JSON: \"{}\" holds {} entries; only the first {} are taken", key, list.size(), AdFeed::kMaxRecords);
}

void IntList(const Json& j, const char* key, std::vector<int>& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array()) Bad(key, "a list");
  out.clear();
  Bounded(*it, key);
  for (const Json& v : *it) {
    if (out.size() == AdFeed::kMaxRecords) break;
    if (!v.is_number_integer()) Bad(key, "a list of integers");
    if (!Fits32(v)) Bad(key, "a list of 32-bit integers");
    out.push_back(v.get<int>());
  }
}

void Colour(const Json& j, const char* key, engine::Color& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_object()) Bad(key, "a colour");
  int c[4] = {0, 0, 0, 0};
  Int(*it, "r", c[0]);
  Int(*it, "g", c[1]);
  Int(*it, "b", c[2]);
  Int(*it, "a", c[3]);
  auto unit = [](int v) { return static_cast<float>(std::clamp(v, 0, 255)) / 255.f; };
  out = engine::Color(unit(c[0]), unit(c[1]), unit(c[2]), unit(c[3]));
}

template <class T, class F>
void Records(const Json& j, const char* key, std::vector<T>& out, F read) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array()) Bad(key, "a list");
  out.clear();
  Bounded(*it, key);
  for (const Json& v : *it) {
    if (out.size() == AdFeed::kMaxRecords) break;
    if (!v.is_object()) Bad(key, "a list of records");
    T rec;
    read(v, rec);
    out.push_back(std::move(rec));
  }
}

void ReadItem(const Json& j, AdItemMessage& m) {
  Int(j, "AppID", m.AppID);
  Int(j, "SortID", m.SortID);
  Int(j, "Version", m.Version);
  Bool(j, "RandomAd", m.RandomAd);
  Bool(j, "RandomAdPoster", m.RandomAdPoster);
  Text(j, "IconChineseName", m.IconChineseName);
  Text(j, "IconEnglishName", m.IconEnglishName);
  Text(j, "AppleAdd", m.AppleAdd);
  Text(j, "GoogleAdd", m.GoogleAdd);
  Text(j, "AmazonAdd", m.AmazonAdd);
  Text(j, "HuaWeiAdd", m.HuaWeiAdd);
  Text(j, "ICP", m.ICP);
  Text(j, "OthersAdd", m.OthersAdd);
  Text(j, "TitleButtonTexNameEn", m.TitleButtonTexNameEn);
  Text(j, "TitleButtonTexNameCn", m.TitleButtonTexNameCn);
  Text(j, "BigAdTexName", m.BigAdTexName);
  Text(j, "IconAdTexName", m.IconAdTexName);
  Int(j, "BigAdTexHeightEn", m.BigAdTexHeightEn);
  Int(j, "BigAdTexHeightCn", m.BigAdTexHeightCn);
  Int(j, "IconAdTexHeightEn", m.IconAdTexHeightEn);
  Int(j, "IconAdTexHeightCn", m.IconAdTexHeightCn);
}

void ReadUnit(const Json& j, AdUnitMessage& m) {
  Int(j, "AppID", m.AppID);
  Int(j, "SortID", m.SortID);
  Int(j, "Version", m.Version);
  Text(j, "ChineseName", m.ChineseName);
  Text(j, "EnglishName", m.EnglishName);
  Text(j, "AppleAdd", m.AppleAdd);
  Text(j, "GoogleAdd", m.GoogleAdd);
  Text(j, "AmazonAdd", m.AmazonAdd);
  Text(j, "HuaWeiAdd", m.HuaWeiAdd);
  Text(j, "iconName", m.iconName);
  IntList(j, "AppleSmartAdList", m.AppleSmartAdList);
  IntList(j, "AppleFixedAdList", m.AppleFixedAdList);
  IntList(j, "GoogleSmartAdList", m.GoogleSmartAdList);
  IntList(j, "GoogleFixedAdList", m.GoogleFixedAdList);
  IntList(j, "AmazonSmartAdList", m.AmazonSmartAdList);
  IntList(j, "AmazonFixedAdList", m.AmazonFixedAdList);
  IntList(j, "HuaWeiSmartAdList", m.HuaWeiSmartAdList);
  IntList(j, "HuaWeiFixedAdList", m.HuaWeiFixedAdList);
}

// None for a feed that cannot be read: the reason goes to `error` when it is given, else to the log.
template <class T, class F>
std::optional<T> Parse(std::string_view text, const char* what, std::string* error, F read) {
  auto fail = [&](std::string why) -> std::optional<T> {
    if (error) *error = std::move(why);
    else engine::Log::Error(why);
    return std::nullopt;
  };
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail(std::string("JSON: the ") + what + " feed is not a JSON object");
  try {
    T m;
    read(j, m);
    return m;
  } catch (const std::exception& e) {
    return fail(std::string("JSON: the ") + what + " feed cannot be read: " + e.what());
  }
}

}  // namespace

const AdItemMessage* AdMessage::Find(int appId) const {
  for (const auto& m : ADItemMessages)
    if (m.AppID == appId) return &m;
  return nullptr;
}

namespace AdFeed {

std::optional<AdMessage> ParseAdMessage(std::string_view text, std::string* error) {
  return Parse<AdMessage>(text, "promotion", error, [](const Json& j, AdMessage& m) {
    Int(j, "Type", m.Type);
    Colour(j, "BGColor", m.BGColor);
    Int(j, "PosterNum", m.PosterNum);
    Int(j, "AppMaxNum", m.AppMaxNum);
    Int(j, "GoogleMaxNum", m.GoogleMaxNum);
    Int(j, "AmazonMaxNum", m.AmazonMaxNum);
    Int(j, "HuaWeiMaxNum", m.HuaWeiMaxNum);
    Int(j, "OthersMaxNum", m.OthersMaxNum);
    IntList(j, "PosterList", m.PosterList);
    IntList(j, "GoogleList", m.GoogleList);
    IntList(j, "AppleList", m.AppleList);
    IntList(j, "AmazonList", m.AmazonList);
    IntList(j, "HuaWeiList", m.HuaWeiList);
    IntList(j, "OthersList", m.OthersList);
    Records(j, "ADItemMessages", m.ADItemMessages, ReadItem);
  });
}

std::optional<AiAdMessage> ParseAiAdMessage(const std::string& text) {
  return Parse<AiAdMessage>(text, "top panel", nullptr, [](const Json& j, AiAdMessage& m) {
    m.BGColor = engine::Color(0, 0, 0, 0);
    Int(j, "Type", m.Type);
    Colour(j, "BGColor", m.BGColor);
    Int(j, "MaxNum", m.MaxNum);
    Bool(j, "_GeneralMode", m._GeneralMode);
    Int(j, "_GeneralAdType", m._GeneralAdType);
    IntList(j, "_GeneralFixedAdList", m._GeneralFixedAdList);
    IntList(j, "_GeneralSmartAdList", m._GeneralSmartAdList);
    Records(j, "ADUnitMessages", m.ADUnitMessages, ReadUnit);
  });
}

int ClampCount(long long count, size_t size) {
  if (count < 0) return 0;
  if (static_cast<unsigned long long>(count) > size) return static_cast<int>(size);
  return static_cast<int>(count);
}

namespace {
// The slots of a list as a Fenwick tree of 0/1 counts: the k-th filled slot is found and emptied
// in O(log n), so the step-by-step rules below cost O(n log n) instead of O(n^2) for an erase
// and an insert per step, with the very same random draws and results.
class Slots {
 public:
  explicit Slots(size_t n) : tree_(n + 1, 0) {}
  void Fill(size_t i) {
    for (size_t x = i + 1; x < tree_.size(); x += x & (~x + 1)) ++tree_[x];
  }
  void Empty(size_t i) {
    for (size_t x = i + 1; x < tree_.size(); x += x & (~x + 1)) --tree_[x];
  }
  // The slot of the k-th (0-based) filled one; k must be below the count of filled slots.
  size_t Nth(int k) const {
    size_t pos = 0;
    size_t step = 1;
    while (step * 2 < tree_.size()) step *= 2;
    for (; step > 0; step /= 2)
      if (pos + step < tree_.size() && tree_[pos + step] <= k) {
        pos += step;
        k -= tree_[pos];
      }
    return pos;
  }

 private:
  std::vector<int> tree_;
};
}  // namespace

void ShuffleToFront(std::vector<int>& list, long long times) {
  // Each step moves the element at a random index to the front. The list sits behind `n` free
  // front slots; a moved element takes the next free slot from the back of those.
  const int n = ClampCount(times, list.size());
  if (n == 0) return;
  const size_t size = list.size(), total = size + static_cast<size_t>(n);
  std::vector<int> cells(total, 0);
  std::vector<char> filled(total, 0);
  Slots slots(total);
  for (size_t i = 0; i < size; ++i) {
    cells[static_cast<size_t>(n) + i] = list[i];
    filled[static_cast<size_t>(n) + i] = 1;
    slots.Fill(static_cast<size_t>(n) + i);
  }
  size_t front = static_cast<size_t>(n);
  for (int i = 0; i < n; ++i) {
    const size_t at = slots.Nth(engine::Random::Range(0, static_cast<int>(size)));
    slots.Empty(at);
    filled[at] = 0;
    cells[--front] = cells[at];
    filled[front] = 1;
    slots.Fill(front);
  }
  list.clear();
  for (size_t i = 0; i < total; ++i)
    if (filled[i]) list.push_back(cells[i]);
}

void TrimRandomly(std::vector<int>& list, long long keep) {
  // Each step removes the element at a random index of what is left; the rest keeps its order.
  const size_t k = static_cast<size_t>(ClampCount(keep, list.size()));
  if (list.size() <= k) return;
  Slots slots(list.size());
  for (size_t i = 0; i < list.size(); ++i) slots.Fill(i);
  std::vector<char> gone(list.size(), 0);
  for (size_t left = list.size(); left > k; --left) {
    const size_t at = slots.Nth(engine::Random::Range(0, static_cast<int>(left)));
    slots.Empty(at);
    gone[at] = 1;
  }
  size_t w = 0;
  for (size_t i = 0; i < list.size(); ++i)
    if (!gone[i]) list[w++] = list[i];
  list.resize(w);
}

void RemoveId(std::vector<int>& list, int id) { list.erase(std::remove(list.begin(), list.end(), id), list.end()); }

bool IsGoogle(ExportType e) { return e == ExportType::GoogleFree || e == ExportType::GooglePaid; }
bool IsAmazon(ExportType e) { return e == ExportType::AmazonFree || e == ExportType::AmazonPaid; }
bool IsHuawei(ExportType e) { return e == ExportType::HuaWeiFree || e == ExportType::HuaWeiPaid; }

std::string LinkFor(ExportType edition, const StoreLinks& links) {
  if (IsGoogle(edition)) return links.google;
  if (IsAmazon(edition)) return links.amazon;
  if (IsHuawei(edition)) return links.huawei;
  if (edition == ExportType::ApplePay) return links.apple;
  return "";
}

}  // namespace AdFeed
}  // namespace game
