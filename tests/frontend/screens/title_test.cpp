// The title: artwork and button timings per language, and a start button that takes one tap only.
#include <gtest/gtest.h>

#include <set>

#include "FrontTest.h"
#include "core/MgrTool.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/TweenScale.h"
#include "frontend/StartTitleManage.h"

namespace game::test {
namespace {

using engine::GameObject;

class TitleTest : public FrontTest {
 protected:
  StartTitleManage* Title() { return engine::FindObjectOfType<StartTitleManage>(); }
  // Steps until the start button shows.
  GameObject* WaitForButton() {
    // Takes the button from the title's own reference while it is still hidden. A timeout records
    // a failure but still returns the button, since EXPECT does not leave the function.
    GameObject* b = Title()->btn.Get();
    EXPECT_TRUE(StepUntil([&] { return b->ActiveSelf(); }, 5));
    return b;
  }
};

// Times are in seconds, counted from the step in which the title starts.
struct LanguageCase {
  const char* locale;
  const char* shown;  // which artwork: "cn", "tw", "ja", "en"
  double titleAt;
  double buttonAt;
  const char* fallSound;
};

TEST_F(TitleTest, EachLanguageShowsItsOwnArtworkAndTheButtonAfterItsFall) {
  const LanguageCase cases[] = {
      {"fr_FR", "en", 0.2, 3.8, "subtitles_fall_en"},
      {"en_US", "en", 0.2, 3.8, "subtitles_fall_en"},
      {"ja_JP", "ja", 0, 2.5, "subtitles_fall_cn"},
      {"zh_CN", "cn", 0, 2.5, "subtitles_fall_cn"},
      {"zh_TW", "tw", 0, 2.5, "subtitles_fall_cn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    // The locale has to be set before the scene opens, as the title picks its artwork on starting.
    UseLocale(c.locale);
    Open("title");
    Step();  // the title starts
    StartTitleManage* t = Title();
    ASSERT_NE(t, nullptr);
    double start = Now();
    const std::pair<const char*, GameObject*> arts[] = {
        {"cn", t->chineseTitle.Get()}, {"tw", t->chineseTrTitle.Get()}, {"ja", t->japaneseTitle.Get()}, {"en", t->englishTitle.Get()}};
    GameObject* mine = nullptr;
    for (auto& [key, go] : arts) {
      ASSERT_NE(go, nullptr) << key;
      // Wrapped in a string because comparing two char pointers would compare addresses, not text.
      if (std::string(key) == c.shown) mine = go;
    }
    EXPECT_NE(GameObject::Find("Audio:" + std::string(c.fallSound)), nullptr);
    EXPECT_NE(GameObject::Find("Audio:bgm_home"), nullptr);
    // -1 stands for not seen yet, so each time is noted only on the first frame that shows the
    // object.
    double titleSeen = -1, buttonSeen = -1;
    StepUntil([&] {
      if (titleSeen < 0 && mine->ActiveSelf()) titleSeen = Now() - start;
      if (buttonSeen < 0 && t->btn->ActiveSelf()) buttonSeen = Now() - start;
      return buttonSeen >= 0;
    }, 5);
    // Shown in the start frame counts as at once.
    EXPECT_NEAR(std::max(titleSeen, 0.0), c.titleAt, 1.5 / 60);
    // A frame and a half, 0.025 s, allows for the event falling on the frame next to the exact
    // time.
    EXPECT_NEAR(buttonSeen, c.buttonAt, 1.5 / 60);
    // Checked only when the button is out, so artwork that came up by mistake during the fall and
    // stayed would be caught too.
    for (auto& [key, go] : arts) {
      if (go == mine) continue;
      EXPECT_FALSE(go->ActiveSelf()) << key << " must stay hidden";
    }
  }
}

TEST_F(TitleTest, FastTapsOnStartGiveOneSoundOneBounceAndOneLoad) {
  Open("title");
  GameObject* button = WaitForButton();
  ASSERT_NE(button->GetComponent<engine::TweenScale>(), nullptr) << "the button pulses while it waits";
  // Taken once while the button waits, so the three taps hit the same spot whatever the bounce
  // does to the button.
  engine::Vector2 at = ScreenOfUi(button->GetTransform()->Position());
  MgrTool* tool = App::GetMgrTool();
  // Sets make repeated sightings count once: a sound that lasts twenty frames is one source, and a
  // bounce is known by its press time. A second sound or press would add a second entry.
  std::set<engine::AudioSource*> clicks;
  std::set<double> bounces;
  auto watch = [&] {
    if (GameObject* s = GameObject::Find("Audio:button_click")) clicks.insert(s->GetComponent<engine::AudioSource>());
    if (tool->lastPressed.Get() == button) bounces.insert(tool->lastPressTime);
  };
  // Taps at 0, 0.2 s (inside the input block) and 0.63 s (after it: the collider is off by then),
  // watched until the loader's clean-up at 0.8 s.
  for (int frame = 0; frame < 46; ++frame) {
    // At 60 frames a second, frame 12 is 0.2 s and frame 38 is 0.63 s. The 46 frames end at 0.77
    // s, just before the clean-up.
    if (frame == 0 || frame == 12 || frame == 38) Tap(at);
    Step();
    watch();
  }
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(bounces.size(), 1u);
  EXPECT_FALSE(button->GetComponent<engine::CircleCollider2D>()->Enabled());
  // Fetched again because the pulse may be gone by now; no tween at all is as good as one that
  // plays once.
  auto* scale = button->GetComponent<engine::TweenScale>();
  EXPECT_TRUE(!scale || scale->style == engine::UITweenStyle::Once) << "the pulse made way for the bounce";
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].first, "selectship");
  EXPECT_TRUE(StepUntilScene("selectship", 4));
  // Repeated after the scene change, to catch a second load that was asked for late.
  EXPECT_EQ(requests_.size(), 1u);
}

}  // namespace
}  // namespace game::test
