/*
 * Runs an Animator over stepped frames and checks what its curves and events leave on a small
 * object tree. The fixture parses one controller document and puts it on a root whose children
 * carry the names the curves use as paths. Each playing test picks a state, steps frames at 60 to
 * the second, then reads the transform, colour, active flag and the receiver's counts. The last
 * test only parses documents and looks at the error text.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace engine::test {

// Receives animation events by method name.
class ShakeReceiver : public Behaviour {
  ENGINE_COMPONENT(ShakeReceiver, Behaviour)
 public:
  // The animator finds these methods by the "function" strings of the document, so a name changed
  // here must change there too.
  static void Reflect(TypeBuilder<ShakeReceiver>& t) { t.Method("Shake", &ShakeReceiver::Shake).Method("Ping", &ShakeReceiver::Ping); }
  void Shake(float strength) { shakes.push_back(strength); }
  void Ping() { ++pings; }
  std::vector<float> shakes;
  int pings = 0;
};
ENGINE_REGISTER_COMPONENT(ShakeReceiver)

namespace {

// A key holds time and value, here often followed by two slopes. Slopes equal to the rise per
// second give a straight line, so rotation.z from 0 to 90 over one second reads 45 at 0.5 s.
const char* kStates = R"({
  "defaultState": "Idle",
  "states": {
    "Idle": {"loop": true, "curves": [{"property": "scale.x", "keys": [[0, 1], [1, 1]]}]},
    "Rotetion": {"curves": [{"property": "rotation.z", "keys": [[0, 0, 90, 90], [1, 90, 90, 90]]},
                           {"path": "Icon", "property": "color.a", "keys": [[0, 1, -1, -1], [1, 0, -1, -1]]},
                           {"path": "Glow", "property": "active", "keys": [[0, 0], [0.5, 1]]}],
                 "events": [{"time": 0.5, "function": "Shake", "arg": 3}, {"time": 1, "function": "Ping"}]},
    "Spin": {"loop": true, "curves": [{"property": "rotation.z", "keys": [[0, 0, 360, 360], [1, 360, 360, 360]]}],
             "events": [{"time": 0.25, "function": "Ping"}]}
  }
})";

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    controller_ = std::make_shared<AnimatorController>();
    ASSERT_EQ(controller_->Read(Json::parse(kStates)), "");
    root_ = GameObject::Create("icon root");
    // The child names must equal the "path" values of the curves, or those curves have nothing to
    // drive.
    icon_ = GameObject::Create("Icon", root_->GetTransform())->AddComponent<SpriteRenderer>();
    glow_ = GameObject::Create("Glow", root_->GetTransform());
    receiver_ = root_->AddComponent<ShakeReceiver>();
    animator_ = root_->AddComponent<Animator>();
    animator_->SetController(controller_);
  }
  std::shared_ptr<AnimatorController> controller_;
  GameObject* root_ = nullptr;
  SpriteRenderer* icon_ = nullptr;
  GameObject* glow_ = nullptr;
  ShakeReceiver* receiver_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, PlaysTheDefaultStateAndNamedStates) {
  // The default state is entered on the first frame, not when the controller is set.
  EXPECT_EQ(animator_->CurrentStateName(), "");
  Step();
  EXPECT_EQ(animator_->CurrentStateName(), "Idle");
  animator_->Play("Rotetion");
  EXPECT_FALSE(glow_->ActiveSelf()) << "the first key applies at once";
  Step(30);
  EXPECT_NEAR(root_->GetTransform()->LocalEulerAngles().z, 45, 0.1f);
  EXPECT_NEAR(icon_->GetColor().a, 0.5f, 0.01f);
  EXPECT_TRUE(glow_->ActiveSelf());
  EXPECT_EQ(receiver_->shakes, std::vector<float>{3.0f}) << "the int argument reaches a float method";
  // 70 frames in all pass the one-second end; without a loop the time stays at 1 and the event on
  // the last key fires once.
  Step(40);
  EXPECT_NEAR(root_->GetTransform()->LocalEulerAngles().z, 90, 0.1f);
  EXPECT_EQ(receiver_->pings, 1);
  EXPECT_FLOAT_EQ(animator_->NormalizedTime(), 1);
  animator_->Play("Missing");
  EXPECT_TRUE(log_->Contains("state 'Missing' could not be found"));
  EXPECT_EQ(animator_->CurrentStateName(), "Rotetion");
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsEveryPass) {
  animator_->Play("Spin");
  // Three passes put the event at 0.25, 1.25 and 2.25 s; stopping at 3.0 s keeps well clear of the
  // next one at 3.25.
  Step(60 * 3);
  EXPECT_EQ(receiver_->pings, 3);
}

TEST_F(AnimatorTest, GameOrRealTimeAndTheEnabledFlag) {
  animator_->Play("Rotetion");
  Time::SetTimeScale(0);
  Step(30);
  EXPECT_NEAR(root_->GetTransform()->LocalEulerAngles().z, 0, 0.1f) << "game time stands";
  animator_->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  Step(30);
  EXPECT_NEAR(root_->GetTransform()->LocalEulerAngles().z, 45, 0.1f);
  Time::SetTimeScale(1);
  animator_->SetEnabled(false);
  Step(30);
  EXPECT_NEAR(root_->GetTransform()->LocalEulerAngles().z, 45, 0.1f) << "a disabled animator holds";
}

TEST_F(AnimatorTest, EventWithoutReceiverIsLogged) {
  // Removed at once, so no receiver is left when the event comes due at frame 30.
  DestroyImmediate(receiver_);
  animator_->Play("Rotetion");
  Step(35);
  EXPECT_TRUE(log_->Contains("AnimationEvent 'Shake' has no receiver"));
}

TEST_F(AnimatorTest, BadControllerDocumentsSayWhy) {
  struct Case { const char* json; const char* reason; };
  const Case cases[] = {
      {R"({"states": {"A": {"curves": [{"property": "wobble", "keys": [[0, 1]]}]}}})", "unknown property 'wobble'"},
      {R"({"states": {"A": {"curves": [{"property": "scale.x"}]}}})", "needs \"keys\""},
      {R"({"defaultState": "B", "states": {"A": {}}})", "default state 'B' is not listed"},
      {R"({"states": {"A": {"events": [{"time": 1}]}}})", "needs a \"function\""},
  };
  for (const Case& c : cases) {
    AnimatorController ac;
    // An empty string means success, so a document that parses by mistake fails the search below.
    std::string err = ac.Read(Json::parse(c.json));
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace engine::test
