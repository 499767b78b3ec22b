// Reading the promotion feeds and choosing what they show: hostile counts, short lists, this app
// never promoted, and lists that never outlive the feed that built them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "PromoFixture.h"
#include "engine/core/Random.h"
#include "frontend/promo/AdButton.h"
#include "frontend/promo/AdFeed.h"
#include "frontend/promo/FeedMemo.h"

namespace game::test {
namespace {

// These tests hand feed text straight to the parsers and the choosing functions, without a server.
// ChooseFeatured returns an id, or 0 for none, and leaves its random draws in the shared lists of
// AdView, which the tests read after the call. ChooseUnits returns its units directly. Random
// results are compared as sorted lists or sets, or with the generator set to the same seed twice.
// The last tests cover the limit on records and the memo that spares parsing an unchanged feed.
constexpr int kSelf = 9;

// An empty huawei text stands for an app without a Huawei link. The Google link and the title
// picture carry the id, so entries differ.
std::string Item(int id, bool poster, bool icon, const std::string& huawei = "appmarket://details?id=a") {
  return "{\"AppID\":" + std::to_string(id) + ",\"RandomAdPoster\":" + (poster ? "true" : "false") +
         ",\"RandomAd\":" + (icon ? "true" : "false") + ",\"HuaWeiAdd\":\"" + huawei + "\",\"GoogleAdd\":\"market://details?id=g" +
         std::to_string(id) + "\",\"TitleButtonTexNameEn\":\"t" + std::to_string(id) + "\"}";
}

// Adds the comma only when head has members, so an empty head still gives valid JSON. A feed that
// cannot be parsed fails the test with its text and returns an empty message, so the caller can go
// on.
AdMessage Feed(const std::string& head, const std::vector<std::string>& items) {
  std::string text = "{" + head + (head.empty() ? "" : ",") + "\"ADItemMessages\":[";
  for (size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + items[i];
  auto m = AdFeed::ParseAdMessage(text + "]}");
  EXPECT_TRUE(m) << text;
  return m.value_or(AdMessage{});
}

class FeedTest : public PromoTest {};

TEST_F(FeedTest, FixedModeFeaturesTheFirstListedAppThatIsNotThisOne) {
  struct Case {
    const char* list;
    int featured;
  };
  // Just app 12 has an entry. [9,12,15] skips this app and takes 12, while [9,9,4] skips both
  // nines and reaches 4, which has no entry and gives 0.
  const Case cases[] = {{"[9,12,15]", 12}, {"[12,9]", 12}, {"[]", 0}, {"[9]", 0}, {"[9,9,4]", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    AdMessage m = Feed(std::string("\"Type\":0,\"PosterList\":") + c.list, {Item(12, true, true)});
    EXPECT_EQ(AdButton::ChooseFeatured(m, kSelf, ExportType::GoogleFree), c.featured);
  }
}

TEST_F(FeedTest, RandomModeDrawsFlaggedPostersAndIconsWithoutThisApp) {
  std::vector<std::string> items;
  // Id 6 lacks the icon flag and id 3 the Huawei link; both may still be posters. Item 7, added
  // below, is the reverse: an icon but no poster.
  for (int id : {1, 2, 3, 4, 5, 6, kSelf}) items.push_back(Item(id, true, id != 6, id == 3 ? "" : "appmarket://details?id=a"));
  items.push_back(Item(7, false, true));
  AdMessage m = Feed("\"Type\":1,\"PosterNum\":5,\"HuaWeiMaxNum\":6", items);
  const int f = AdButton::ChooseFeatured(m, kSelf, ExportType::HuaWeiFree);
  const auto& posters = AdView::RandomPosterList;
  // Six apps qualify and PosterNum asks for five, so the draw has to leave one out.
  ASSERT_EQ(posters.size(), 5u);
  EXPECT_EQ(f, posters.front());
  // A set drops duplicates, so a size of five proves that no app was drawn twice.
  EXPECT_EQ(std::set<int>(posters.begin(), posters.end()).size(), 5u);
  for (int id : posters) EXPECT_TRUE(id >= 1 && id <= 6) << id;
  // Icons: flagged, with a Huawei link, not this app: 1, 2, 4, 5, 7 — all kept, 3 and 6 never.
  std::vector<int> icons = AdView::RandomList;
  // The drawn order is random; sorting this copy makes it comparable and leaves the shared list
  // alone.
  std::sort(icons.begin(), icons.end());
  EXPECT_EQ(icons, (std::vector<int>{1, 2, 4, 5, 7}));
}

TEST_F(FeedTest, HostileCountsAreClampedAndShortFeedsLeaveEmptyLists) {
  std::vector<std::string> items;
  for (int id : {1, 2, 3, 4, 5}) items.push_back(Item(id, true, true));
  struct Case {
    const char* head;
    size_t posters, icons;
    bool featured;
  };
  // Two billion is cut to the five apps there are, and a negative icon count gives no icons but
  // keeps the posters. With three posters or fewer asked for, nothing is featured and the icon
  // list stays empty too, although three icons were requested.
  const Case cases[] = {
      {"\"Type\":1,\"PosterNum\":2000000000,\"GoogleMaxNum\":2000000000", 5, 5, true},
      {"\"Type\":1,\"PosterNum\":4,\"GoogleMaxNum\":-7", 4, 0, true},
      {"\"Type\":1,\"PosterNum\":3,\"GoogleMaxNum\":3", 0, 0, false},
      {"\"Type\":1,\"PosterNum\":-2000000000,\"GoogleMaxNum\":3", 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    // A good feed first: what it built must not survive the next one.
    ASSERT_NE(AdButton::ChooseFeatured(Feed("\"Type\":1,\"PosterNum\":4,\"GoogleMaxNum\":2", items), kSelf, ExportType::GoogleFree), 0);
    const int f = AdButton::ChooseFeatured(Feed(c.head, items), kSelf, ExportType::GoogleFree);
    EXPECT_EQ(AdView::RandomPosterList.size(), c.posters);
    EXPECT_EQ(AdView::RandomList.size(), c.icons);
    EXPECT_EQ(f != 0, c.featured);
  }
}

TEST_F(FeedTest, AMemberOfTheWrongTypeRefusesTheWholeFeed) {
  // The wrong types sit at the top, in a list and in a nested record. 5000000000 is a valid JSON
  // number but does not fit a 32-bit int, and the last two texts are no JSON object.
  for (const char* text : {"{\"PosterNum\":\"5\"}", "{\"PosterList\":[1,\"x\"]}", "{\"ADItemMessages\":[{\"AppID\":true}]}",
                           "{\"PosterNum\":5000000000}", "[1,2]", "not json"}) {
    SCOPED_TRACE(text);
    // Emptied for each text, so the error counted below comes from this one and not from an
    // earlier one.
    log_->Clear();
    EXPECT_FALSE(AdFeed::ParseAdMessage(text));
    EXPECT_GT(log_->Count(engine::LogType::Error), 0u);
  }
  // An unknown member is skipped with everything inside it, and a list that is absent stays empty;
  // neither refuses the feed.
  auto m = AdFeed::ParseAdMessage("{\"Unknown\":{\"deep\":[1]},\"PosterNum\":3}");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->PosterNum, 3);
  EXPECT_TRUE(m->PosterList.empty());
}

// ownLists is pasted into the unit of this app alone. It has to begin with a comma, because it
// follows the unit's other members.
AiAdMessage Top(const std::string& head, const std::vector<int>& unitIds, const std::string& ownLists = "") {
  std::string text = "{" + head + ",\"ADUnitMessages\":[";
  for (size_t i = 0; i < unitIds.size(); ++i)
    text += (i ? "," : "") + std::string("{\"AppID\":") + std::to_string(unitIds[i]) + ",\"iconName\":\"i" +
            std::to_string(unitIds[i]) + "\"" + (unitIds[i] == kSelf ? ownLists : "") + "}";
  auto m = AdFeed::ParseAiAdMessage(text + "]}");
  EXPECT_TRUE(m) << text;
  return m.value_or(AiAdMessage{});
}

// Keeps order and duplicates, so a comparison covers both.
std::vector<int> Ids(const std::vector<AdUnitMessage>& units) {
  std::vector<int> out;
  for (auto& u : units) out.push_back(u.AppID);
  return out;
}

TEST_F(FeedTest, TheTopPanelTakesExactlyTheListedAppsItNeeds) {
  const std::vector<int> all{4, 5, 6, 7, kSelf};
  struct Case {
    const char* head;
    std::vector<int> units;
    std::vector<int> ids;
  };
  // This app is skipped before counting, so [9,4,5,6] still fills three places. A listed id
  // without a unit, such as 8, leaves its place empty. MaxNum counts listed ids and not units:
  // with unit 4 present twice, two ids give three units. Asking for more than the list holds, or
  // for a negative number, gives nothing at all.
  const Case cases[] = {
      {"\"_GeneralMode\":true,\"_GeneralAdType\":1,\"_GeneralFixedAdList\":[9,4,5,6],\"MaxNum\":3", all, {4, 5, 6}},
      {"\"_GeneralMode\":true,\"_GeneralAdType\":1,\"_GeneralFixedAdList\":[4,5,6,7],\"MaxNum\":4", all, {4, 5, 6, 7}},
      {"\"_GeneralMode\":true,\"_GeneralAdType\":1,\"_GeneralFixedAdList\":[4,5,8],\"MaxNum\":3", all, {4, 5}},
      {"\"_GeneralMode\":true,\"_GeneralAdType\":1,\"_GeneralFixedAdList\":[4,5],\"MaxNum\":2", {4, 4, 5, kSelf}, {4, 4, 5}},
      {"\"_GeneralMode\":true,\"_GeneralAdType\":1,\"_GeneralFixedAdList\":[4,5,6],\"MaxNum\":-1", all, {}},
      {"\"_GeneralMode\":true,\"_GeneralAdType\":1,\"_GeneralFixedAdList\":[4,5,6],\"MaxNum\":2000000000", all, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    AiAdMessage m = Top(c.head, c.units);
    EXPECT_EQ(Ids(AiAdPanel::ChooseUnits(m, kSelf, ExportType::GoogleFree)), c.ids);
  }
}

TEST_F(FeedTest, PerAppModeShufflesThisAppsListOfTheEdition) {
  // The Google list is there to expose a wrong choice of edition: it would show app 7, which the
  // Huawei list does not have.
  AiAdMessage m = Top("\"Type\":0,\"MaxNum\":3", {4, 5, 6, 7, kSelf},
                      ",\"HuaWeiSmartAdList\":[4,5,6],\"GoogleSmartAdList\":[7,7,7]");
  std::set<std::vector<int>> orders;
  // Three apps have six possible orders, so thirty draws that all came out alike would mean that
  // nothing is shuffled.
  for (int i = 0; i < 30; ++i) {
    auto ids = Ids(AiAdPanel::ChooseUnits(m, kSelf, ExportType::HuaWeiPaid));
    ASSERT_EQ(ids.size(), 3u);
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{4, 5, 6}));
    orders.insert(ids);
  }
  EXPECT_GT(orders.size(), 1u);
  // Another app's feed entry carries no lists for us: nothing shows.
  EXPECT_TRUE(AiAdPanel::ChooseUnits(m, 42, ExportType::HuaWeiPaid).empty());
}

// The draws over a feed's lists were an erase and an insert per step: a 60,000-record feed took
// seconds. They now take O(n log n) and give exactly what the step-by-step rule gives.
TEST_F(FeedTest, TheRandomDrawsGiveWhatTheStepByStepRuleGives) {
  // The plain rule, used as the yardstick: take out a random element and put it in front, once per
  // count. From [100,101,102] a draw of index 2 gives [102,100,101].
  auto stepwiseShuffle = [](std::vector<int> l, long long times) {
    for (int i = 0; i < AdFeed::ClampCount(times, l.size()); ++i) {
      int at = engine::Random::Range(0, static_cast<int>(l.size()));
      int v = l[size_t(at)];
      l.erase(l.begin() + at);
      l.insert(l.begin(), v);
    }
    return l;
  };
  // Removes random elements until the wanted number is left; the others keep their order. A count
  // below zero empties the list, and one above its size removes nothing.
  auto stepwiseTrim = [](std::vector<int> l, long long keep) {
    while (l.size() > size_t(AdFeed::ClampCount(keep, l.size())))
      l.erase(l.begin() + engine::Random::Range(0, static_cast<int>(l.size())));
    return l;
  };
  for (int size : {0, 1, 2, 7, 33, 100}) {
    std::vector<int> list(static_cast<size_t>(size));
    // The values start at 100, so an index returned in place of a value would show in the
    // comparison.
    for (int i = 0; i < size; ++i) list[size_t(i)] = 100 + i;
    // 1LL << 40 does not fit an int, so it also checks that the count is limited before it is
    // narrowed.
    for (long long count : {-3LL, 0LL, 1LL, 5LL, static_cast<long long>(size), 1LL << 40}) {
      SCOPED_TRACE("size " + std::to_string(size) + ", count " + std::to_string(count));
      // Even the smallest case stays positive: size 0 and count -3 give 0 - 3 + 7 = 4.
      const uint32_t seed = uint32_t(size * 131 + count % 97 + 7);
      engine::Random::InitState(seed);
      auto want = stepwiseShuffle(list, count);
      // The same seed again. Equal results need the same draws in the same order, so a faster
      // version may not draw more, fewer or in another range.
      engine::Random::InitState(seed);
      auto got = list;
      AdFeed::ShuffleToFront(got, count);
      EXPECT_EQ(got, want);
      engine::Random::InitState(seed);
      want = stepwiseTrim(list, count);
      engine::Random::InitState(seed);
      got = list;
      AdFeed::TrimRandomly(got, count);
      EXPECT_EQ(got, want);
    }
  }
}

// Records and ids past the bound are left unread, and the feed says so.
TEST_F(FeedTest, AFeedOfSixtyThousandRecordsIsReadUpToTheBound) {
  std::string ids, units;
  for (int i = 0; i < 60000; ++i) {
    ids += (i ? "," : "") + std::to_string(i);
    units += (i ? ",{\"AppID\":" : "{\"AppID\":") + std::to_string(i) + "}";
  }
  auto top = AdFeed::ParseAiAdMessage("{\"MaxNum\":3,\"_GeneralSmartAdList\":[" + ids + "],\"ADUnitMessages\":[" + units + "]}");
  ASSERT_TRUE(top);
  EXPECT_EQ(top->_GeneralSmartAdList.size(), AdFeed::kMaxRecords);
  EXPECT_EQ(top->ADUnitMessages.size(), AdFeed::kMaxRecords);
  // Ids count up from 0, so the last of the first 256 is 255. Any other value would mean that
  // records were skipped or taken from elsewhere.
  EXPECT_EQ(top->ADUnitMessages.back().AppID, int(AdFeed::kMaxRecords) - 1) << "the first ones are taken";
  EXPECT_TRUE(log_->Contains("\"_GeneralSmartAdList\" holds 60000 entries; only the first 256 are taken"));
  // A bad record past the bound is not read, so it cannot refuse the feed either.
  auto ad = AdFeed::ParseAdMessage("{\"ADItemMessages\":[" + units + ",{\"AppID\":\"x\"}]}");
  // The bad record is number 60,001. Within the bound, its text id would have refused the whole
  // feed.
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->ADItemMessages.size(), AdFeed::kMaxRecords);
}

// The corner reads its feed again at every rotation: the same bytes are not parsed again, any
// change of them is, and a feed that cannot be read says so at every read, as a fresh one would.
TEST_F(FeedTest, TheFeedIsParsedAgainOnlyWhenItsBytesChanged) {
  const std::string a = "{\"Type\":0,\"PosterList\":[3,5]}";
  std::string sameSize = a;
  // Changes one digit and keeps the length, so comparing sizes alone would miss it.
  sameSize[sameSize.find('5')] = '6';
  const std::string longer = "{\"Type\":0,\"PosterList\":[3,5,7]}";
  const std::string bad = "{\"PosterNum\":\"5\"}";
  struct Step {
    // A reference to one of the strings above, which therefore have to outlive the table.
    const std::string& body;
    int parses;
    std::vector<int> list;  // empty: the feed is refused
  };
  // The memo remembers one body, the last: going back to a after sameSize parses it again, as
  // number 3. The bad feed is remembered too, so its second read leaves the count at 5 but must
  // still log the error.
  const Step steps[] = {
      {a, 1, {3, 5}},        {a, 1, {3, 5}},    {sameSize, 2, {3, 6}}, {a, 3, {3, 5}},
      {longer, 4, {3, 5, 7}}, {bad, 5, {}},      {bad, 5, {}},          {a, 6, {3, 5}},
  };
  FeedMemo memo;
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE("step " + std::to_string(i));
    // Without this the second read of the bad feed could pass on the message left by the first.
    log_->Clear();
    // A fresh buffer every time: the bytes decide, not where they are.
    const std::vector<uint8_t> body(step.body.begin(), step.body.end());
    const std::optional<AdMessage>& m = memo.Read(body);
    EXPECT_EQ(memo.Parses(), step.parses);
    ASSERT_EQ(m.has_value(), !step.list.empty());
    if (m) EXPECT_EQ(m->PosterList, step.list);
    else EXPECT_TRUE(log_->Contains("JSON: the promotion feed cannot be read: \"PosterNum\" is not an integer"));
  }
  // Clearing also sets the count back, so the next read gives 1 and not 7, although these bytes
  // were the last ones read.
  memo.Clear();
  const std::vector<uint8_t> body(a.begin(), a.end());
  memo.Read(body);
  EXPECT_EQ(memo.Parses(), 1) << "a cleared memo reads anew";
}

}  // namespace
}  // namespace game::test
