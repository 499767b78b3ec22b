// The splash: its sound logo in order and on time, the logo leaving, and the scene it asks for.
#include <gtest/gtest.h>

#include <map>

#include "FrontTest.h"
#include "core/MgrActivities.h"
#include "engine/core/Transform.h"

namespace game::test {
namespace {

using engine::GameObject;

class SplashTest : public FrontTest {};

struct SplashCase {
  const char* name;
  const char* activityAnswer;  // handed to the activity manager before the splash, or null
  const char* expectedScene;
  bool expectFlag;
};

TEST_F(SplashTest, PlaysTheJinglesOnTimeDropsTheLogoAndAsksForTheNextScene) {
  const SplashCase cases[] = {
      {"no activity", nullptr, "logo", true},
      {"an activity runs",
       R"({"code": 200, "date": "2026-12-30", "history": [], "data": [{"actionName": "Summer", "startDate": "", "expiringDate": "", "actionState": "1", "actionType": 1}]})",
       "title", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    requests_.clear();
    App::Instance();
    if (c.activityAnswer) App::GetMgrActivities()->ParseActivities(std::string(c.activityAnswer));
    Open("splash");
    GameObject* logo = GameObject::Find("Molv");
    ASSERT_NE(logo, nullptr);
    float logoY = logo->GetTransform()->Position().y;

    // When each jingle is first heard, counted from the splash's first frame.
    const std::map<std::string, double> expected = {
        {"molvaret_idea", 0}, {"molvaret_aha", 0.7}, {"molvaret_water", 1.3}, {"molvaret_new_brand", 1.8}, {"molvaret_end", 3.3}};
    std::map<std::string, double> heard;
    double start = -1;
    ASSERT_TRUE(StepUntil([&] {
      if (start < 0) start = Now();
      for (auto& [name, at] : expected)
        if (!heard.count(name) && GameObject::Find("Audio:" + name)) heard[name] = Now() - start;
      return !requests_.empty();
    }, 6));
    for (auto& [name, at] : expected) {
      ASSERT_TRUE(heard.count(name)) << name;
      EXPECT_NEAR(heard[name], at, 1.5 / 60) << name;
    }
    EXPECT_EQ(requests_.front().first, c.expectedScene);
    EXPECT_NEAR(requests_.front().second - start, 4.1, 1.5 / 60);
    EXPECT_EQ(App::GetMgrActivities()->_isCheckActivitiesFinish, c.expectFlag);
    EXPECT_EQ(log_->Contains("ios活动Summer正在进行中..."), c.activityAnswer != nullptr);
    Step(3);  // the drop's last frames; the scene changes only after the loader's fade
    EXPECT_NEAR(logo->GetTransform()->Position().y, logoY - 15, 0.05f) << "the logo has dropped out of view";
    EXPECT_TRUE(StepUntilScene(c.expectedScene, 2));
  }
}

}  // namespace
}  // namespace game::test
