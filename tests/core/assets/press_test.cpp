/*
 * Checks the press helper that UI code calls on a tap: bounce animations with their repeat and
 * busy guards, temporary blocking of UI input, delayed activation of colliders, gesture switching
 * and a random pick with one value excluded. The fixture starts the app, takes the helper from it
 * and creates two bare objects to bounce; tests that need real hit testing load a small UI scene
 * as well. Time is the common thread: some waits follow game time and others real time, so many
 * tests stop the game clock to tell them apart.
 */
#include <gtest/gtest.h>

#include "AssetsTest.h"
#include "core/App.h"
#include "core/MgrTool.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/input/FingerGestures.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UICamera.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// A UI scene: a root with its orthographic event camera and a 100 x 100 button in the middle.
constexpr const char* kUiScene = R"({"objects": [
  {"name": "UI Root", "components": [{"type": "UIRoot"}], "children": [
    {"name": "Camera", "components": [{"type": "Camera", "orthographic": true, "depth": 1}, {"type": "UICamera"}]},
    {"name": "Button", "components": [{"type": "BoxCollider2D", "size": [100, 100]}],
     "children": [{"name": "Icon", "components": [{"type": "CircleCollider2D", "radius": 20}]},
                  {"name": "Hidden", "active": false, "components": [{"type": "BoxCollider2D"}]}]}]}]})";

class PressTest : public test::AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    StartApp();
    tool_ = App::GetMgrTool();
    ASSERT_NE(tool_, nullptr);
    a_ = GameObject::Create("A");
    b_ = GameObject::Create("B");
  }
  // Registers the same scene document under the given name, so a test can switch to a "different"
  // scene with identical content. The two steps let the load finish and the new objects start
  // before anything is looked up.
  void LoadUi(const std::string& name) {
    E().Scenes().RegisterDocument(name, kUiScene, name);
    E().Scenes().LoadScene(name);
    Step(2);
  }
  // The UI scene's button covers this point, so a raycast here tells whether the UI reacts.
  engine::Vector2 Centre() { return {E().ScreenWidth() / 2.0f, E().ScreenHeight() / 2.0f}; }

  MgrTool* tool_ = nullptr;
  GameObject* a_ = nullptr;
  GameObject* b_ = nullptr;
};

TEST_F(PressTest, TapSequencesFollowTheRepeatAndBusyRules) {
  enum Effect { Pop, Pulse };
  // One tap: its time in seconds from the start of the case, the object, the delay passed to the
  // bounce, and whether it should count as a press.
  struct Tap { double at; char object; float delay; bool taken; };
  struct Case { const char* what; Effect effect; std::vector<Tap> taps; };
  // Two guards are at work. A press on the object pressed last is ignored when it follows too
  // soon, and an object still bouncing is ignored even if another was pressed in between. In the
  // second case A's 0.2 s pulse is over at 0.3 s and B was pressed last, so A is taken; in the
  // third its 0.45 s pop is still running at 0.2 s. In the last, the 0.6 s delay counts as
  // bouncing, so A is busy until about 1.05 s and free at 1.2 s.
  const Case cases[] = {
      {"same object 0.3 s apart, then 0.6 s", Pop, {{0, 'A', 0, true}, {0.3, 'A', 0, false}, {0.6, 'A', 0, true}}},
      {"another object between", Pulse, {{0, 'A', 0, true}, {0.25, 'B', 0, true}, {0.3, 'A', 0, true}}},
      {"another object between, first still bouncing", Pop, {{0, 'A', 0, true}, {0.1, 'B', 0, true}, {0.2, 'A', 0, false}}},
      {"still bouncing after 0.5 s", Pop, {{0, 'A', 0.6f, true}, {0.55, 'A', 0, false}, {1.2, 'A', 0, true}}},
  };
  for (const Case& c : cases) {
    // Running bounces, the last pressed object and the time since the last press would all carry
    // over into the next case, so each is cleared or allowed to lapse.
    tool_->ResetAll();
    tool_->lastPressed = nullptr;
    StepSeconds(1);
    double start = engine::Time::GameTime();
    for (const Tap& t : c.taps) {
      while (engine::Time::GameTime() - start + 1e-9 < t.at) Step();
      GameObject* go = t.object == 'A' ? a_ : b_;
      // An accepted press stores the current game time, and an ignored one leaves the field alone.
      // Comparing the two works because game time advances between the taps.
      double before = tool_->lastPressTime;
      if (c.effect == Pop) tool_->PopBounce(go, t.delay, false);
      else tool_->ButtonPulse(go, t.delay, false);
      bool taken = tool_->lastPressTime != before;
      EXPECT_EQ(taken, t.taken) << c.what << ": tap on " << t.object << " at " << t.at;
    }
  }
}

TEST_F(PressTest, EveryBounceEndsExactlyAtItsRestScale) {
  using Fn = std::function<void(MgrTool*, GameObject*)>;
  // Each wait ends on a frame boundary, so a bounce may run up to a frame per step longer.
  struct Case { const char* what; Fn fn; float peak; double length; int steps; };
  const Case cases[] = {{"PopBounce", [](MgrTool* t, GameObject* g) { t->PopBounce(g, 0, false); }, 1.3f, 0.45, 6},
                        {"ButtonBounce", [](MgrTool* t, GameObject* g) { t->ButtonBounce(g, 0, false); }, 1.1f, 0.34, 4},
                        {"ButtonPulse", [](MgrTool* t, GameObject* g) { t->ButtonPulse(g, 0, false); }, 1.1f, 0.2, 2},
                        {"SoftPulse", [](MgrTool* t, GameObject* g) { t->SoftPulse(g, 0, false); }, 1.05f, 0.2, 2}};
  // Uneven and non-unit scales catch a bounce that animates to fixed values instead of multiples
  // of the object's own scale.
  for (const Vector3 rest : {Vector3{1, 1, 1}, Vector3{0.7f, 1.3f, 1}, Vector3{2.5f, 2.5f, 0.1f}}) {
    for (const Case& c : cases) {
      GameObject* go = GameObject::Create(c.what);
      go->GetTransform()->SetLocalScale(rest);
      c.fn(tool_, go);
      float most = 0;
      int frames = 0;
      // The limit of 120 frames keeps a bounce that never finishes from hanging the test; the
      // check after the loop then reports it.
      while (tool_->IsBouncing(go) && frames++ < 120) {
        Step();
        most = std::max(most, go->GetTransform()->LocalScale().x / rest.x);
      }
      EXPECT_FALSE(tool_->IsBouncing(go)) << c.what;
      EXPECT_GE(frames / 60.0 + 1e-9, c.length) << c.what;
      // PopBounce, for example, lasts 0.45 s or 27 frames at least. Its 6 steps may each overrun
      // by a frame, and one more frame is allowed, so the upper limit is 34 frames.
      EXPECT_LE(frames / 60.0, c.length + (c.steps + 1) / 60.0 + 1e-9) << c.what;
      EXPECT_NEAR(most, c.peak, 0.02f) << c.what;
      EXPECT_EQ(go->GetTransform()->LocalScale(), rest) << c.what << " ends exactly where it started";
      // A few more frames would expose a late write to the scale after the bounce is reported as
      // finished.
      Step(3);
      EXPECT_EQ(go->GetTransform()->LocalScale(), rest) << c.what;
    }
  }
}

TEST_F(PressTest, ARealTimeBounceRunsOnAStoppedClockAndAGameTimeOneWaits) {
  engine::Time::SetTimeScale(0);
  tool_->PopBounce(a_, 0.2f, true);
  tool_->PopBounce(b_, 0.2f, false);
  // 0.3 s is the 0.2 s delay plus 0.1 s of animation, a moment when a pop is visibly enlarged.
  StepSeconds(0.3);
  EXPECT_GT(a_->GetTransform()->LocalScale().x, 1.05f) << "animates in real time";
  EXPECT_EQ(b_->GetTransform()->LocalScale().x, 1.0f);
  StepSeconds(0.5);
  EXPECT_FALSE(tool_->IsBouncing(a_));
  EXPECT_EQ(a_->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
  StepSeconds(2);
  EXPECT_TRUE(tool_->IsBouncing(b_)) << "its delay counts game time";
  EXPECT_EQ(b_->GetTransform()->LocalScale().x, 1.0f);

  // The repeat guard counts game time too: on the stopped clock a repeat stays ignored.
  GameObject* c = GameObject::Create("C");
  tool_->ButtonPulse(c, 0, true);
  EXPECT_TRUE(tool_->IsBouncing(c));
  // One second is far longer than the 0.2 s pulse. The object is therefore idle at the next press,
  // and a refusal can come only from the repeat guard.
  StepSeconds(1);
  EXPECT_FALSE(tool_->IsBouncing(c));
  tool_->ButtonPulse(c, 0, true);
  EXPECT_FALSE(tool_->IsBouncing(c)) << "pressed last, and no game time since";

  engine::Time::SetTimeScale(1);
  // With the clock running, b_ first has to serve its full 0.2 s delay, since none of the stopped
  // time was credited to it.
  StepSeconds(0.3);
  EXPECT_GT(b_->GetTransform()->LocalScale().x, 1.05f);
  StepSeconds(0.5);
  EXPECT_FALSE(tool_->IsBouncing(b_));
  EXPECT_EQ(b_->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(PressTest, AResetCutsBouncesOffAndADestroyedObjectEndsItsBounce) {
  tool_->PopBounce(a_, 0, false);
  StepSeconds(0.1);
  tool_->ResetAll();
  EXPECT_TRUE(tool_->_ShakeLists.empty());
  Step(30);
  tool_->PopBounce(b_, 0, false);
  Step(3);
  // Destroyed in mid-bounce: the running bounce must notice that its target is gone and take its
  // entry off the list itself, as no reset follows.
  engine::Destroy(b_);
  StepSeconds(0.6);
  EXPECT_TRUE(tool_->_ShakeLists.empty());
  tool_->PopBounce(nullptr, 0, false);  // logged, ignored
}

TEST_F(PressTest, BlockUiInputIsRestoredInRealTimeUnlessASceneChangeDropsIt) {
  LoadUi("menu");
  engine::UICamera* cam = engine::FindObjectOfType<engine::UICamera>();
  ASSERT_NE(cam, nullptr);
  // With the game clock stopped, input can come back only if the restore counts real time.
  engine::Time::SetTimeScale(0);
  tool_->BlockUiInput(0.5f);
  EXPECT_FALSE(cam->useMouse);
  EXPECT_FALSE(cam->useTouch);
  EXPECT_EQ(engine::UICamera::Raycast(Centre()), nullptr);
  StepSeconds(0.55);
  EXPECT_TRUE(cam->useMouse && cam->useTouch) << "the restore counts real time";
  ASSERT_NE(engine::UICamera::Raycast(Centre()), nullptr);
  engine::Time::SetTimeScale(1);

  // Blocked, then the loader's clean-up and a scene change within the 0.5 s.
  GameObject* keep = GameObject::Create("Overlay");
  engine::DontDestroyOnLoad(keep);
  keep->AddComponent<engine::Camera>();
  auto* kept = keep->AddComponent<engine::UICamera>();
  tool_->BlockUiInput(0.5f);
  StepSeconds(0.2);
  // At 0.2 s the restore is still 0.3 s away, and the reset cancels it.
  tool_->ResetAll();
  LoadUi("next");
  engine::UICamera* fresh = nullptr;
  // The kept overlay's camera is listed too, so the new scene's camera is found by excluding it.
  for (auto* c : engine::UICamera::All())
    if (c != kept) fresh = c;
  ASSERT_NE(fresh, nullptr);
  // Waits well past the original 0.5 s, when a surviving restore would have switched the kept
  // camera on again.
  StepSeconds(1);
  EXPECT_TRUE(fresh->useMouse && fresh->useTouch) << "the new scene's camera keeps its own settings";
  EXPECT_FALSE(kept->useTouch) << "the dropped restore never ran";
  EXPECT_NE(engine::UICamera::Raycast(Centre()), nullptr);
}

TEST_F(PressTest, GuardCollidersHoldsAViewsButtonsForAFifthOfASecondOfRealTime) {
  LoadUi("view");
  GameObject* button = GameObject::Find("Button");
  ASSERT_NE(button, nullptr);
  // Confirms that the button can be hit beforehand, so the misses below are due to the guard.
  ASSERT_NE(engine::UICamera::Raycast(Centre()), nullptr);
  engine::Time::SetTimeScale(0);  // a view that stops the game clock still opens its buttons
  tool_->GuardColliders(GameObject::Find("UI Root"));
  EXPECT_TRUE(log_->Contains("colliders.Length : 2")) << "the inactive child is not taken";
  EXPECT_EQ(engine::UICamera::Raycast(Centre()), nullptr) << "no button reacts at first";
  StepSeconds(0.08);
  EXPECT_EQ(engine::UICamera::Raycast(Centre()), nullptr);
  StepSeconds(0.05);
  EXPECT_NE(engine::UICamera::Raycast(Centre()), nullptr);
  EXPECT_TRUE(button->GetComponent<engine::Collider2D>()->Enabled());
  // This collider was not among those taken, so its enabled flag must come through unchanged
  // although its object is inactive.
  auto* hidden = button->GetTransform()->Find("Hidden")->GetGameObject()->GetComponent<engine::Collider2D>();
  EXPECT_TRUE(hidden->Enabled()) << "untouched";
}

TEST_F(PressTest, GesturesAreSwitchedOnlyWithTheFlag) {
  GameObject* g = engine::Instantiate(engine::Engine::Current().Resources().LoadTemplate("Prefabs/FingerGestures"));
  ASSERT_NE(g, nullptr);
  auto* gestures = g->GetComponent<engine::FingerGestures>();
  ASSERT_NE(gestures, nullptr);
  tool_->DisableGestures(false);
  EXPECT_TRUE(gestures->Enabled());
  tool_->DisableGestures(true);
  EXPECT_FALSE(gestures->Enabled());
  tool_->EnableGestures(false);
  EXPECT_FALSE(gestures->Enabled()) << "EnableGestures(false) changes nothing";
  tool_->EnableGestures(true);
  EXPECT_TRUE(gestures->Enabled());
}

TEST_F(PressTest, RandomExceptNeverGivesTheExcludedValue) {
  for (int i = 0; i < 200; ++i) {
    // The upper bound is exclusive: 0 to 3 can give 0, 1 or 2, and with 1 excluded 0 and 2 remain.
    // By the same rule the range 4 to 5 below holds just 4.
    int v = MgrTool::RandomExcept(0, 3, 1);
    EXPECT_TRUE(v == 0 || v == 2) << v;
  }
  EXPECT_EQ(MgrTool::RandomExcept(4, 5, 4), 4) << "no other value: logged instead of spinning";
  EXPECT_TRUE(log_->Contains("holds no value but 4"));
}

}  // namespace
}  // namespace game
