// The top promotion strip: three icons from its own feed, shaking in turn, each opening its store
// link; anything but three apps keeps it hidden.
#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "engine/core/Resources.h"
#include "engine/ui/UITools.h"

namespace game::test {
namespace {

using Answer = ScriptedServer::Answer;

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
  EXPECT_NEAR(shakes[3].second - shakes[0].second, 3.8, 0.05);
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
  const Case cases[] = {{"[4,5,6,7]", 4, {4, 5, 6, 7}}, {"[4,5,8]", 3, {4, 5}}, {"[4,5,6]", -3, {4, 5, 6}},
                        {"[4,5,6]", 2000000000, {4, 5, 6}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    ScriptedServer& s = NewServer();
    AiAdPanel* panel = Place(s, TopFeed(c.list, c.maxNum, c.units));
    ASSERT_NE(panel, nullptr);
    Frame(180);
    EXPECT_EQ(panel->_Ad->GetTransform()->LocalPosition().y, 160);
    for (auto& i : panel->_Icons) EXPECT_FALSE(i->app);
  }
}

TEST_F(TopPanelTest, AnIconWithoutItsPictureNeverShakesAndCannotBeTapped) {
  ScriptedServer& s = NewServer();
  AiAdPanel* panel = Place(s, TopFeed("[4,5,6]", 3, {4, 5, 6}));
  s.Route("/icons/top5.webp", Answer{404, "", {}});
  Frame(60 * 8);
  AiAdIcon* broken = panel->_Icons[1].Get();
  EXPECT_EQ(broken->shakes, 0);
  EXPECT_GT(panel->_Icons[0]->shakes, 0);
  Urls().ClearOpened();
  broken->OnClick();
  EXPECT_TRUE(Urls().Opened().empty());
  EXPECT_EQ(s.Hits("/icons/top5.webp"), 3);
}

}  // namespace
}  // namespace game::test
