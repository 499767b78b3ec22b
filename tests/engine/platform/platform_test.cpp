/*
 * Checks link filtering, the store review flow, store activity calls, native messages and device
 * facts on a headless engine. The PlatformTest cases reach the running engine's module through P()
 * and judge the outcome by what it recorded and what went to log_. Review answers and posted
 * messages arrive during Step(), so checks placed before it expect nothing yet. The store link
 * shapes and the locale names are tested through static functions with no engine fixture.
 * DeviceTest starts its engine with chosen options and reads them back through Device.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "engine/platform/Device.h"
#include "engine/platform/PlatformModule.h"
#include "support/EngineTest.h"

namespace engine {

// A receiver of native callbacks, as the store bridges are.
class NativeReceiver : public Behaviour {
  ENGINE_COMPONENT(NativeReceiver, Behaviour)
 public:
  // Gives the names under which posted messages find these methods. The three signatures differ on
  // purpose: a string parameter receives the payload, no parameter ignores it, and an int
  // parameter is reported as an error.
  static void Reflect(TypeBuilder<NativeReceiver>& t) {
    t.Method("OnResult", &NativeReceiver::OnResult).Method("Ping", &NativeReceiver::Ping).Method("Count", &NativeReceiver::Count);
  }
  void OnResult(const std::string& s) { received.push_back(s); }
  void Ping() { ++pings; }
  // Has to keep its int parameter: the message test sends it "3" and expects a complaint that it
  // is not a string, not a conversion.
  void Count(int) {}
  std::vector<std::string> received;
  int pings = 0;
};
ENGINE_REGISTER_COMPONENT(NativeReceiver)

namespace {

class PlatformTest : public test::EngineTest {
 protected:
  // Dereferences the module pointer, so it may be used only while the fixture's engine is running
  // with a platform module.
  PlatformModule& P() { return *E().Platform(); }
};

TEST_F(PlatformTest, OnlyWebAndStoreLinksAreOpenedAndHeadlessRunsRecordThem) {
  struct Case { const char* url; bool allowed; };
  const Case cases[] = {
      {"https://example.org/privacy/", true},
      {"http://example.org", true},
      {"HTTPS://example.org/a?b=c", true},
      {"market://details?id=com.example.boat", true},
      {"amzn://apps/android?p=com.example.boat", true},
      {"appmarket://details?id=com.example.boat", true},
      {"itms-apps://itunes.apple.com/app/id123", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan#Intent;end", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nx", false},
      {"https:///nohost", false},
      {"", false},
      {"example.org", false},
  };
  for (auto& c : cases) {
    // Cleared for each case so that the count of exactly one error belongs to this link alone.
    log_->Clear();
    std::string error;
    EXPECT_EQ(P().Urls().Open(c.url, &error), c.allowed) << c.url;
    if (!c.allowed) {
      EXPECT_FALSE(error.empty()) << c.url;
      EXPECT_TRUE(log_->Contains("Refused to open URL")) << c.url;
      EXPECT_EQ(log_->Count(LogType::Error), 1u) << c.url;
    }
  }
  EXPECT_EQ(P().Urls().GetMode(), UrlOpener::Mode::Record);
  // Seven of the fifteen cases are allowed, and the eight refused ones leave no entry. Entries
  // keep the order of the calls, so front and back are the first and last allowed rows; adding an
  // allowed case changes this number.
  ASSERT_EQ(P().Urls().Opened().size(), 7u);
  EXPECT_EQ(P().Urls().Opened().front(), "https://example.org/privacy/");
  EXPECT_EQ(P().Urls().Opened().back(), "itms-apps://itunes.apple.com/app/id123");
}

// A store link goes to the store app as it is: only its store's page shape passes, not any
// payload after the scheme.
TEST(UrlAllowList, StoreLinksMustHaveTheirStoresShape) {
  struct Case { const char* url; bool allowed; };
  // Several rows differ in one detail: details?id= with a package passes, but with nothing after
  // it fails, and search in place of details fails. On itunes.apple.com, /app/id123 style paths
  // pass while /id1001 without /app/ fails. A known scheme followed directly by another one, as in
  // market:javascript:, fails as well.
  const Case cases[] = {
      {"market://details?id=com.example.boatadventure.free", true},
      {"market://details?id=com.example.boat&referrer=corner_1", true},
      {"MARKET://details?id=com.example.boat", true},
      {"appmarket://details?id=com.example.boat", true},
      {"amzn://apps/android?p=com.example.boat", true},
      {"amzn://apps/android?asin=B00EXAMPLE", true},
      {"itms-apps://itunes.apple.com/app/id1001?action=write-review", true},
      {"itms-apps://apps.apple.com/us/app/boat-adventure/id1001", true},
      {"market:javascript:alert(1)", false},
      {"market://details?id=javascript:alert(1)", false},
      {"market://details?id=", false},
      {"market://search?q=boat", false},
      {"market://details?id=com.example&x=<script>", false},
      {"appmarket:file:///etc/passwd", false},
      {"amzn://apps/android?p=com.example/../../x", false},
      {"itms-apps:file:///etc/passwd", false},
      {"itms-apps://itunes.apple.com/id1001", false},
      {"itms-apps:///app/id1001", false},
      {"itms-apps://evil.example/app/../../etc/passwd", false},
      {"itms-apps://itunes.apple.com/app/id1?a=\"b\"", false},
  };
  for (auto& c : cases) {
    std::string reason;
    // Only asks for the verdict and opens nothing. The reason is printed when a case fails, and a
    // refusal must supply one.
    EXPECT_EQ(UrlOpener::IsAllowed(c.url, &reason), c.allowed) << c.url << ": " << reason;
    if (!c.allowed) EXPECT_FALSE(reason.empty()) << c.url;
  }
}

TEST_F(PlatformTest, InAppReviewRequestThenLaunchThenComplete) {
  auto& review = P().Review();
  std::vector<std::string> steps;
  // The handler is attached after the call, which works because the operation is not finished
  // until a later frame. It holds steps by reference, so steps has to outlive the completion.
  auto request = review.RequestReviewFlow();
  request->onCompleted = [&](ReviewOperation& op) { steps.push_back(op.IsSuccessful() ? "requested" : "request failed"); };
  EXPECT_FALSE(request->IsDone()) << "the store answers on a later frame";
  Step();
  ASSERT_TRUE(request->IsDone());
  auto launch = review.LaunchReviewFlow(request);
  launch->onCompleted = [&](ReviewOperation& op) { steps.push_back(op.IsSuccessful() ? "completed" : "launch failed"); };
  Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"requested", "completed"}));
  EXPECT_TRUE(log_->Contains("[InAppReview] RequestReviewFlow"));
  EXPECT_TRUE(log_->Contains("[InAppReview] LaunchReviewFlow"));

  // A failing store: the request reports its error, and launching without a flow fails too.
  review.SetAnswers({.requestError = ReviewErrorCode::PlayStoreNotFound});
  auto bad = review.RequestReviewFlow();
  Step();
  EXPECT_EQ(bad->Error(), ReviewErrorCode::PlayStoreNotFound);
  // Launching with the failed request still returns an operation. It ends a frame later with
  // NoActiveReviewFlow, its own error, and does not repeat the store's PlayStoreNotFound.
  auto orphan = review.LaunchReviewFlow(bad);
  Step();
  EXPECT_EQ(orphan->Error(), ReviewErrorCode::NoActiveReviewFlow);
  EXPECT_FALSE(orphan->IsSuccessful());
  // The counters count calls, not successes: one good and one failed request, one good and one
  // failed launch.
  EXPECT_EQ(review.RequestCount(), 2);
  EXPECT_EQ(review.LaunchCount(), 2);
}

TEST_F(PlatformTest, StoreActivityCallsAreLoggedAndRecorded) {
  EXPECT_TRUE(P().Activity().Call("Init"));
  EXPECT_TRUE(P().Activity().Call("checkUpdate"));
  EXPECT_TRUE(log_->Contains("[StoreActivity] Init()"));
  EXPECT_TRUE(log_->Contains("[StoreActivity] checkUpdate()"));
  // Names are matched with case, so a small u makes this an unknown call: it returns false and
  // logs the single error.
  EXPECT_FALSE(P().Activity().Call("checkupdate"));
  EXPECT_EQ(log_->Count(LogType::Error), 1u);
  // The refused call is in the list too, exactly as it was spelled.
  EXPECT_EQ(P().Activity().Calls(), (std::vector<std::string>{"Init", "checkUpdate", "checkupdate"}));
}

TEST_F(PlatformTest, NativeMessagesReachTheObjectByNameOnTheFrameLoop) {
  GameObject* go = E().CreateObject("StoreProductView");
  auto* r = go->AddComponent<NativeReceiver>();
  // Posted from another thread, as a native SDK would.
  std::thread([this] { P().Messages().Post("StoreProductView", "OnResult", "ok"); }).join();
  P().Messages().Post("StoreProductView", "Ping", "ignored");
  // Three messages that cannot be delivered: no such object, no such method, and a method whose
  // parameter is not a string. Each one is logged and leaves the queue, which is why
  // PendingCount() is 0 after the step.
  P().Messages().Post("Nobody", "OnResult", "x");
  P().Messages().Post("StoreProductView", "Missing", "x");
  P().Messages().Post("StoreProductView", "Count", "3");
  EXPECT_TRUE(r->received.empty()) << "nothing is delivered inside Post";
  Step();
  EXPECT_EQ(r->received, std::vector<std::string>{"ok"});
  EXPECT_EQ(r->pings, 1);
  EXPECT_TRUE(log_->Contains("object \"Nobody\" not found"));
  EXPECT_TRUE(log_->Contains("StoreProductView.Missing has no receiver"));
  EXPECT_TRUE(log_->Contains("not a string"));
  EXPECT_EQ(P().Messages().PendingCount(), 0u);
}

TEST(Device, LanguageFromLocalesAndNames) {
  struct Case { const char* in; SystemLanguage out; };
  // For Chinese the region or script picks the variant: CN gives simplified, TW, HK and Hant give
  // traditional, and plain zh stays the general value. An encoding after the dot or a modifier
  // after the @ changes nothing, and a hyphen works like an underscore. The name of an enum value
  // is accepted as well as a locale.
  const Case cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh-Hant-HK", SystemLanguage::ChineseTraditional}, {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh", SystemLanguage::Chinese},                    {"en_US.UTF-8", SystemLanguage::English},
      {"fr_FR@euro", SystemLanguage::French},             {"pt-BR", SystemLanguage::Portuguese},
      {"nb_NO", SystemLanguage::Norwegian},               {"ja", SystemLanguage::Japanese},
      {"C", SystemLanguage::Unknown},                     {"POSIX", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},                 {"ChineseTraditional", SystemLanguage::ChineseTraditional},
  };
  for (auto& c : cases) EXPECT_EQ(Device::ParseLanguage(c.in), c.out) << c.in;
}

class DeviceTest : public test::EngineTest {
 protected:
  // Sets a language and a screen size that the test can recognise when Device hands them back.
  void Configure(EngineOptions& o) override {
    o.settings["lang"] = "ja_JP";
    o.screenWidth = 1440;
    o.screenHeight = 810;
  }
};

TEST_F(DeviceTest, TheFlagWinsOverTheEnvironmentAndTheScreenIsTheEngines) {
  // French here against Japanese in the settings: the answer shows which source wins. The last
  // argument replaces any value already set.
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  EXPECT_EQ(Device::Language(), SystemLanguage::Japanese);
  // Environment variables belong to the whole process, so this one is removed before other tests
  // run. The check above is an EXPECT, so a failure there still reaches this line.
  unsetenv("LC_ALL");
  EXPECT_EQ(Device::Platform(), DevicePlatform::Desktop);
  EXPECT_FALSE(Device::IsMobile());
  EXPECT_EQ(Device::ScreenWidth(), 1440);
  EXPECT_EQ(Device::ScreenHeight(), 810);
}

}  // namespace
}  // namespace engine
