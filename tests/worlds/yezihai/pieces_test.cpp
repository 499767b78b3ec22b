// The water-ship pieces: the colour switch shows the colour it names (and the last one asked when
// touched again mid-fade), and the scrubbed parts follow their body's angle or, without their
// animation, do nothing.
#include <gtest/gtest.h>

#include <string>

#include "YeZiHaiFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "worlds/yezihai/ShuiChuanChangeColor.h"
#include "worlds/yezihai/ShuiChuanScrubber.h"

namespace game::test {
namespace {

using engine::Color;
using engine::GameObject;

// Checks two kinds of water-ship pieces on hand-built objects inside the boat's rig. For the
// colour switch, the set-up starts with green in front, the tests call ChangeBlue or ChangeGreen
// as a touch would, let the fade run, and ExpectShown compares the whole visible result with one
// colour. The scrubber tests further down check that a part lacking its animation stays inert, and
// that a body's angle maps to the right time in the animation.
class ColourSwitch : public YeZiHaiTest {
 protected:
  void SetUp() override {
    YeZiHaiTest::SetUp();
    sw_ = Obj("ChangeColor")->AddComponent<ShuiChuanChangeColor>();
    GameObject* blueSwitch = Obj("ChangeBlue");
    GameObject* greenSwitch = Obj("ChangeGreen");
    sw_->changeBlue = blueSwitch;
    sw_->changeGreen = greenSwitch;
    sw_->box_blue = blueSwitch->AddComponent<engine::BoxCollider2D>();
    sw_->box_green = greenSwitch->AddComponent<engine::BoxCollider2D>();
    greenSwitch->SetActive(false);  // green is shown: only the blue switch is there to touch
    bgBlue_ = Obj("bg blue")->AddComponent<engine::SpriteRenderer>();
    bgGreen_ = Obj("bg green")->AddComponent<engine::SpriteRenderer>();
    // Only the order within a pair matters: 46 over 45 and 56 over 55 put green in front.
    bgBlue_->SetSortingOrder(45);
    bgGreen_->SetSortingOrder(46);
    ovBlue_ = Obj("overlay blue")->AddComponent<engine::MeshRenderer>();
    ovGreen_ = Obj("overlay green")->AddComponent<engine::MeshRenderer>();
    ovBlue_->SetSortingOrder(55);
    ovGreen_->SetSortingOrder(56);
    // Each overlay has a material of its own, because ExpectShown reads their alphas separately
    // and a shared one would tie the two together.
    ovBlue_->SetSharedMaterial(std::make_shared<engine::Material>());
    ovGreen_->SetSharedMaterial(std::make_shared<engine::Material>());
    water_ = Obj("water")->AddComponent<engine::MeshRenderer>();
    water_->SetSharedMaterial(std::make_shared<engine::Material>());
    sw_->waterbg_blue = bgBlue_;
    sw_->waterbg_green = bgGreen_;
    sw_->water_materiaBlue = ovBlue_;
    sw_->water_materiaGreen = ovGreen_;
    sw_->water = water_;
    // The two tints differ by at least 0.1 in red, green and blue, far above the 1e-3 tolerance,
    // so one cannot pass for the other.
    sw_->colorBlue = {0.1f, 0.4f, 0.9f, 1};
    sw_->colorGreen = {0.2f, 0.8f, 0.4f, 1};
    // The first frame runs only once every field is wired.
    Step();
  }
  // What the player sees: which layers are in front, whether they are opaque, the water's tint.
  void ExpectShown(bool blue) {
    engine::SpriteRenderer* front = blue ? bgBlue_ : bgGreen_;
    engine::SpriteRenderer* back = blue ? bgGreen_ : bgBlue_;
    engine::Renderer* ovFront = blue ? static_cast<engine::Renderer*>(ovBlue_) : ovGreen_;
    engine::Renderer* ovBack = blue ? static_cast<engine::Renderer*>(ovGreen_) : ovBlue_;
    EXPECT_GT(front->SortingOrder(), back->SortingOrder());
    EXPECT_FLOAT_EQ(front->GetColor().a, 1);
    // The hidden layer must be opaque too: a fade cut off midway would leave it partly transparent
    // and show when it next comes to the front.
    EXPECT_FLOAT_EQ(back->GetColor().a, 1);
    EXPECT_GT(ovFront->SortingOrder(), ovBack->SortingOrder());
    EXPECT_FLOAT_EQ(ovFront->SharedMaterial()->GetColor().a, 1);
    EXPECT_FLOAT_EQ(ovBack->SharedMaterial()->GetColor().a, 1);
    const Color want = blue ? sw_->colorBlue : sw_->colorGreen;
    const Color tint = water_->SharedMaterial()->GetColor();
    EXPECT_NEAR(tint.r, want.r, 1e-3);
    EXPECT_NEAR(tint.g, want.g, 1e-3);
    EXPECT_NEAR(tint.b, want.b, 1e-3);
    EXPECT_EQ(sw_->changeBlue.Get()->ActiveSelf(), !blue) << "the switch to the other colour is there";
    EXPECT_EQ(sw_->changeGreen.Get()->ActiveSelf(), blue);
  }
  ShuiChuanChangeColor* sw_ = nullptr;
  engine::SpriteRenderer* bgBlue_ = nullptr;
  engine::SpriteRenderer* bgGreen_ = nullptr;
  engine::MeshRenderer* ovBlue_ = nullptr;
  engine::MeshRenderer* ovGreen_ = nullptr;
  engine::MeshRenderer* water_ = nullptr;
};

TEST_F(ColourSwitch, EachSwitchShowsTheColourItNames) {
  sw_->ChangeBlue();
  StepGame(1.1);
  ExpectShown(true);
  // Starts from the blue state just checked, so the way back is tested with the layers already
  // swapped.
  sw_->ChangeGreen();
  StepGame(1.1);
  ExpectShown(false);
}

struct Repeat {
  const char* name;
  // Decides whether the second touch falls into the running fade or after it.
  double gap;  // seconds between the two touches
  bool secondBlue;
  bool shownBlue;  // what stands at the end
};

class ColourSwitchAgain : public ColourSwitch, public ::testing::WithParamInterface<Repeat> {};

TEST_P(ColourSwitchAgain, EndsInTheLastStateAsked) {
  sw_->ChangeBlue();
  StepGame(GetParam().gap);
  if (GetParam().secondBlue) sw_->ChangeBlue();
  else sw_->ChangeGreen();
  // Twice the 1.1 s a single change is given above, which leaves room for two changes in a row.
  StepGame(2.2);
  ExpectShown(GetParam().shownBlue);
}

// Blue is always asked first. A different second colour must win, mid-fade at 0.5 s or at 1.0 s,
// and a repeated blue must stay blue, during the fade or at 1.5 s. The lambda makes each name the
// test's suffix, so names may hold only characters gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Touches, ColourSwitchAgain,
                         ::testing::Values(Repeat{"BackMidFade", 0.5, false, false},
                                           Repeat{"BackRightAtTheFadesEnd", 1.0, false, false},
                                           Repeat{"SameColourMidFade", 0.5, true, true},
                                           Repeat{"SameColourAfterwards", 1.5, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- scrubbers

class Scrubber : public YeZiHaiTest {};

TEST_F(Scrubber, WithoutItsAnimationDoesNothing) {
  GameObject* go = Obj("Chain");
  auto* anim = go->AddComponent<engine::SkeletonAnimation>();  // no skeleton data at all
  auto* body = Obj("Hinge")->AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);
  auto* s = go->AddComponent<ShuiChuanLeave2_LianTiao>();
  s->skeletonAnimation = anim;
  s->rigidbody2 = body;
  // Turns the body well away from zero, so a scrubber that did work would have an angle to follow.
  body->GetTransform()->SetLocalEulerAngles({0, 0, 80});
  StepGame(0.2);
  EXPECT_FALSE(s->Ready());
  EXPECT_FLOAT_EQ(s->timeAll, 0) << "no negative span";
  // With no skeleton data there may be no animation state at all; either that or an empty track 0
  // counts as nothing playing.
  EXPECT_EQ(anim->GetAnimationState() ? anim->GetAnimationState()->GetCurrent(0) : nullptr, nullptr);
}

TEST_F(Scrubber, WithoutAnySkeletonAnimationDoesNothing) {
  // Here the skeletonAnimation field is never filled in, and the frames must still run through.
  auto* s = Obj("Gear")->AddComponent<ShuiChuanLeave3_ChiLun>();
  StepGame(0.2);
  EXPECT_FALSE(s->Ready());
}

struct Angle {
  float degrees;
  // Written as degrees over 150, the angle that spans the whole animation: 75 gives 0.5.
  float share;  // of the usable span, 0..1
};

class ScrubberAngles : public YeZiHaiTest, public ::testing::WithParamInterface<Angle> {};

TEST_P(ScrubberAngles, MapTheBodyAngleOntoTheAnimation) {
  auto* s = Obj("Conveyor")->AddComponent<ShuiChuanLeave3_ChuanSongDai>();
  // Set by hand, since the mapping needs only the length and no skeleton.
  s->timeAll = 2.02f;
  // The usable span starts at 0.01 and is 2.0 long, which leaves 0.01 free at each end of 2.02.
  // For 75 degrees that is 0.01 + 2.0 * 0.5 = 1.01.
  const float want = 0.01f + (2.0f - 0.0f) * GetParam().share;
  EXPECT_NEAR(s->TrackTimeFor(GetParam().degrees), want, 1e-3);
}

// Angles are wrapped into one turn before being held between 0.02 and 149.98. So 435 becomes 75,
// while -10 becomes 350 and ends at the top of the range, not the bottom, just like 200.
INSTANTIATE_TEST_SUITE_P(Angles, ScrubberAngles,
                         ::testing::Values(Angle{0, 0.02f / 150}, Angle{75, 0.5f}, Angle{149.98f, 149.98f / 150},
                                           Angle{200, 149.98f / 150}, Angle{-10, 149.98f / 150},
                                           Angle{435, 0.5f}));

}  // namespace
}  // namespace game::test
