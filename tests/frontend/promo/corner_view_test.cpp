// The promotion corner on the title and the view it opens: nothing shows without a picture, the
// featured app rotates, the tiles lay out and open their store links, and the view closes cleanly
// with downloads still running.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "CornerFixture.h"
#include "core/MgrData.h"
#include "core/NumLockView.h"
#include "engine/core/Preferences.h"
#include "engine/io/HttpRequest.h"
#include "engine/ui/UILabel.h"
#include "frontend/promo/AdFeed.h"

namespace game::test {
namespace {

using Answer = ScriptedServer::Answer;

// The tests script a local server, open the title scene and run frames until the corner or its
// view reaches a state. The feed goes from the server into AdView::Message, which the corner and
// the view share; the pictures follow as separate downloads. Because answers arrive over time,
// most tests wait with FrameUntil and a limit in seconds before they check positions, opened links
// or the server's request counts. OpenTitle sets up the feed and picture routes first, so a test
// that wants another answer replaces the route after it and before the download starts.
TEST_F(CornerTest, WithoutAFeedOrAPictureTheCornerNeverShows) {
  struct Case {
    const char* what;
    int feedStatus;
    std::string feed;
    bool pictures;
    bool closed;
  };
  // The cases break the chain at different points: the connection, the status, the JSON, the
  // picture and the lookup of the entry. In the fourth, id 9 is this app and is passed over, so 3
  // is featured but its picture is not served. In the last, 4 is listed but the feed has an entry
  // for 3 alone.
  const Case cases[] = {
      {"no server", 200, "", false, true},
      {"feed missing", 404, "", true, false},
      {"feed not JSON", 200, "<html>", true, false},
      {"pictures missing", 200, FeedText("\"Type\":0,\"PosterList\":[9,3]", {3}), false, false},
      {"featured app has no entry", 200, FeedText("\"Type\":0,\"PosterList\":[4]", {3}), true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedServer& s = NewServer();
    s.Route("/json/adconfig.json", Answer{c.feedStatus, c.feed, {}});
    if (c.pictures) ServePictures(s);
    OpenTitleOn(c.closed ? "http://127.0.0.1:" + std::to_string(ClosedPort()) : s.Base());
    ASSERT_NE(Corner(), nullptr);
    const engine::Vector3 start = Corner()->_Button->GetTransform()->LocalPosition();
    // Eight seconds at 60 frames a second, checked frame by frame, so a picture or a slide that
    // lasts for one frame is caught too.
    for (int i = 0; i < 60 * 8; ++i) {
      Frame();
      ASSERT_FALSE(CornerShowsPicture()) << "frame " << i;
      ASSERT_EQ(Corner()->_Button->GetTransform()->LocalPosition().y, start.y);
    }
  }
}

TEST_F(CornerTest, OfflineTheCornerOpensNothingAndTakesTapsAgainLater) {
  ScriptedServer& s = NewServer();
  OpenTitle(s, FeedText("\"Type\":0,\"PosterList\":[3]", {3}));
  ASSERT_TRUE(FrameUntil([&] { return CornerIn(); }, 5));
  // The connection is cut after the corner is in, so its picture is already there and just the tap
  // meets the lost network.
  Client().SetReachable(false);
  Corner()->OnClick();
  Corner()->OnClick();  // within 0.3 s: the handler is not bound, but a direct call must be harmless too
  // Thirty frames are half a second, past the 0.3 s in which taps are off, so the handler must be
  // bound again at the end.
  Frame(30);
  EXPECT_EQ(View(), nullptr);
  EXPECT_TRUE(engine::UIEventListener::Get(Corner()->_Button.Get())->onClick.HasHandlers());
}

TEST_F(CornerTest, TheFeaturedAppRotatesAboutEverySixSeconds) {
  ScriptedServer& s = NewServer();
  OpenTitle(s, FeedText("\"Type\":1,\"PosterNum\":4,\"GoogleMaxNum\":6", {1, 2, 3, 4, 5, 6, kSelf}));
  std::vector<double> arrivals;
  bool wasIn = false;
  // 21 seconds are enough for three arrivals even at the slowest pace allowed below: two gaps of 8
  // s take 16 s and leave 5 s for the first.
  for (int i = 0; i < 60 * 21; ++i) {
    Frame();
    bool in = CornerIn();
    // Records the moment of change from out to in, so one stay of the corner counts once however
    // many frames it lasts.
    if (in && !wasIn) arrivals.push_back(Now());
    wasIn = in;
  }
  ASSERT_GE(arrivals.size(), 3u);
  for (size_t i = 1; i < arrivals.size(); ++i) {
    EXPECT_GE(arrivals[i] - arrivals[i - 1], 6.3) << i;
    EXPECT_LE(arrivals[i] - arrivals[i - 1], 8.0) << i;
  }
  std::set<std::string> pictures;
  for (int id = 1; id <= 6; ++id)
    if (s.Hits("/ad3/texture/title" + std::to_string(id) + ".webp") > 0) pictures.insert(std::to_string(id));
  // The choice is random and may repeat, so more than one picture is all that can be demanded of a
  // few rotations.
  EXPECT_GT(pictures.size(), 1u);
  // This app's own entry is in the feed with both flags set, yet its picture must not even be
  // requested.
  EXPECT_EQ(s.Hits("/ad3/texture/title9.webp"), 0);
}

TEST_F(CornerTest, TheOwnEntryStoresItsFilingNumberOnce) {
  ScriptedServer& s = NewServer();
  std::string feed = FeedText("\"Type\":0,\"PosterList\":[3]", {3});
  // The feed text ends in "]}", so inserting two characters before the end adds the record as the
  // last one of the list. Its id 9 is kSelf, which makes it this app's own entry.
  feed.insert(feed.size() - 2, ",{\"AppID\":9,\"ICP\":\"沪ICP备12345号\"}");
  OpenTitle(s, feed);
  ASSERT_TRUE(FrameUntil([&] { return CornerIn(); }, 5));
  EXPECT_EQ(MgrData::GetProductICP(), "沪ICP备12345号");
}

// A 5 MiB filing number made prefs.json too large to be read back: the consent, the counters and
// the first-run flag were lost at the next start.
TEST_F(CornerTest, AHugeFilingNumberIsNotStoredAndThePreferencesSurvive) {
  ScriptedServer& s = NewServer();
  std::string feed = FeedText("\"Type\":0,\"PosterList\":[3]", {3});
  // 5u << 20 is 5 x 1,048,576 = 5,242,880 characters, the size the log line below must name.
  feed.insert(feed.size() - 2, ",{\"AppID\":9,\"ICP\":\"" + std::string(5u << 20, '1') + "\"}");
  OpenTitle(s, feed);
  E().Preferences().SetString("consent", "true");
  ASSERT_TRUE(FrameUntil([&] { return CornerIn(); }, 5));
  EXPECT_EQ(MgrData::GetProductICP(), "");
  EXPECT_TRUE(log_->Contains("ICP: a filing number of 5242880 bytes is refused"));
  // The file holds the consent and little else; with the filing number in it, it would be over 5
  // MB.
  EXPECT_LT(std::filesystem::file_size(E().Preferences().File()), 4096u);
  Restart();
  EXPECT_EQ(E().Preferences().GetString("consent"), "true");
}

// A feed of 60,000 records: the view spawned a tile every 0.06 s for all of them, and the random
// draws over the lists were quadratic.
TEST_F(CornerTest, AHugeFeedIsReadUpToItsBoundAndTheViewStaysSmall) {
  ScriptedServer& s = NewServer();
  std::string list, items;
  for (int id = 1; id <= 60000; ++id) {
    // The remainder keeps the listed ids within 0 to 19, the ids for which pictures are served.
    list += (id > 1 ? "," : "") + std::to_string(id % 20);
    // These ids run from 101 to 60,100 and so cannot collide with the entries 3 and 5, which the
    // posters need.
    items += (id > 1 ? ",{\"AppID\":" : "{\"AppID\":") + std::to_string(100 + id) + ",\"GoogleAdd\":\"market://details?id=a\"}";
  }
  // Entries 3 and 5 come first because just the first 256 records are taken; behind the filler
  // they would be lost and the corner would never show. With them the list holds 60,002 records,
  // the number in the log line.
  const std::string feed = "{\"Type\":0,\"PosterNum\":2,\"PosterList\":[3,5],\"GoogleList\":[" + list +
                           "],\"ADItemMessages\":[" + Entry(3) + "," + Entry(5) + "," + items + "]}";
  // The feed must fit the client's body limit, or the test would meet that limit and not the one
  // on records.
  ASSERT_LT(feed.size(), engine::HttpRequest::kDefaultMaxBodyBytes);
  OpenTitle(s, feed);
  AdView* view = OpenView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(AdView::Message);
  EXPECT_EQ(AdView::Message->ADItemMessages.size(), AdFeed::kMaxRecords);
  EXPECT_EQ(AdView::Message->GoogleList.size(), AdFeed::kMaxRecords);
  EXPECT_TRUE(log_->Contains("\"ADItemMessages\" holds 60002 entries; only the first 256 are taken"));
  // Thirty seconds at a tile every 0.06 s would make 500 tiles, so a view without the bound would
  // pass 256 in this time.
  Frame(60 * 30);
  EXPECT_LE(view->Icons().size(), AdFeed::kMaxRecords);
}

TEST_F(CornerTest, TheViewLaysOutPostersAndSixIconsARow) {
  ScriptedServer& s = NewServer();
  // Id 9 is this app, so the two posters are 3 and 5. Of the ten listed icons 9 is dropped for the
  // same reason and 15 because it has no entry, which leaves the eight awaited below.
  OpenTitle(s, FeedText("\"Type\":0,\"PosterNum\":2,\"PosterList\":[9,3,5,7],\"GoogleList\":[1,2,3,9,4,5,6,7,8,15]",
                        {1, 2, 3, 4, 5, 6, 7, 8, kSelf}));
  AdView* view = OpenView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return view->Icons().size() == 8 && view->Posters().size() == 2; }, 3));
  auto pos = [](const engine::Ref<engine::GameObject>& g) { return g->GetTransform()->LocalPosition(); };
  EXPECT_EQ(view->Posters()[0]->GetComponent<AdPoster>()->entry->AppID, 3);
  EXPECT_EQ(pos(view->Posters()[0]).x, 0);
  EXPECT_EQ(pos(view->Posters()[1]).x, -570);
  // The sixth icon ends the first row at x = -310 + 610 = 300; the seventh starts the next row at
  // -310 again.
  EXPECT_EQ(pos(view->Icons()[5]).x, -310 + 122 * 5);
  EXPECT_EQ(pos(view->Icons()[6]).x, -310);
  EXPECT_EQ(pos(view->Icons()[6]).y, -473);
  // Two posters never move.
  auto* carousel = view->_PosterMove->GetComponent<PosterMove>();
  carousel->Step(1);
  Frame(120);
  EXPECT_EQ(pos(view->Posters()[1]).x, -570);
  // Feed names are shown as they stand, markup included.
  ASSERT_TRUE(FrameUntil([&] { return !view->Icons()[0]->GetComponent<AdItem>()->_Loading.Get(); }, 3));
  auto* name = view->Icons()[0]->GetComponent<AdItem>()->_IconName->GetComponent<engine::UILabel>();
  EXPECT_FALSE(name->SupportEncoding());
  EXPECT_EQ(name->ProcessedText(), "[ff0000]Boat 1");
}

TEST_F(CornerTest, ATappedIconOpensItsStoreLinkOnlyOnceItsPictureIsThere) {
  ScriptedServer& s = NewServer();
  OpenTitle(s, FeedText("\"Type\":0,\"PosterNum\":3,\"PosterList\":[3],\"GoogleList\":[1,2]", {1, 2, 3}));
  s.Route("/icons/icon2.webp", Answer{404, "", {}});
  AdView* view = OpenView();
  ASSERT_TRUE(FrameUntil([&] { return view->Icons().size() == 2; }, 3));
  Frame(120);  // every try of icon 2 has failed by now
  Urls().ClearOpened();
  // The icon without a picture is tapped first. If it opened its link, there would be two links
  // and the first would be the wrong one.
  for (int i : {1, 0}) {
    Tap(OnScreen(view->Icons()[static_cast<size_t>(i)].Get()));
    Frame(10);
  }
  ASSERT_EQ(Urls().Opened().size(), 1u);
  EXPECT_EQ(Urls().Opened()[0], "market://details?id=com.example.app1");
  // Three requests in all: the loader gives up after the third failure.
  EXPECT_EQ(s.Hits("/icons/icon2.webp"), 3);
}

TEST_F(CornerTest, AFeedLinkOutsideTheAllowListIsNeverOpened) {
  ScriptedServer& s = NewServer();
  std::string feed = FeedText("\"Type\":0,\"PosterNum\":3,\"PosterList\":[3],\"GoogleList\":[1]", {1, 3});
  const std::string good = "market://details?id=com.example.app1";
  // Replaces the link inside the finished feed text; it occurs there once, in the entry of app 1.
  feed.replace(feed.find(good), good.size(), "javascript:alert(1)");
  OpenTitle(s, feed);
  AdView* view = OpenView();
  // Waiting for the picture matters: a tile still loading ignores taps, and the test would then
  // pass without trying the link.
  ASSERT_TRUE(FrameUntil([&] { return view->Icons().size() == 1 && !view->Icons()[0]->GetComponent<AdItem>()->_Loading.Get(); }, 3));
  Frame(40);  // past the input block of the opening tap
  Urls().ClearOpened();
  Tap(OnScreen(view->Icons()[0].Get()));
  Frame(10);
  EXPECT_TRUE(Urls().Opened().empty());
  // The log line proves that the tap reached the point where the link is refused and was not
  // simply lost.
  EXPECT_TRUE(log_->Contains("Failed to open URL: javascript:alert(1)"));
}

TEST_F(CornerTest, WithTheKidLockATileAsksThroughTheGate) {
  ScriptedServer& s = NewServer();
  OpenTitle(s, FeedText("\"Type\":0,\"PosterNum\":3,\"PosterList\":[3],\"GoogleList\":[1]", {1, 3}));
  // Set after OpenTitle, which switches the lock off while it opens the scene.
  App::Instance()->_UseKidLock = true;
  AdView* view = OpenView();
  ASSERT_TRUE(FrameUntil([&] { return view->Icons().size() == 1 && !view->Icons()[0]->GetComponent<AdItem>()->_Loading.Get(); }, 3));
  Urls().ClearOpened();
  // Called directly, so the input block that follows the opening tap plays no part.
  view->Icons()[0]->GetComponent<AdItem>()->OnClick();
  Frame(5);
  EXPECT_TRUE(Urls().Opened().empty());
  EXPECT_NE(engine::FindObjectOfType<NumLockView>(), nullptr);
}

TEST_F(CornerTest, ASwipeMovesTheCarouselOneStepAndASecondDuringTheMoveIsIgnored) {
  ScriptedServer& s = NewServer();
  OpenTitle(s, FeedText("\"Type\":0,\"PosterNum\":5,\"PosterList\":[1,2,3,4]", {1, 2, 3, 4}));
  AdView* view = OpenView();
  ASSERT_TRUE(FrameUntil([&] { return view->Posters().size() == 4; }, 3));
  ASSERT_TRUE(FrameUntil([&] { return !view->Posters()[0]->GetComponent<AdPoster>()->_Loading.Get(); }, 3));
  auto x = [&](size_t i) { return view->Posters()[i]->GetTransform()->LocalPosition().x; };
  const float before[4] = {x(0), x(1), x(2), x(3)};  // 0, -570, 570, -1140
  auto* poster = view->Posters()[0]->GetComponent<AdPoster>();
  auto* carousel = view->_PosterMove->GetComponent<PosterMove>();
  poster->OnDrag({30, 0});
  // Two frames later the first move is still running, so the second drag arrives in the middle of
  // it.
  Frame(2);
  poster->OnDrag({30, 0});
  Frame(90);
  const float step = static_cast<float>(carousel->MoveDis);
  // One step from the start; had the second drag counted, the poster would be two steps away or
  // have wrapped round.
  EXPECT_FLOAT_EQ(x(0), before[0] + step);
  EXPECT_FLOAT_EQ(x(1), before[1] + step);
  // The rightmost wrapped round to the far left.
  EXPECT_FLOAT_EQ(x(2), before[3] + step - step);
  EXPECT_FALSE(carousel->isMove);
}

TEST_F(CornerTest, EveryViewClosesCleanlyUnderTheBackKeyWithDownloadsRunning) {
  for (bool closeButton : {false, true}) {
    SCOPED_TRACE(closeButton ? "close button" : "back key");
    ScriptedServer& s = NewServer();
    OpenTitle(s, FeedText("\"Type\":0,\"PosterNum\":3,\"PosterList\":[3,4],\"GoogleList\":[1,2]", {1, 2, 3, 4}));
    ASSERT_TRUE(FrameUntil([&] { return CornerIn(); }, 5));
    // The answers are held back from here on. The corner has its own picture by now, so just the
    // view's downloads get stuck.
    for (const char* p : {"/icons/icon1.webp", "/icons/icon2.webp", "/ad3/texture/poster3.webp", "/ad3/texture/poster4.webp"})
      s.Route(p, PngAnswer(Png(10, 10)), true);
    AdView* view = OpenView();
    ASSERT_NE(view, nullptr);
    Frame(30);
    // Makes sure that downloads really are waiting when the view closes; otherwise the rest would
    // prove nothing.
    ASSERT_GT(s.Blocked(), 0);
    if (closeButton) {
      Tap(OnScreen(view->_Close.Get()));
      Frame(40);
    } else {
      BackKey();
      Frame(2);
    }
    EXPECT_EQ(View(), nullptr);
    // Lets the held answers go after the view is gone, so they arrive for tiles that no longer
    // exist.
    for (const char* p : {"/icons/icon1.webp", "/icons/icon2.webp", "/ad3/texture/poster3.webp", "/ad3/texture/poster4.webp"})
      s.Open(p);
    Frame(30);
    EXPECT_TRUE(Corner()->isShow);
    // The corner comes back with a new choice (once its minimum time since the clock's start is over).
    EXPECT_TRUE(FrameUntil([&] { return CornerIn(); }, 9));
    QuitApp* quit = QuitApp::Find();
    // Entries of destroyed objects are dropped first; what remained after that would be a live
    // handler still waiting for the back key.
    quit->PruneDestroyed();
    EXPECT_TRUE(quit->_QuitEventLists.empty());
  }
}

// A server that sends no validators answers every rotation with the whole feed. The same body is
// parsed once; a changed one is parsed again and shows; what the view trimmed from the lists it
// showed is back at the next rotation, as when every rotation parsed the feed.
TEST_F(CornerTest, AnUnchangedFeedIsParsedOnceAcrossRotationsAndAChangedOneAgain) {
  ScriptedServer& s = NewServer();
  const char* path = "/json/adconfig.json";
  OpenTitle(s, FeedText("\"Type\":0,\"PosterNum\":1,\"PosterList\":[3,5]", {3, 5}));
  // Three requests mean the corner has read the feed again at least twice, with the same body each
  // time.
  ASSERT_TRUE(FrameUntil([&] { return s.Hits(path) >= 3 && CornerIn(); }, 30));
  // The route sends no ETag, so the client has nothing to make a conditional request with and the
  // full body comes back.
  EXPECT_FALSE(s.Requests(path).back().HasHeader("If-None-Match"));
  EXPECT_EQ(AdView::Feed.Parses(), 1);

  AdView* view = OpenView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return view->Posters().size() == 1; }, 3));
  ASSERT_EQ(AdView::Message->PosterList, (std::vector<int>{3})) << "the view shows one poster of two";
  BackKey();
  Frame(2);
  ASSERT_EQ(View(), nullptr);
  // Counted from here, so the wait below ends on a new read and not on one that is already over.
  int hits = s.Hits(path);
  ASSERT_TRUE(FrameUntil([&] { return s.Hits(path) > hits && CornerIn(); }, 15));
  // The list is whole again though nothing was parsed, so the view's trimming must not reach the
  // stored result.
  EXPECT_EQ(AdView::Message->PosterList, (std::vector<int>{3, 5}));
  EXPECT_EQ(AdView::Feed.Parses(), 1);

  // The same ids in another order: the text keeps its length, but 5 now comes first and is
  // featured. Its title picture was not needed before, so a request for it shows that the new feed
  // is in use.
  s.Route(path, Answer{200, FeedText("\"Type\":0,\"PosterNum\":1,\"PosterList\":[5,3]", {3, 5}), {}});
  hits = s.Hits(path);
  ASSERT_TRUE(FrameUntil([&] { return s.Hits(path) > hits && s.Hits("/ad3/texture/title5.webp") > 0; }, 15));
  EXPECT_EQ(AdView::Feed.Parses(), 2);
  EXPECT_EQ(AdView::Message->PosterList, (std::vector<int>{5, 3}));
}

}  // namespace
}  // namespace game::test
