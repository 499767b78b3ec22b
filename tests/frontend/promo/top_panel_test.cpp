// The top promotion strip: three icons from its own feed, shaking in turn, each opening its store
// link; anything but three apps keeps it hidden.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "CornerFixture.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UITools.h"

namespace game::test {
namespace {

using Answer = ScriptedServer::Answer;

// The list goes in as raw JSON text, apart from the units, so a test can list an app that has no
// unit. Unit 5 becomes AppID 5 with icon "top5" and a link ending in top5, which lets a test tell
// from the opened link which icon was tapped.
std::string TopFeed(const std::string& list, int maxNum, const std::vector<int>& units) {
  std::string t = "{\"_GeneralMode\":true,\"_GeneralAdType\":1,\"_GeneralFixedAdList\":" + list +
                  ",\"MaxNum\":" + std::to_string(maxNum) + ",\"BGColor\":{\"r\":255,\"g\":200,\"b\":60,\"a\":200},\"ADUnitMessages\":[";
  for (size_t i = 0; i < units.size(); ++i) {
    const std::string n = std::to_string(units[i]);
    t += (i ? "," : "") + std::string("{\"AppID\":") + n + ",\"ChineseName\":\"应用" + n + "\",\"iconName\":\"top" + n +
         "\",\"GoogleAdd\":\"market://details?id=com.example.top" + n + "\"}";
  }
  return t + "]}";
}

class TopPanelTest : public CornerTest {
 protected:
  // The feed and ten icon routes are set before the panel is made, so its requests find their
  // answers. The title scene is opened first because the panel is hung under its "UI Root".
  // Returns null when the panel could not be added.
  AiAdPanel* Place(ScriptedServer& s, const std::string& feed) {
    s.Route("/json/adtop.json", Answer{200, feed, {}});
    for (int id = 0; id < 10; ++id) s.Route("/icons/top" + std::to_string(id) + ".webp", PngAnswer(Png(82, 82, 0x44AA55)));
    OpenTitle(s, FeedText("\"Type\":0,\"PosterList\":[3]", {3}));
    engine::GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate("Ad/AiAdPanel");
    EXPECT_NE(tpl, nullptr);
    engine::GameObject* go = engine::UITools::AddChild(engine::GameObject::Find("UI Root"), tpl);
    if (go) go->GetTransform()->SetLocalPosition({0, 290, 0});
    return go ? go->GetComponent<AiAdPanel>() : nullptr;
  }
  // An icon counts as loaded once its _Empty object is gone; one missing icon or one remaining
  // placeholder makes the whole strip not loaded.
  static bool Loaded(AiAdPanel* p) {
    for (auto& i : p->_Icons)
      if (!i.Get() || i->_Empty.Get()) return false;
    return true;
  }
};

TEST_F(TopPanelTest, ThreeIconsSlideInAndShakeOneAfterTheOther) {
  ScriptedServer& s = NewServer();
  AiAdPanel* panel = Place(s, TopFeed("[9,4,5,6]", 3, {4, 5, 6, 9}));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Loaded(panel); }, 4));
  // App 9 heads the list and has a unit, yet the three slots must hold 4, 5 and 6 in list order.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->_Icons[static_cast<size_t>(i)]->app->AppID, 4 + i);
  // The order of shakes over two cycles, with the time of each.
  std::vector<std::pair<int, double>> shakes;
  int seen[3] = {0, 0, 0};
  while (shakes.size() < 6 && Now() < 20) {
    Frame();
    for (int i = 0; i < 3; ++i)
      if (panel->_Icons[static_cast<size_t>(i)]->shakes > seen[i]) {
        seen[i] = panel->_Icons[static_cast<size_t>(i)]->shakes;
        shakes.emplace_back(i, Now());
      }
  }
  ASSERT_EQ(shakes.size(), 6u);
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(shakes[k].first, static_cast<int>(k % 3)) << k;
  EXPECT_NEAR(shakes[1].second - shakes[0].second, 0.6, 0.05);
  // Shakes 0 and 3 are the same icon one cycle apart: if the first is at t, the second icon
  // follows at t + 0.6 and the first shakes again at t + 3.8.
  EXPECT_NEAR(shakes[3].second - shakes[0].second, 3.8, 0.05);
  // At rest the strip sits at y 0; a hidden one stays parked at 160.
  EXPECT_NEAR(panel->_Ad->GetTransform()->LocalPosition().y, 0, 0.01);

  Urls().ClearOpened();
  Tap(OnScreen(panel->_Icons[1]->GetGameObject()));
  Frame(10);
  ASSERT_EQ(Urls().Opened().size(), 1u);
  EXPECT_EQ(Urls().Opened()[0], "market://details?id=com.example.top5");
}

TEST_F(TopPanelTest, AnyOtherNumberOfAppsKeepsTheStripHidden) {
  struct Case {
    const char* list;
    int maxNum;
    std::vector<int> units;
  };
  // Four apps; three listed of which 8 has no unit, leaving two; then three good apps with a
  // negative and with a huge MaxNum. Each must leave the strip parked.
  const Case cases[] = {{"[4,5,6,7]", 4, {4, 5, 6, 7}}, {"[4,5,8]", 3, {4, 5}}, {"[4,5,6]", -3, {4, 5, 6}},
                        {"[4,5,6]", 2000000000, {4, 5, 6}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    ScriptedServer& s = NewServer();
    AiAdPanel* panel = Place(s, TopFeed(c.list, c.maxNum, c.units));
    ASSERT_NE(panel, nullptr);
    Frame(180);
    // Compared exactly, since a strip that never starts to slide keeps its parked position
    // untouched.
    EXPECT_EQ(panel->_Ad->GetTransform()->LocalPosition().y, 160);
    for (auto& i : panel->_Icons) EXPECT_FALSE(i->app);
  }
}

TEST_F(TopPanelTest, AnIconWithoutItsPictureNeverShakesAndCannotBeTapped) {
  ScriptedServer& s = NewServer();
  AiAdPanel* panel = Place(s, TopFeed("[4,5,6]", 3, {4, 5, 6}));
  // Replaces the picture route set in Place before this test runs any frame, so the panel's
  // requests for icon 5 meet the 404.
  s.Route("/icons/top5.webp", Answer{404, "", {}});
  Frame(60 * 8);
  AiAdIcon* broken = panel->_Icons[1].Get();
  EXPECT_EQ(broken->shakes, 0);
  // One broken icon does not stop the others from taking their turns.
  EXPECT_GT(panel->_Icons[0]->shakes, 0);
  Urls().ClearOpened();
  // Called directly, past any hit testing, so it is the icon's own handler that must refuse to
  // open the link.
  broken->OnClick();
  EXPECT_TRUE(Urls().Opened().empty());
  // The failing picture is asked for three times within the 480 frames and then left alone.
  EXPECT_EQ(s.Hits("/icons/top5.webp"), 3);
}

// The strip in its place: at the top of the ship select, from its feed on a local server, out of
// sight until three pictures are there. Set BOAT_E2E_SHOTS to a folder to keep the pictures.
class SelectStripTest : public TopPanelTest {
 protected:
  // Runs when the engine is configured, so offline_ has to be set before OpenSelect starts it with
  // the server's address.
  void Configure(engine::EngineOptions& o) override {
    TopPanelTest::Configure(o);
    o.screenWidth = 1024;
    o.screenHeight = 768;
    o.settings["render-target"] = "offscreen";
    if (offline_) o.settings["offline"] = "1";
  }
  AiAdPanel* OpenSelect(ScriptedServer& s, const std::string& feed) {
    s.Route("/json/adtop.json", Answer{200, feed, {}});
    // Each id gets its own colour, so the icons can be told apart in a kept picture: 4 gives
    // 0x70E0E0 and 5 gives 0x80F0E0.
    for (int id = 0; id < 10; ++id) s.Route("/icons/top" + std::to_string(id) + ".webp", PngAnswer(Png(82, 82, 0x30A0E0 + id * 0x101000)));
    StartWith(s.Base());
    // Set after the start and before the scene loads, so the scene's objects find these values
    // when they come up.
    App::Instance()->_AppID = kSelf;
    App::Instance()->_ExportType = ExportType::GoogleFree;
    App::Instance()->_UseKidLock = false;
    EXPECT_TRUE(E().Scenes().LoadSceneNow("selectship"));
    Frame();
    return engine::FindObjectOfType<AiAdPanel>();
  }
  // Screen pixel of a UI object through the scene's UI camera.
  static engine::Vector2 Pixel(engine::GameObject* go) {
    for (engine::Camera* c : engine::Camera::AllCameras())
      if (c->GetGameObject()->Layer() == 5) {
        engine::Vector3 p = c->WorldToScreenPoint(go->GetTransform()->Position());
        return {p.x, p.y};
      }
    return {};
  }
  void Keep(const std::string& name) {
    if (const char* dir = std::getenv("BOAT_E2E_SHOTS")) {
      std::filesystem::create_directories(dir);
      E().Render()->CaptureScreenshot((std::filesystem::absolute(dir) / (name + ".png")).string());
    }
  }
  bool offline_ = false;
};

TEST_F(SelectStripTest, ThreeIconsSlideInAtTheTopOfTheShipSelectShakeEvery3Point8SecondsAndOpenTheirStore) {
  ScriptedServer& s = NewServer();
  AiAdPanel* panel = OpenSelect(s, TopFeed("[9,4,5,6]", 3, {4, 5, 6, 9}));
  ASSERT_NE(panel, nullptr);
  engine::GameObject* strip = panel->_Ad.Get();
  ASSERT_NE(strip, nullptr);
  const float top = static_cast<float>(E().ScreenHeight());
  // Screen y grows upwards and the top edge is 768, so even the strip's lower side, 52 pixels
  // under its centre, must be above it.
  EXPECT_GT(Pixel(strip).y - 52, top) << "out of sight until it slides in";
  ASSERT_TRUE(FrameUntil([&] { return Loaded(panel) && strip->GetTransform()->LocalPosition().y < 0.01f; }, 5));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->_Icons[static_cast<size_t>(i)]->app->AppID, 4 + i);
  // Wholly on screen, at the top, centred.
  const engine::Vector2 at = Pixel(strip);
  // With the next check this holds the centre between 660 and 716 on the 768-pixel screen.
  EXPECT_LT(at.y + 52, top);
  EXPECT_GT(at.y - 52, top - 160);
  EXPECT_NEAR(at.x, E().ScreenWidth() / 2.0, 2);
  std::vector<double> shakes;
  int seen = 0;
  while (shakes.size() < 3 && Now() < 20) {
    Frame();
    if (panel->_Icons[0]->shakes > seen) {
      seen = panel->_Icons[0]->shakes;
      shakes.push_back(Now());
    }
    // True only between the first shakes of the second and third icons, so the picture shows the
    // strip in mid-cycle; later frames in that span overwrite the same file.
    if (shakes.size() == 1 && panel->_Icons[1]->shakes > 0 && panel->_Icons[2]->shakes == 0) Keep("selectship_strip");
  }
  ASSERT_EQ(shakes.size(), 3u);
  EXPECT_NEAR(shakes[1] - shakes[0], 3.8, 0.05);
  EXPECT_NEAR(shakes[2] - shakes[1], 3.8, 0.05);
  Urls().ClearOpened();
  const engine::Vector2 icon = Pixel(panel->_Icons[2]->GetGameObject());
  engine::Input::InjectTap(icon, 0, 2);
  Frame(10);
  ASSERT_EQ(Urls().Opened().size(), 1u);
  EXPECT_EQ(Urls().Opened()[0], "market://details?id=com.example.top6");
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "selectship") << "a tap on the strip does not choose a boat";
}

TEST_F(SelectStripTest, WithoutTheNetworkTheStripStaysOutOfSight) {
  offline_ = true;
  ScriptedServer& s = NewServer();
  AiAdPanel* panel = OpenSelect(s, TopFeed("[4,5,6]", 3, {4, 5, 6}));
  ASSERT_NE(panel, nullptr);
  Frame(60 * 4);
  // The feed route would have answered, so no hits shows that the strip is hidden because nothing
  // was requested, not because the feed was bad.
  EXPECT_EQ(s.Hits("/json/adtop.json"), 0);
  EXPECT_GT(Pixel(panel->_Ad.Get()).y - 52, static_cast<float>(E().ScreenHeight()));
}

}  // namespace
}  // namespace game::test
