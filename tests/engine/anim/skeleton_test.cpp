/*
 * Plays keyframed bone animations from a JSON skeleton and checks pose, queue, events, skins and
 * drawn pixels. The fixture parses one small document, gives it to a SkeletonAnimation and keeps
 * that component's AnimationState. Tests start entries through the component, step frames at 60 to
 * the second, and read the result from the skeleton's bones and slots or from the state's current
 * entry. Two tests leave the figure alone and check loading: one with broken documents, one with a
 * resource.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/io/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

// A root, an arm that the animations turn, and one white box on the arm.
const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 2, "length": 1}],
  "slots": [{"name": "body", "bone": "root", "attachment": "box"},
            {"name": "hand", "bone": "arm", "attachment": "dot"}],
  "skins": {
    "default": {"body": {"box": {"shape": "box", "size": [4, 4], "color": "#FFFFFF"}},
                "hand": {"dot": {"shape": "circle", "size": [0.5, 0.5], "color": "#FF0000"}}},
    "grey": {"body": {"box": {"shape": "box", "size": [4, 4], "color": "#808080"}}}
  },
  "events": {"tick": {"int": 7}},
  "animations": {
    "turn": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
             "events": [{"time": 0.5, "name": "tick"}]},
    "short": {"bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 1, "y": 0}]}}},
    "hold": {"bones": {"arm": {"rotate": [{"time": 0, "angle": -90}, {"time": 2, "angle": -90}]}}},
    "hide": {"slots": {"hand": {"attachment": [{"time": 0, "name": null}]}}, "duration": 0.25}
  }
})";

class SkeletonTest : public EngineTest {
 protected:
  void Configure(EngineOptions& o) override {
    o.settings["render-target"] = "offscreen";
    // The pixel test reads near the centre of this size, at (160, 90), so the two must change
    // together.
    o.screenWidth = 320;
    o.screenHeight = 180;
  }
  void SetUp() override {
    EngineTest::SetUp();
    std::string err;
    data_ = SkeletonData::Parse(kSkeleton, "test", &err);
    ASSERT_TRUE(data_) << err;
    GameObject* go = GameObject::Create("figure");
    anim_ = go->AddComponent<SkeletonAnimation>();
    anim_->SetSkeletonDataAsset(data_);
    state_ = anim_->GetAnimationState();
    ASSERT_NE(state_, nullptr);
  }
  // Looks the bone up again on each call, so it follows whatever skeleton the component holds now.
  float ArmRotation() { return anim_->GetSkeleton()->FindBone("arm")->rotation; }

  // Hides the base fixture's member of the same name, which other tests use for its directory
  // path.
  std::shared_ptr<SkeletonData> data_;
  SkeletonAnimation* anim_ = nullptr;
  AnimationState* state_ = nullptr;
};

TEST_F(SkeletonTest, DurationByNameAndUnknownNamesAreLogged) {
  // Without an explicit duration the length is the time of the last key, 1 s for "turn" and 0.5 s
  // for "short". An unknown name gives 0 rather than a failure.
  EXPECT_FLOAT_EQ(anim_->AnimationDuration("turn"), 1);
  EXPECT_FLOAT_EQ(anim_->AnimationDuration("short"), 0.5f);
  EXPECT_FLOAT_EQ(anim_->AnimationDuration("hide"), 0.25f) << "an explicit duration";
  EXPECT_FLOAT_EQ(anim_->AnimationDuration("nope"), 0);
  EXPECT_EQ(anim_->SetAnimation(0, "nope", true), nullptr);
  EXPECT_TRUE(log_->Contains("Animation not found: nope"));
}

TEST_F(SkeletonTest, PoseFollowsKeysAndBoneWorldPosition) {
  anim_->GetTransform()->SetPosition({3, 1, 0});
  anim_->SetAnimation(0, "turn", false);
  Step(30);
  EXPECT_NEAR(ArmRotation(), 45, 0.01f);
  Vector3 arm = anim_->BoneWorldPosition("arm");
  // The object at (3, 1) plus the arm's offset of 2 upwards gives (3, 3); turning the arm does not
  // move its own origin.
  EXPECT_NEAR(arm.x, 3, 1e-4f);
  EXPECT_NEAR(arm.y, 3, 1e-4f);
  Step(60);
  EXPECT_NEAR(ArmRotation(), 90, 0.01f) << "a finished animation holds its last pose";
  EXPECT_TRUE(state_->GetCurrent(0)->IsComplete());
  anim_->BoneWorldPosition("nose");
  EXPECT_TRUE(log_->Contains("no bone 'nose'"));
}

TEST_F(SkeletonTest, SetAnimationReplacesTheEntryAndClearsTheQueue) {
  anim_->SetAnimation(0, "turn", true);
  anim_->AddAnimation(0, "short", false, 0);
  anim_->AddAnimation(0, "hold", true, 0);
  EXPECT_EQ(state_->QueuedCount(0), 2);
  std::vector<std::string> ended;
  // Subscribed after the queue is filled, and only "turn" is reported: queued entries that never
  // began raise no end.
  state_->ended.Add([&](TrackEntry* e) { ended.push_back(e->AnimationName()); });
  auto e = anim_->SetAnimation(0, "hold", false);
  EXPECT_EQ(state_->QueuedCount(0), 0);
  EXPECT_EQ(state_->GetCurrent(0), e);
  EXPECT_EQ(ended, std::vector<std::string>{"turn"});
  // Over 3 s, longer than "hold" itself, so a queued entry that survived would have taken over by
  // now.
  Step(200);
  EXPECT_EQ(state_->GetCurrent(0)->AnimationName(), "hold");
}

TEST_F(SkeletonTest, AddWaitsForTheEndOfTheCurrentLoopPlusItsDelay) {
  anim_->SetAnimation(0, "turn", true);  // loops every second
  Step(18);                              // 0.3 s into the first loop
  // The delay counts from the end of the running loop, not from this call: 1.0 + 0.5 = 1.5 s.
  anim_->AddAnimation(0, "short", false, 0.5f);
  anim_->AddAnimation(0, "hold", true, 0);  // after short's own length
  Step(65);  // 1.383 s
  EXPECT_EQ(state_->GetCurrent(0)->AnimationName(), "turn") << "waits past the loop end for the delay";
  Step(10);  // 1.55 s: short began at 1.5
  auto cur = state_->GetCurrent(0);
  ASSERT_EQ(cur->AnimationName(), "short");
  EXPECT_NEAR(cur->TrackTime(), 0.05f, 0.02f);
  // Now at 123 frames, 2.05 s; "short" ran from 1.5 to 2.0 s, so the entry behind it has begun.
  Step(30);  // short is 0.5 s long
  EXPECT_EQ(state_->GetCurrent(0)->AnimationName(), "hold");
}

TEST_F(SkeletonTest, AddOnAnEmptyTrackStartsAfterItsDelay) {
  anim_->AddAnimation(1, "hold", true, 0.5f);
  // With nothing on the track the delay counts from the call: 20 frames are 0.33 s, 40 are 0.67 s,
  // on either side of 0.5.
  Step(20);
  EXPECT_NEAR(ArmRotation(), 0, 1e-4f) << "not yet started";
  Step(20);
  EXPECT_NEAR(ArmRotation(), -90, 1e-4f);
}

TEST_F(SkeletonTest, TimeScaleZeroFreezesPoseTimeAndQueue) {
  anim_->SetAnimation(0, "turn", true);
  anim_->AddAnimation(0, "hold", true, 0);
  Step(30);
  float rot = ArmRotation();
  float t = state_->GetCurrent(0)->TrackTime();
  anim_->SetTimeScale(0);
  // Two seconds, enough for the queued entry to take over if the track or its queue still ran.
  Step(120);
  EXPECT_FLOAT_EQ(ArmRotation(), rot);
  EXPECT_FLOAT_EQ(state_->GetCurrent(0)->TrackTime(), t);
  EXPECT_EQ(state_->GetCurrent(0)->AnimationName(), "turn");
  anim_->SetTimeScale(1);
  // 30 frames before the freeze and 31 after make 61, one past the end of the one-second loop to
  // allow for rounding.
  Step(31);
  EXPECT_EQ(state_->GetCurrent(0)->AnimationName(), "hold");
}

TEST_F(SkeletonTest, TrackTimeWriteShowsInTheSameFrame) {
  auto e = anim_->SetAnimation(0, "turn", false);
  Step(5);
  e->SetTrackTime(0.25f);
  // The first frame after the write shows the written time itself, 0.25 * 90 = 22.5 degrees,
  // without adding its own 1/60 s.
  Step();
  EXPECT_FLOAT_EQ(e->TrackTime(), 0.25f);
  EXPECT_NEAR(ArmRotation(), 22.5f, 0.01f);
  Step();
  EXPECT_NEAR(e->TrackTime(), 0.25f + 1.0f / 60, 1e-4f) << "and runs on from there";
}

TEST_F(SkeletonTest, CompletionOncePerLoopAndOnceWithoutLoop) {
  int loops = 0, once = 0, ticks = 0, tickValue = 0;
  auto e = anim_->SetAnimation(0, "turn", true);
  e->onComplete = [&](TrackEntry*) { ++loops; };
  state_->eventFired.Add([&](TrackEntry*, const SkeletonEvent* ev) {
    ++ticks;
    tickValue = ev->intValue;
  });
  // Loops end at 1, 2 and 3 s, while the tick at half a second into each pass comes at 0.5, 1.5,
  // 2.5 and 3.5 s. Hence three completions but four ticks. The value 7 comes from the document's
  // "events" table, as the key gives none.
  Step(60 * 3 + 30);  // 3.5 s
  EXPECT_EQ(loops, 3);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(tickValue, 7);
  auto s = anim_->SetAnimation(0, "short", false);
  s->onComplete = [&](TrackEntry*) { ++once; };
  Step(120);
  EXPECT_EQ(once, 1);
}

TEST_F(SkeletonTest, HandlersMaySetAnimations) {
  auto e = anim_->SetAnimation(0, "short", false);
  // Replaces the track's entry from inside that entry's own callback, so the state's update must
  // cope with its current entry changing under it.
  e->onComplete = [&](TrackEntry*) { anim_->SetAnimation(0, "hold", true); };
  Step(40);
  EXPECT_EQ(state_->GetCurrent(0)->AnimationName(), "hold");
}

TEST_F(SkeletonTest, MixCrossFadesBetweenEntries) {
  anim_->SetAnimation(0, "hold", true);
  Step(2);
  // Set only after "hold" has started, so the fade applies to the change to "turn".
  state_->SetDefaultMix(0.5f);
  anim_->SetAnimation(0, "turn", true);  // turn starts at 0 degrees, hold is at -90
  Step(15);                              // a quarter second: half mixed
  // Halfway through the fade "turn" has itself reached 22.5 degrees, so an even mix gives (-90 +
  // 22.5) / 2 = -33.75, inside the bounds.
  float r = ArmRotation();
  EXPECT_LT(r, -30);
  EXPECT_GT(r, -60);
  Step(30);
  EXPECT_NEAR(ArmRotation(), 90 * 45 / 60.0f, 0.1f) << "fully the new animation after the mix";
}

TEST_F(SkeletonTest, AttachmentKeysAndSkins) {
  Step();
  EXPECT_NE(anim_->GetSkeleton()->FindSlot("hand")->attachment, nullptr);
  anim_->SetAnimation(0, "hide", false);
  // One frame is enough because the key with the null name lies at time 0 and empties the slot.
  Step();
  EXPECT_EQ(anim_->GetSkeleton()->FindSlot("hand")->attachment, nullptr);
  EXPECT_TRUE(anim_->GetSkeleton()->SetSkin("grey"));
  EXPECT_FALSE(anim_->GetSkeleton()->SetSkin("gold"));
  anim_->SetInitialSkinName("grey");
  anim_->Initialize(true);
  EXPECT_EQ(anim_->GetSkeleton()->SkinName(), "grey");
}

TEST_F(SkeletonTest, TintReachesThePixels) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->GetTransform()->SetPosition({0, 0, -14});
  cam->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
  auto* rm = E().Render();
  auto pixel = [&] {
    Image img;
    EXPECT_TRUE(rm->ReadFrame(img));
    // Ten pixels off the centre of the screen. The figure stands at the origin, and the hand sits
    // 2 units up, at the box's edge.
    return RenderModule::PixelAt(img, 160, 90 - 10);  // on the box, off the hand
  };
  Step();
  EXPECT_GT(pixel().g, 0.95f);
  anim_->SetColor({1, 0, 0, 1});
  Step();
  Color c = pixel();
  EXPECT_GT(c.r, 0.95f);
  EXPECT_LT(c.g, 0.05f);
  // Replaces the red tint instead of multiplying with it, otherwise green would stay 0. White at
  // half alpha over black gives 0.5.
  anim_->GetSkeleton()->SetColor({1, 1, 1, 0.5f});  // half transparent over black
  Step();
  EXPECT_NEAR(pixel().g, 0.5f, 0.03f);
}

TEST_F(SkeletonTest, BrokenDocumentsFailWithTheirReason) {
  struct Case { const char* json; const char* reason; };
  // One defect per document. The second shows that bones must be listed parents first; the last
  // matches only the start of the list of shapes.
  const Case cases[] = {
      {R"({"bones": []})", "at least the root bone"},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "parent 'c' must be listed before it"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "unknown bone 'x'"},
      {R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"spin": []}}}}})", "unknown timeline 'spin'"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": {"default": {"s": {"x": {"shape": "star"}}}}})",
       "must be box, roundedBox"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_EQ(SkeletonData::Parse(c.json, "bad", &err), nullptr);
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
}

TEST_F(SkeletonTest, DemoFigureLoadsFromResources) {
  auto d = Engine::Current().Resources().Load<SkeletonData>("Animations/waver");
  ASSERT_TRUE(d);
  // Checks only that the animation exists and has a length, so the figure's keys can change
  // freely.
  EXPECT_NE(d->FindAnimation("wave"), nullptr);
  EXPECT_GT(d->AnimationDuration("wave"), 0);
}

}  // namespace
}  // namespace engine::test
