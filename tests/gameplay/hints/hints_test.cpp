// Finger hints built in code on the game clock: when the tap hint shows and plays, the slide hint's
// fingers one after another in an endless loop, the pulsing point and its cancelled show, the corner
// hint that goes once, and hiding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "gameplay/hints/FingerGuideClick.h"
#include "gameplay/hints/FingerGuideSlide.h"
#include "gameplay/hints/GuideButton.h"
#include "gameplay/hints/HintDian.h"
#include "gameplay/hints/HintFollow.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;

// Builds finger hints out of plain objects and follows them along the game clock. The hint object
// is kept inactive while its parts are attached and its fields set, and is activated last, so it
// starts with everything in place. From there the tests step time and read scales, positions,
// colours, enabled flags and the slide hint's cycle count. Hiding ends differently by type: the
// tap and slide hints destroy their object, the corner hint switches its object off, and the
// pulsing point stays active but clear.
class HintTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(App::EnsureInstance());
  }
  // The tweens start disabled, so finding one enabled later proves that the hint started it.
  static GameObject* Part(const std::string& name, GameObject* parent, bool withTweens) {
    GameObject* go = GameObject::Create(name, parent->GetTransform());
    go->AddComponent<engine::SpriteRenderer>();
    if (withTweens) {
      go->AddComponent<engine::TweenScale>()->SetEnabled(false);
      go->AddComponent<engine::TweenAlpha>()->SetEnabled(false);
    }
    return go;
  }
  FingerGuideClick* Click() {
    GameObject* go = GameObject::Create("ClickHint");
    // Inactive until all four parts are set, so the hint does not come alive with empty
    // references.
    go->SetActive(false);
    auto* hint = go->AddComponent<FingerGuideClick>();
    hint->finger = Part("Finger", go, true);
    hint->fingerPoint = Part("Point", go, true);
    hint->circular1 = Part("Ring1", go, true);
    hint->circular2 = Part("Ring2", go, true);
    go->SetActive(true);
    return hint;
  }
  // A slide hint of `n` fingers, each a hand with a press tween holding the finger picture, and a dot.
  FingerGuideSlide* Slide(int n) {
    GameObject* go = GameObject::Create("SlideHint");
    go->SetActive(false);
    auto* hint = go->AddComponent<FingerGuideSlide>();
    hint->length = 2;
    hint->depth = -0.3f;
    hint->duration = 1;
    for (int i = 0; i < n; ++i) {
      GameObject* hand = GameObject::Create("Hand" + std::to_string(i), go->GetTransform());
      GameObject* press = GameObject::Create("Press", hand->GetTransform());
      auto* tween = press->AddComponent<engine::TweenPosition>();
      // The press has to run on the game clock like the rest of the hint, so that a time scale of
      // 0 stops it too.
      tween->ignoreTimeScale = false;
      tween->SetEnabled(false);
      // A tilt for the hint to remove: the slide test expects this parent to be straight after one
      // frame.
      press->GetTransform()->SetLocalEulerAngles({0, 0, 30});
      MyFinger f;
      f.hand = hand;
      f.depthTween = tween;
      // The picture hangs under the press object and the dot under the hand. Pressing therefore
      // moves the picture alone, while sliding the hand carries both.
      f.finger = Part("Finger", press, false);
      f.fingerPoint = Part("Dot", hand, false);
      hint->myFinger.push_back(f);
    }
    go->SetActive(true);
    return hint;
  }
  // Local to the hint's root, so this is the distance the hand has slid from its start, 0 up to
  // `length`.
  static float X(const engine::Ref<GameObject>& go) { return go->GetTransform()->LocalPosition().x; }
};

TEST_F(HintTest, ATapHintIsInvisibleForASecondGrowsInAndPlaysItsPartsHalfASecondLater) {
  FingerGuideClick* hint = Click();
  engine::Transform* t = hint->GetTransform();
  // The checks fall at 0.95 s, 1.25 s and 1.6 s: still at scale 0, growing, then full size with
  // the parts playing.
  StepSeconds(0.95);
  EXPECT_EQ(t->LocalScale().x, 0) << "invisible for its first second";
  StepSeconds(0.3);
  EXPECT_GT(t->LocalScale().x, 0.05f);
  EXPECT_FALSE(hint->fingerPoint->GetComponent<engine::TweenScale>()->Enabled()) << "the parts wait";
  StepSeconds(0.35);
  EXPECT_NEAR(t->LocalScale().x, 1, 1e-4f);
  for (GameObject* part : {hint->fingerPoint.Get(), hint->circular1.Get(), hint->circular2.Get()}) {
    EXPECT_TRUE(part->GetComponent<engine::TweenScale>()->Enabled()) << part->Name();
    EXPECT_TRUE(part->GetComponent<engine::TweenAlpha>()->Enabled()) << part->Name();
  }
  EXPECT_TRUE(hint->finger->GetComponent<engine::TweenScale>()->Enabled());
  EXPECT_FALSE(hint->finger->GetComponent<engine::TweenAlpha>()->Enabled()) << "the finger only scales";

  // Hidden: every picture fades to nothing in 0.3 s and the hint is gone.
  engine::Ref<GameObject> go(hint->GetGameObject());
  engine::SpriteRenderer* ring = hint->circular1->GetComponent<engine::SpriteRenderer>();
  hint->Hide();
  // One entry for each of the four parts' pictures.
  EXPECT_EQ(hint->widgets.size(), 4u);
  StepSeconds(0.2);
  // The Ref turns false once the object is destroyed. `ring` is a plain pointer into that object,
  // so its colour may be read only while this holds.
  ASSERT_TRUE(go);
  EXPECT_LT(ring->GetColor().a, 0.6f);
  StepSeconds(0.2);
  EXPECT_FALSE(go);
}

TEST_F(HintTest, HintsStandStillWhileTheGameClockIsStopped) {
  FingerGuideClick* click = Click();
  FingerGuideSlide* slide = Slide(1);
  Step();
  engine::Time::SetTimeScale(0);
  // Frames still run here, but game time does not advance, so neither hint gets any nearer to the
  // end of its first second.
  StepSeconds(3);
  EXPECT_EQ(click->GetTransform()->LocalScale().x, 0);
  EXPECT_EQ(slide->myFinger[0].hand->GetTransform()->LocalScale().x, 0);
  EXPECT_EQ(slide->Cycles(), 0);
  engine::Time::SetTimeScale(1);
  StepSeconds(1.1);
  EXPECT_GT(click->GetTransform()->LocalScale().x, 0);
  // The count goes up when a cycle begins, not when it ends: 1.1 s is just past the hidden first
  // second.
  EXPECT_EQ(slide->Cycles(), 1);
}

TEST_F(HintTest, SlideFingersPressAndSlideOneAfterAnotherAndTheLoopStartsAgain) {
  FingerGuideSlide* hint = Slide(2);
  // References into the hint's own list: they hold while the list does not grow and the hint
  // exists, so neither is used after Hide.
  const MyFinger& a = hint->myFinger[0];
  const MyFinger& b = hint->myFinger[1];
  Step();
  EXPECT_EQ(a.finger->GetTransform()->Parent()->LocalEulerAngles().z, 0) << "the finger's parent turned straight";
  StepSeconds(1.0);  // shown
  EXPECT_EQ(hint->Cycles(), 1);
  // The hint fills in the tween from its own fields: `depth` becomes the y of the end point and
  // `duration` is passed on.
  EXPECT_EQ(a.depthTween->to, (engine::Vector3{0, -0.3f, 0}));
  EXPECT_FLOAT_EQ(a.depthTween->duration, 1);
  // 0.5 + 0.1 + 0.3 s later the first hand slides; the second 0.2 s after it.
  StepSeconds(0.85);
  // About 0.85 s into the cycle, the press is complete and the slide, due at 0.9 s, has not begun.
  EXPECT_NEAR(a.finger->GetTransform()->LocalScale().x, 0.85f, 1e-3f) << "pressed";
  EXPECT_EQ(X(a.hand), 0);
  StepSeconds(0.12);
  EXPECT_GT(X(a.hand), 0);
  // Now at about 0.97 s: the first hand left at 0.9 s and the second is due at 1.1 s.
  EXPECT_EQ(X(b.hand), 0) << "the second finger waits";
  EXPECT_TRUE(a.depthTween->Enabled());
  StepSeconds(0.2);
  EXPECT_GT(X(b.hand), 0);
  // One cycle: 0.5 + 0.1 + 0.3 + 0.2 x 2 + 1 = 2.3 s; then everything snaps back and it goes again.
  StepSeconds(0.9);
  // At about 2.07 s the first hand's one-second slide, begun at 0.9 s, is over, and the hand waits
  // at its end for the cycle to finish.
  EXPECT_NEAR(X(a.hand), 2, 0.05f) << "slid its length";
  StepSeconds(0.3);
  EXPECT_EQ(hint->Cycles(), 2);
  EXPECT_EQ(X(a.hand), 0);
  EXPECT_EQ(X(b.hand), 0);
  EXPECT_EQ(a.fingerPoint->GetTransform()->LocalScale().x, 0);
  EXPECT_EQ(a.finger->GetTransform()->LocalScale().x, 1);
  // Three more cycles of 2.3 s on top of the second one, which has just begun, make 5.
  StepSeconds(2.3 * 3);
  EXPECT_EQ(hint->Cycles(), 5) << "endless";

  engine::Ref<GameObject> go(hint->GetGameObject());
  hint->Hide();
  StepSeconds(0.4);
  EXPECT_FALSE(go);
}

TEST_F(HintTest, APulsingPointShowsAfterItsDelayAndAHideBeforeThenCancelsTheShow) {
  // hideAt is in seconds, and -1 means Hide is not called. The show is due at 2 s, so 0.5 falls
  // before it and 2.5 after.
  struct Case { const char* what; double hideAt; bool shown; } cases[] = {
      {"never hidden", -1, true},
      {"hidden before its delay", 0.5, false},
      {"hidden after it showed", 2.5, true},
  };
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("Dian");
    go->SetActive(false);
    auto* hint = go->AddComponent<HintDian>();
    GameObject* point = GameObject::Create("Point", go->GetTransform());
    GameObject* circle = GameObject::Create("Circle", go->GetTransform());
    auto* dot = point->AddComponent<engine::SpriteRenderer>();
    circle->AddComponent<engine::SpriteRenderer>();
    // Both parts start inactive, so ActiveSelf at the end tells whether the delayed show ever ran.
    point->SetActive(false);
    circle->SetActive(false);
    hint->point = point;
    hint->circle = circle;
    hint->dealy = 2;
    go->SetActive(true);
    double t = 0;
    if (c.hideAt >= 0) {
      StepSeconds(c.hideAt);
      t = c.hideAt;
      hint->Hide();
    }
    // Every case ends 4 s after activation, which leaves the last one 1.5 s to fade after its
    // Hide.
    StepSeconds(4 - t);
    EXPECT_EQ(point->ActiveSelf(), c.shown) << c.what;
    EXPECT_EQ(circle->ActiveSelf(), c.shown) << c.what;
    EXPECT_EQ(hint->pointColor.IsActive(), c.hideAt < 0) << c.what << ": pulsing";
    if (c.hideAt > 0 && c.shown) EXPECT_EQ(dot->GetColor(), (engine::Color{1, 1, 1, 0})) << "faded to clear white";
    // Removed at once, so the next case does not run beside this hint.
    engine::DestroyImmediate(go);
  }
}

TEST_F(HintTest, TheCornerHintFadesInAndGoesOnceTheBoatFirstCrossesItsTrigger) {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->GetTransform()->SetPosition({0, 0, -14});
  // The camera has to exist before the hint is activated, since the hint's position is checked
  // right after activation, with no frame in between.
  auto* cam = camera->AddComponent<engine::Camera>();
  GameObject* trigger = GameObject::Create("Trigger");
  auto* area = trigger->AddComponent<engine::BoxCollider2D>();
  area->SetIsTrigger(true);
  GameObject* go = GameObject::Create("Guide");
  go->SetActive(false);
  go->AddComponent<engine::SpriteRenderer>();
  auto* button = go->AddComponent<engine::BoxCollider2D>();
  // Starts disabled, so the check at 0.6 s shows that the hint itself switches its button on.
  button->SetEnabled(false);
  auto* guide = go->AddComponent<GuideButton>();
  guide->disappearTrigger = trigger;
  go->SetActive(true);
  // The screen's lower right corner, taken at depth 14, from the camera at z -14 to the plane z 0.
  // The hint sits 2.2 to the left of it and 2 above.
  const engine::Vector3 corner = cam->ScreenToWorldPoint({static_cast<float>(cam->PixelWidth()), 0, 14});
  EXPECT_NEAR(go->GetTransform()->Position().x, corner.x - 2.2f, 1e-3f);
  EXPECT_NEAR(go->GetTransform()->Position().y, corner.y + 2, 1e-3f);
  StepSeconds(0.6);
  EXPECT_TRUE(button->Enabled());
  EXPECT_NEAR(go->GetComponent<engine::SpriteRenderer>()->GetColor().a, 1, 1e-3f);

  GameObject* rock = GameObject::Create("Rock");
  auto* rockCollider = rock->AddComponent<engine::BoxCollider2D>();
  GameObject* boat = GameObject::Create("Boat");
  boat->SetTag("Player");
  auto* boatCollider = boat->AddComponent<engine::BoxCollider2D>();
  // The test never adds this relay, so finding it shows that the hint put it on its trigger.
  // Invoking its event directly stands in for a physics contact.
  Collider2DEvent* relay = trigger->GetComponent<Collider2DEvent>();
  ASSERT_NE(relay, nullptr);
  relay->Event_TriggerEnter2D.Invoke(trigger, rockCollider);
  EXPECT_TRUE(trigger->ActiveSelf()) << "only the boat counts";
  relay->Event_TriggerEnter2D.Invoke(trigger, boatCollider);
  EXPECT_FALSE(trigger->ActiveSelf());
  // A repeated crossing, reported after the trigger has gone inactive, must not disturb the fade
  // that is under way.
  relay->Event_TriggerEnter2D.Invoke(trigger, boatCollider);
  StepSeconds(0.3);
  EXPECT_TRUE(go->ActiveSelf());
  EXPECT_LT(go->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.9f) << "fading out";
  StepSeconds(0.3);
  EXPECT_FALSE(go->ActiveSelf()) << "gone half a second after the crossing";
}

// The hint's finger stays on a target that moves and turns: the centre of the button's collider
// inside a rocking boat, from the frame it shows; a missing child is said once and leaves it alone.
TEST_F(HintTest, AFollowingHintKeepsItsTipOnAMovingButton) {
  GameObject* boat = GameObject::Create("Boat");
  GameObject* button = GameObject::Create("Sail", boat->GetTransform());
  // Off the boat's origin, so rocking swings the button along an arc and following the boat alone
  // would miss it.
  button->GetTransform()->SetLocalPosition({-0.2f, 1.3f, 0});
  button->AddComponent<engine::BoxCollider2D>()->SetSize({1.3f, 1.3f});
  GameObject* hint = GameObject::Create("FingerClick");
  hint->GetTransform()->SetPosition({0, 0, -0.5f});
  hint->SetActive(false);
  auto* follow = hint->AddComponent<HintFollow>();
  follow->target = boat->GetTransform();
  follow->targetPath = "Sail";
  follow->tip = {0, 0.9f, 0};
  hint->SetActive(true);
  // The world centre of the collider, read afresh at each call, since the button moves between
  // frames.
  auto centre = [&] { return button->GetComponent<engine::BoxCollider2D>()->Bounds().Center(); };
  EXPECT_NEAR(follow->TipPoint().x, centre().x, 1e-4f) << "on its target from the first frame";
  EXPECT_NEAR(follow->TipPoint().y, centre().y, 1e-4f);
  // Two seconds of motion: the boat drifts about 6 units, bobs by 0.2 and rocks by up to 8
  // degrees. The tip is compared after each Step, so a hint lagging one frame behind would fail.
  for (int frame = 0; frame < 120; ++frame) {
    const float t = static_cast<float>(frame) / 60;
    boat->GetTransform()->SetPosition({3 * t, 7 + 0.2f * std::sin(6 * t), 0});
    boat->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 8 * std::sin(4 * t)));
    Step();
    ASSERT_NEAR(follow->TipPoint().x, centre().x, 1e-3f) << "frame " << frame;
    ASSERT_NEAR(follow->TipPoint().y, centre().y, 1e-3f) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(hint->GetTransform()->Position().z, -0.5f) << "it stays in front";

  engine::Log::SetEnabled(true);  // the root object's release model switches it off
  // The boat has no child of this name. Three frames then have to give one warning and leave the
  // hint where it was.
  follow->targetPath = "Oar";
  const engine::Vector3 before = hint->GetTransform()->Position();
  Step(3);
  EXPECT_EQ(hint->GetTransform()->Position(), before);
  EXPECT_EQ(log_->Count(engine::LogType::Warning), 1u);
}

}  // namespace
}  // namespace game
