/*
 * Checks the store side of the game: the store country code, links and native messages, and the
 * activities feed with its web requests. The region tests need no server; they call static
 * functions or post messages to objects by name, step a frame, and read the log or the recorded
 * platform calls. The activities tests feed JSON straight into ParseActivities or let
 * FetchActivities talk to a local server. The last one runs on real time instead of the virtual
 * clock, because it waits for the network's own time-out.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "WebFixture.h"
#include "core/App.h"
#include "core/GetAppstore.h"
#include "core/HuaweiStartup.h"
#include "core/MgrActivities.h"
#include "core/MgrData.h"
#include "core/MgrTool.h"
#include "core/WebUrls.h"
#include "core/SafeOpenURL.h"
#include "core/StoreProductView.h"
#include "engine/platform/PlatformModule.h"

namespace game::test {
namespace {

using Answer = ScriptedServer::Answer;

// Looks up the current engine on each call, so no reference to the platform of an earlier test's
// engine is kept.
engine::PlatformModule& Platform() { return *engine::Engine::Current().Platform(); }

// The store region is static; every test starts without a code and without subscribers.
class StoreRegionTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GetAppstore::CountryCode.reset();
    GetAppstore::OnCountryCodeUpdated.Clear();
  }
  void TearDown() override {
    GetAppstore::CountryCode.reset();
    // Subscribers capture locals of the test body by reference, and those are gone by now; a later
    // raise through one left behind would touch dead variables.
    GetAppstore::OnCountryCodeUpdated.Clear();
    EngineTest::TearDown();
  }
};

TEST_F(StoreRegionTest, IsChineForCountryCodes) {
  struct Case { std::optional<std::string> code; bool china; };
  // Only the two codes CN and CHN count, in either case and as whole words: CNN and C share
  // letters with them and are refused, and so are an empty and an absent code.
  const Case cases[] = {
      {"chn", true}, {"Cn", true}, {"CHN", true}, {"CN", true},
      {"TW", false}, {"", false}, {std::nullopt, false}, {"CNN", false}, {"C", false}, {"HK", false},
  };
  for (auto& c : cases) {
    GetAppstore::CountryCode = c.code;
    EXPECT_EQ(GetAppstore::IsChine(), c.china) << c.code.value_or("<none>");
  }
  EXPECT_TRUE(log_->Contains("[GetAppstore] current CountryCode: TW"));
}

TEST_F(StoreRegionTest, AnEmptyCodeKeepsThePreviousOne) {
  std::vector<std::string> raised;
  GetAppstore::OnCountryCodeUpdated.Add([&](const std::string& c) { raised.push_back(c); });
  GetAppstore::ApplyCountryCode("CHN");
  EXPECT_TRUE(log_->Contains("[GetAppstore] Country code = CHN"));
  // An empty string and no value at all are treated alike: one warning, no event, and the earlier
  // CHN still decides IsChine.
  for (const std::optional<std::string>& empty : {std::optional<std::string>(""), std::optional<std::string>()}) {
    log_->Clear();
    GetAppstore::ApplyCountryCode(empty);
    EXPECT_TRUE(log_->Contains("[GetAppstore] Country code temporarily unavailable (empty). Waiting for next callback..."));
    EXPECT_EQ(log_->Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(GetAppstore::IsChine());
  }
  EXPECT_EQ(raised, std::vector<std::string>{"CHN"});
}

TEST_F(StoreRegionTest, AFailingSubscriberIsLoggedAndTheCodeKept) {
  // The exception must not reach whoever reports the code, and it must not undo the assignment
  // either: the code is US afterwards and the error is in the log.
  GetAppstore::OnCountryCodeUpdated.Add([](const std::string&) { throw std::runtime_error("subscriber broke"); });
  GetAppstore::ApplyCountryCode("US");
  EXPECT_EQ(GetAppstore::CountryCode, "US");
  EXPECT_TRUE(log_->Contains("subscriber broke"));
  EXPECT_GE(log_->Count(engine::LogType::Error), 1u);
}

TEST_F(StoreRegionTest, ACodeFromANativeThreadIsAppliedOnTheFrameLoop) {
  auto* holder = E().CreateObject("GetAppstore")->AddComponent<GetAppstore>();
  ASSERT_TRUE(holder);
  Step();
  EXPECT_TRUE(log_->Contains("[GetAppstore] Start"));
  std::thread::id heardOn;
  GetAppstore::OnCountryCodeUpdated.Add([&](const std::string&) { heardOn = std::this_thread::get_id(); });
  std::thread native([] { GetAppstore::ApplyCountryCode("CN"); });
  // Joining first means the call has finished before CountryCode is read, so finding it unset
  // shows that the work was put off and not merely slow.
  native.join();
  EXPECT_FALSE(GetAppstore::CountryCode) << "not applied on the native thread";
  Step();
  EXPECT_EQ(GetAppstore::CountryCode, "CN");
  // Subscribers may touch engine objects only from the loop's thread, which is this one, since the
  // test itself calls Step.
  EXPECT_EQ(heardOn, std::this_thread::get_id());
}

TEST_F(StoreRegionTest, SafeOpenUrlOpensOnlyAllowedLinksAndNeverFailsTheCaller) {
  struct Case { const char* url; bool opens; };
  // The scheme alone does not decide: the https address with a space in it is refused as well. A
  // refusal returns false and logs the link instead of throwing.
  const Case cases[] = {
      {"https://www.boatadventure.invalid/privacy/", true},
      {"market://details?id=com.example.boatadventure", true},
      {"itms-apps://itunes.apple.com/app/id1001?action=write-review", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://a.invalid/x y", false},
      {"not a link", false},
      {"", false},
  };
  for (auto& c : cases) {
    log_->Clear();
    // Cleared for each row so that the count below is 1 or 0 for this link alone.
    Platform().Urls().ClearOpened();
    EXPECT_EQ(SafeOpenURL::OpenURL(c.url), c.opens) << c.url;
    EXPECT_EQ(Platform().Urls().Opened().size(), c.opens ? 1u : 0u) << c.url;
    if (!c.opens) {
      EXPECT_TRUE(log_->Contains(std::string("Failed to open URL: ") + c.url + ". Exception: ")) << c.url;
    }
  }
}

TEST_F(StoreRegionTest, HuaweiStartupCallsTheActivity) {
  Platform().Activity().ClearCalls();
  HuaweiStartup::Init();
  HuaweiStartup::CheckUpdate();
  EXPECT_EQ(Platform().Activity().Calls(), (std::vector<std::string>{"Init", "checkUpdate"}));
  EXPECT_TRUE(log_->Contains("初始化应用数据:"));
  EXPECT_TRUE(log_->Contains("检查更新:"));
}

TEST_F(StoreRegionTest, StoreProductViewRunsEachCallbackOncePerSetting) {
  StoreProductView* view = StoreProductView::Instance();
  ASSERT_TRUE(view);
  EXPECT_EQ(StoreProductView::Instance(), view);
  EXPECT_EQ(view->GetGameObject()->Name(), "StoreProductView");
  // The counters show that a callback is used up by its first result. Two success messages arrive
  // in one frame but success ends at 1, and the callback has to be set again before it can fire
  // once more.
  int finished = 0, success = 0;
  view->AppStoreFinished = [&] { ++finished; };
  view->AppStoreSuccess = [&] { ++success; };

  // Native results arrive by object name, two in the same frame.
  Platform().Messages().Post("StoreProductView", "OnOpenAppStoreFinished", "done");
  Platform().Messages().Post("StoreProductView", "OnOpenAppStoreFailed", "no store");
  Platform().Messages().Post("StoreProductView", "OnOpenAppStoreSuccess", "ok");
  Platform().Messages().Post("StoreProductView", "OnOpenAppStoreSuccess", "ok");
  Step();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(success, 1);
  EXPECT_FALSE(view->AppStoreFinished);
  Platform().Messages().Post("StoreProductView", "OnOpenAppStoreSuccessURL", "again");
  // The message is still received and logged, but with no callback set it changes neither counter.
  Step(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(log_->Contains("OnOpenAppStoreSuccessURL"));

  view->AppStoreFinished = [&] { ++finished; };
  Platform().Messages().Post("StoreProductView", "OnOpenAppStoreFinished", "");
  Step();
  EXPECT_EQ(finished, 2);
}

TEST_F(StoreRegionTest, MgrDataLogsTheNativeActionConfigurationCallback) {
  // The object's name is the address of the message, so it has to be exactly "MgrData" for Post to
  // find the component.
  E().CreateObject("MgrData")->AddComponent<MgrData>();
  Platform().Messages().Post("MgrData", "OpenActionConfigurationUrl", "summer");
  Step();
  EXPECT_TRUE(log_->Contains("====OpenActionConfigurationUrl:summer"));
}

class ActivitiesTest : public WebTest {
 protected:
  void SetUp() override {
    WebTest::SetUp();
    app_ = App::Instance();
    ASSERT_TRUE(app_);
    engine::Log::SetEnabled(true);  // a Release root switches logging off
    mgr_ = App::GetMgrActivities();
    ASSERT_TRUE(mgr_);
  }
  App* app_ = nullptr;
  MgrActivities* mgr_ = nullptr;
};

// Tries the editions 0 to 6 with activities switched on and all three ways of asking. The address
// is left at its default, and the log line about an empty server address shows why nothing is
// fetched.
TEST_F(ActivitiesTest, NoEditionEverHasCurrentActivities) {
  for (int type = 0; type <= 6; ++type) {
    app_->_ExportType = static_cast<ExportType>(type);
    app_->OpenActivities = true;
    mgr_->CheckActivities();
    mgr_->CheckActivitiesAnyEdition();
    mgr_->FetchActivities();
    Step(3);
    EXPECT_TRUE(mgr_->GetCurrentActivities().empty()) << type;
    EXPECT_TRUE(mgr_->GetHistoryActivities().empty()) << type;
  }
  EXPECT_TRUE(log_->Contains("苹果活动服务器地址为空！"));
}

TEST_F(ActivitiesTest, AnErrorCodeKeepsTheHistoryAndLogsTheMessage) {
  // With code 500 the date and the history are still taken over, while the entries under data are
  // dropped. The second history entry has its type as the string "3", which has to be read as the
  // number 3.
  mgr_->ParseActivities(R"({"code":500,"message":"service paused","date":"2024-05-01",
    "history":[{"actionName":"spring","startDate":"2024-03-01","expiringDate":"2024-03-31","actionState":"over","actionType":2},
               {"actionName":"winter","actionType":"3"}],
    "data":[{"actionName":"ignored"}]})");
  ASSERT_EQ(mgr_->GetHistoryActivities().size(), 2u);
  const AppleActionData& a = mgr_->GetHistoryActivities()[0];
  EXPECT_EQ(a.actionName, "spring");
  EXPECT_EQ(a.startDate, "2024-03-01");
  EXPECT_EQ(a.expiringDate, "2024-03-31");
  EXPECT_EQ(a.actionState, "over");
  EXPECT_EQ(a.actionType, 2);
  EXPECT_EQ(mgr_->GetHistoryActivities()[1].actionType, 3);
  EXPECT_TRUE(mgr_->GetCurrentActivities().empty());
  EXPECT_EQ(mgr_->_CurrentRequestTime, "2024-05-01");
  EXPECT_TRUE(log_->Contains("service paused"));
  EXPECT_TRUE(log_->Contains("history : winter"));
}

TEST_F(ActivitiesTest, AnswersThatFillNothing) {
  struct Case { std::optional<std::string> json; const char* logged; };
  const Case cases[] = {
      {R"({"code":200,"data":[]})", "活动中列表为空！"},
      {R"({"code":200})", "活动中列表为空！"},
      {std::nullopt, "服务器返回数据为空"},
      {"<html>502</html>", "not a JSON object"},
      {"[1,2]", "not a JSON object"},
  };
  for (auto& c : cases) {
    // Fills both lists first, so that finding them empty afterwards proves that the answer cleared
    // them.
    mgr_->ParseActivities(R"({"code":200,"data":[{"actionName":"old"}],"history":[{"actionName":"old"}]})");
    log_->Clear();
    mgr_->ParseActivities(c.json);
    EXPECT_TRUE(log_->Contains(c.logged)) << c.json.value_or("<none>");
    // For an absent answer only the log line is checked; what happens to the lists is left open.
    if (c.json) {
      EXPECT_TRUE(mgr_->GetCurrentActivities().empty()) << *c.json;
      EXPECT_TRUE(mgr_->GetHistoryActivities().empty()) << *c.json;
    }
  }
}

TEST_F(ActivitiesTest, FetchPostsTheAppIdAndParsesTheAnswer) {
  auto& s = NewServer();
  s.Route("/product-activity/getActivitiesById",
          Answer{200, R"({"code":200,"date":"2024-06-01","history":[],"data":[{"actionName":"summer","actionType":1}]})", {}});
  mgr_->activityUrl = s.Base() + "/product-activity/getActivitiesById";
  mgr_->FetchActivities();
  ASSERT_TRUE(FrameUntil([&] { return !mgr_->GetCurrentActivities().empty(); }, 5));
  EXPECT_EQ(mgr_->GetCurrentActivities()[0].actionName, "summer");
  auto seen = s.Requests("/product-activity/getActivitiesById");
  ASSERT_EQ(seen.size(), 1u);
  // The body is form-encoded: the two characters of the platform name become their six UTF-8
  // bytes, each written as a percent sign and two hex digits.
  EXPECT_EQ(seen[0].body, "productId=" + std::to_string(app_->_AppID) + "&platform=%E8%8B%B9%E6%9E%9C");
  EXPECT_TRUE(log_->Contains("productId : " + std::to_string(app_->_AppID) + ",platform: 苹果"));

  // Once the check is marked finished, answers are ignored.
  mgr_->_isCheckActivitiesFinish = true;
  mgr_->ParseActivities(R"({"code":200,"data":[]})");
  EXPECT_EQ(mgr_->GetCurrentActivities().size(), 1u);
}

// A server that takes the connection and never answers held every request of MgrTool, and the
// activity post, for ever. Each now ends with the time-out shared by every web client.
TEST_F(ActivitiesTest, ASlowServerCannotHoldAnyWebRequestLongerThanTheSharedTimeOut) {
  auto& s = NewServer();
  for (const char* path : {"/post", "/json", "/get", "/form", "/activity"}) s.Route(path, Answer{200, "late", {}}, /*gated=*/true);
  MgrTool* tool = App::GetMgrTool();
  ASSERT_TRUE(tool);
  std::vector<std::string> errors;
  auto failed = [&](const std::string& e) { errors.push_back(e); };
  tool->StartRoutine(MgrTool::PostJsonRoutine(s.Base() + "/json", "{}", "", MgrTool::AuthHeaderType::token, nullptr, failed));
  tool->StartRoutine(MgrTool::GetRequestRoutine(s.Base() + "/get", std::nullopt,
                                                [&](const std::optional<std::string>& e, const std::optional<std::string>&) {
                                                  if (e) errors.push_back(*e);
                                                }));
  tool->PostForm(s.Base() + "/form", {}, nullptr, failed);
  tool->StartRoutine(MgrTool::PostFormTextRoutine(s.Base() + "/post", {}, nullptr));
  mgr_->activityUrl = s.Base() + "/activity";
  mgr_->FetchActivities();
  Frame();
  // Makes sure that all five requests are under way and held at a gate; otherwise the wait below
  // could end early and prove nothing.
  ASSERT_EQ(Client().ActiveCount(), 5u);
  // Real time, since the time-out is the network's: bounded well past the limit.
  const auto start = std::chrono::steady_clock::now();
  auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  // The client is polled directly because Settle returns at once when the requests still running
  // are all held at a gate. The extra 10 s only stop the loop from running for ever if a request
  // has no time-out.
  while (Client().ActiveCount() > 0 && seconds() < WebLimits::kTotalTimeoutSeconds + 10) {
    Step();
    Client().Poll(20);
  }
  EXPECT_EQ(Client().ActiveCount(), 0u) << "requests still held after " << seconds() << " s";
  EXPECT_LT(seconds(), WebLimits::kTotalTimeoutSeconds + 3);
  // The requests are finished on the network side; the routines still need frames to notice this
  // and to report it.
  Step(2);
  // Three entries for five requests: only the JSON post, the get and PostForm were given a
  // callback for errors. The other two show up in the log alone.
  EXPECT_EQ(errors, (std::vector<std::string>{"Request timeout", "Request timeout", "Request timeout"}));
  size_t logged = 0;
  for (auto& line : log_->Lines()) logged += line.message == "Request timeout";
  EXPECT_EQ(logged, 5u) << "each of the five is logged, the activity post and the plain text post too";
}

}  // namespace
}  // namespace game::test
