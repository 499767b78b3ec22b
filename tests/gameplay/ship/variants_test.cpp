/*
 * Loads the world boats from their real templates and checks what each adds to the common driving
 * rules: animated parts, captain, sounds, hits and effects. A state change runs the boat's hook,
 * which switches the engine and, depending on the boat, the captain and the sounds; the parts then
 * speed up or slow down over the following frames. Much of this is delayed, so the tests wait a
 * little longer than each delay before they look. Expected values differ between boats, and
 * several tests set two of them side by side to show it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/ChuanSongMenScript.h"
#include "gameplay/ship/DaPaoShipScript.h"
#include "gameplay/ship/DianCiPaoShipScript.h"
#include "gameplay/ship/JiGuangShipScript.h"
#include "gameplay/ship/JiXieChuanScript.h"
#include "gameplay/ship/PenHuoShipScript.h"
#include "gameplay/ship/ShuiChuanShip.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using CarState = Ship::CarState;
using CS = CaptainScript::CaptainState;
using engine::GameObject;

// Fixture that starts the App, whose audio manager the sound checks read, and creates boats from
// templates.
class VariantTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Needed before a boat is made, since Playing asks the App for its audio manager.
    ASSERT_TRUE(App::EnsureInstance());
    engine::Log::SetEnabled(true);  // the release build model switches it off
  }
  // A world boat from its template, held in the air (no water here).
  template <class T>
  T* Boat(const std::string& templ) {
    // A missing template is reported with EXPECT and a null return, because ASSERT cannot be used
    // in a function that returns a value. Callers check the result before using the boat.
    GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate(templ);
    EXPECT_NE(tpl, nullptr) << templ;
    if (!tpl) return nullptr;
    GameObject* go = engine::Instantiate(tpl);
    // T may be a base class: the template test asks for VariantShip and gets whichever boat the
    // template holds.
    T* ship = go->GetComponent<T>();
    EXPECT_NE(ship, nullptr) << templ;
    if (ship && ship->ShipBody) ship->ShipBody->SetGravityScale(0);
    // The boat's first frame runs here, so tests receive a boat that has started.
    Step();
    return ship;
  }
  static bool Playing(const std::string& clip) { return App::GetMgrAudio()->IsPlaying(clip); }
};

TEST_F(VariantTest, EveryWorldBoatTemplateIsComplete) {
  struct Case {
    const char* templ;
    const char* type;
  } cases[] = {{"Prefabs/Ship_JiXieChuan", "JiXieChuanScript"}, {"Prefabs/Ship_DaPao", "DaPaoShipScript"},
               {"Prefabs/Ship_ShuiChuan", "ShuiChuanShip"},       {"Prefabs/Ship_PenHuo", "PenHuoShipScript"},
               {"Prefabs/Ship_DianCiPao", "DianCiPaoShipScript"}, {"Prefabs/Ship_JiGuang", "JiGuangShipScript"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.templ);
    // Fetched by the common base so that one loop fits all six boats; the type name then shows
    // that the right class is attached.
    auto* ship = Boat<VariantShip>(c.templ);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->GetType().name, c.type);
    EXPECT_TRUE(ship->GetGameObject()->CompareTag("Ship"));
    EXPECT_TRUE(ship->ShipBody);
    ASSERT_TRUE(ship->captainScript);
    EXPECT_TRUE(ship->captainScript->skeletonAnimation_Captain);
    EXPECT_TRUE(ship->captainScript->steeringWheel);
    EXPECT_TRUE(ship->LeftWava);
    EXPECT_TRUE(ship->RightWava);
    EXPECT_TRUE(ship->PaoPao);
    // Every part it drives has a skeleton with its drive animation.
    ship->noAudio = true;
    // Driving is what starts the parts, so the skeletons are checked for an animation state after
    // this change.
    ship->SetCarState(CarState::MoveRight);
    for (auto* s : ship->GetGameObject()->GetComponentsInChildren<engine::SkeletonAnimation>())
      EXPECT_NE(s->GetAnimationState(), nullptr) << s->Name();
    engine::DestroyImmediate(ship->GetGameObject());
  }
}

TEST_F(VariantTest, PartsRampToFullSpeedInASecondAndClampedOnesKeepAFifth) {
  auto* ship = Boat<DianCiPaoShipScript>("Prefabs/Ship_DianCiPao");
  ASSERT_NE(ship, nullptr);
  engine::SkeletonAnimation* flag = ship->skeletonAnimation_WeiGan.Get();
  ASSERT_NE(flag, nullptr);
  ship->SetCarState(CarState::MoveRight);
  EXPECT_TRUE(ship->EngineOn());
  EXPECT_EQ(flag->GetAnimationState()->GetCurrent(0)->AnimationName(), "chuanfan_idle");
  // The ramp is linear over one second, so half a second gives about 0.5. The flag copies the
  // boat's value on the way up.
  StepSeconds(0.5);
  EXPECT_NEAR(ship->TimeScale, 0.5f, 0.02f);
  EXPECT_NEAR(flag->TimeScale(), ship->TimeScale, 1e-5);
  // 1.1 s since the start: the ramp has passed its end and stays at 1.
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(ship->TimeScale, 1);
  ship->SetCarState(CarState::Inertia);
  EXPECT_FALSE(ship->EngineOn());
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(ship->TimeScale, 0);
  // The boat's own scale goes down to 0, but a clamped part does not follow it below 0.2.
  EXPECT_FLOAT_EQ(flag->TimeScale(), 0.2f) << "a clamped part keeps moving slowly";

  auto* mech = Boat<JiXieChuanScript>("Prefabs/Ship_JiXieChuan");
  mech->SetCarState(CarState::MoveRight);
  StepSeconds(1.1);
  // A brake lets the parts run down just as coasting does. This boat has both kinds of part, so
  // the two ends, 0 and 0.2, show side by side.
  mech->SetCarState(CarState::Brake);
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(mech->skeletonAnimation_ChuanWei->TimeScale(), 0) << "an unclamped part stands still";
  EXPECT_FLOAT_EQ(mech->skeletonAnimation_ChuanFan->TimeScale(), 0.2f);
}

TEST_F(VariantTest, EgyptsSystemFlagHoldsThePartsAtTheirSpeed) {
  auto* ship = Boat<DaPaoShipScript>("Prefabs/Ship_DaPao");
  ASSERT_NE(ship, nullptr);
  ship->SetCarState(CarState::MoveRight);
  // Stopped in the middle of the ramp, so that the held value, about 0.4, is neither end and a
  // ramp in either direction would show.
  StepSeconds(0.4);
  ship->system = true;
  float held = ship->TimeScale;
  ship->SetCarState(CarState::Inertia);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(ship->TimeScale, held);
  EXPECT_FLOAT_EQ(ship->skeletonAnimation_ChuanWei->TimeScale(), held);
  ship->system = false;
  // Without the flag the ramp down to 0, held back since the change to Inertia, takes its course.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(ship->TimeScale, 0);
}

TEST_F(VariantTest, AMoveWithinHalfASecondOfSystemControlIsSwitchedOffAgain) {
  auto* ship = Boat<DianCiPaoShipScript>("Prefabs/Ship_DianCiPao");
  ASSERT_NE(ship, nullptr);
  // System control starts the engine and schedules EngineOffIdle for half a second later. The move
  // does not cancel that call.
  ship->SetCarState(CarState::SystemControl);
  EXPECT_TRUE(ship->EngineOn());
  StepSeconds(0.2);
  ship->SetCarState(CarState::MoveRight);
  EXPECT_EQ(ship->captainScript->GetDriverState(), CaptainScript::DriverState::Drive);
  // 0.2 + 0.35 = 0.55 s after system control, just past the scheduled switch-off.
  StepSeconds(0.35);
  EXPECT_FALSE(ship->EngineOn()) << "the pending EngineOffIdle ran";
  EXPECT_EQ(ship->GetCarState(), CarState::MoveRight);
  EXPECT_EQ(ship->captainScript->GetDriverState(), CaptainScript::DriverState::Idle) << "idle although the boat drives";

  // Egypt's boat only switches the engine off and leaves the captain alone.
  auto* egypt = Boat<DaPaoShipScript>("Prefabs/Ship_DaPao");
  egypt->SetCarState(CarState::SystemControl);
  egypt->SetCarState(CarState::MoveRight);
  // The same wait shows the difference: the engine goes off here too, but the captain stays in
  // Drive.
  StepSeconds(0.55);
  EXPECT_FALSE(egypt->EngineOn());
  EXPECT_EQ(egypt->captainScript->GetDriverState(), CaptainScript::DriverState::Drive);
}

TEST_F(VariantTest, TheSeabedBoatGreysOnceAndRecovers) {
  auto* ship = Boat<DianCiPaoShipScript>("Prefabs/Ship_DianCiPao");
  ASSERT_NE(ship, nullptr);
  CaptainScript* captain = ship->captainScript.Get();
  // The driver state decides which pose the captain returns to after the hit; with Drive, that is
  // Kai.
  captain->SetDriverState(CaptainScript::DriverState::Drive);
  ship->OnHit();
  EXPECT_TRUE(ship->BeiJi_Bool);
  EXPECT_EQ(captain->GetCaptainState(), CS::XuanYun);
  StepSeconds(0.5);
  ship->OnHit();  // ignored while greyed
  // 1.1 s after the first hit, enough for the fade to finish. The second hit came halfway through,
  // and the colour still ends at 0.7.
  StepSeconds(0.6);
  for (auto& r : ship->spriteRenderers) EXPECT_NEAR(r->GetColor().r, 0.7f, 1e-3);
  EXPECT_NEAR(ship->skeletonAnimation_PaoTai->GetColor().g, 0.7f, 1e-3) << "the parts follow sprHelp";
  ship->OnHitEnd();
  EXPECT_FALSE(ship->BeiJi_Bool);
  EXPECT_EQ(captain->GetCaptainState(), CS::Kai) << "back to the driving pose";
  // The way back to full colour also takes about a second.
  StepSeconds(1.1);
  for (auto& r : ship->spriteRenderers) EXPECT_NEAR(r->GetColor().r, 1, 1e-3);
  EXPECT_NEAR(ship->skeletonAnimation_WeiGan->GetColor().b, 1, 1e-3);
}

TEST_F(VariantTest, AHitEndBeforeItsHitChangesNothingNowOrLater) {
  auto* ship = Boat<DianCiPaoShipScript>("Prefabs/Ship_DianCiPao");
  ASSERT_NE(ship, nullptr);
  ship->captainScript->SetCaptainState(CS::Kai);
  // With no hit to end, the call tries again a quarter of a second later. The wait of 0.3 s covers
  // that retry, which finds nothing to do either.
  ship->OnHitEnd();
  StepSeconds(0.3);
  EXPECT_FALSE(ship->BeiJi_Bool);
  EXPECT_EQ(ship->captainScript->GetCaptainState(), CS::Kai);
  for (auto& r : ship->spriteRenderers) EXPECT_FLOAT_EQ(r->GetColor().r, 1);
  // A hit that comes inside the quarter second is ended by the retry.
  ship->OnHitEnd();
  StepSeconds(0.1);
  ship->OnHit();
  // The hit comes at 0.1 s and the retry at 0.25 s, so by 0.3 s the hit has been ended without
  // another OnHitEnd call.
  StepSeconds(0.2);
  EXPECT_FALSE(ship->BeiJi_Bool);
}

TEST_F(VariantTest, EngineSoundsFollowTheDriveStates) {
  auto* ship = Boat<DianCiPaoShipScript>("Prefabs/Ship_DianCiPao");
  ASSERT_NE(ship, nullptr);
  ship->SetCarState(CarState::MoveRight);
  // The start-up sound plays first; the high-speed sound follows later and is running by 0.65 s.
  StepSeconds(0.1);
  EXPECT_TRUE(Playing("player_boat_power_up"));
  EXPECT_FALSE(Playing("player_boat_high_speed"));
  StepSeconds(0.55);
  EXPECT_TRUE(Playing("player_boat_high_speed"));
  ship->SetCarState(CarState::Inertia);
  StepSeconds(0.1);
  EXPECT_FALSE(Playing("player_boat_high_speed")) << "the hook stops the family's sounds";
  EXPECT_TRUE(Playing("player_boat_power_down"));
  // 0.35 s after the drive ended, the idling engine has taken over from the power-down sound.
  StepSeconds(0.25);
  EXPECT_TRUE(Playing("player_boat_engin"));
}

TEST_F(VariantTest, AForcedStopStopsTheEngineAndStartsTheClassesSound) {
  auto* mech = Boat<JiXieChuanScript>("Prefabs/Ship_JiXieChuan");
  ASSERT_NE(mech, nullptr);
  mech->SetCarState(CarState::MoveRight);
  // Long enough for the high-speed sound to be running, so that the forced stop has something to
  // silence.
  StepSeconds(0.7);
  ASSERT_TRUE(Playing("boat_fire_bomb_high_speed"));
  // Blocking goes through the forced-stop hook and not the ordinary brake hook, so each class
  // decides there what happens to engine, sound and captain.
  mech->SetBlockLeft(true);
  EXPECT_FALSE(mech->EngineOn());
  StepSeconds(0.1);
  EXPECT_FALSE(Playing("boat_fire_bomb_high_speed"));
  EXPECT_TRUE(Playing("boat_fire_bomb_speed_down"));
  EXPECT_EQ(mech->captainScript->GetDriverState(), CaptainScript::DriverState::Drive) << "the captain is not changed";

  auto* egypt = Boat<DaPaoShipScript>("Prefabs/Ship_DaPao");
  egypt->SetCarState(CarState::MoveRight);
  egypt->SetBlockLeft(true);
  EXPECT_EQ(egypt->captainScript->GetDriverState(), CaptainScript::DriverState::Idle) << "Egypt's captain goes idle";
}

TEST_F(VariantTest, TheRainforestBoatIsKnockedDownAndTurned) {
  auto* ship = Boat<PenHuoShipScript>("Prefabs/Ship_PenHuo");
  ASSERT_NE(ship, nullptr);
  engine::Rigidbody2D* body = ship->ShipBody.Get();
  // Both speeds are cleared so that the values after the hit are the effect of the hit alone.
  body->SetVelocity({0, 0});
  body->SetAngularVelocity(0);
  ship->OnHit();
  // Read without a step in between, because the hit acts as an impulse: the speed changes at once
  // by impulse over mass, -10 / mass downward. The turn is 15 / inertia in radians per second,
  // converted to degrees.
  EXPECT_NEAR(body->Velocity().y, -10 / body->Mass(), 1e-4);
  EXPECT_NEAR(body->AngularVelocity(), 15 / body->Inertia() * engine::Mathf::Rad2Deg, 1e-2);
  EXPECT_EQ(ship->captainScript->GetCaptainState(), CS::JiaoFenNu);
}

TEST_F(VariantTest, CollectingAnItemBurstsTheBubbles) {
  auto* ship = Boat<ShuiChuanShip>("Prefabs/Ship_ShuiChuan");
  ASSERT_NE(ship, nullptr);
  ship->PlayCollectEffect();
  // The burst starts at full size within the call and shrinks to nothing in the 0.3 s that follow.
  EXPECT_EQ(ship->PaoPao->GetTransform()->LocalScale(), (engine::Vector3{1, 1, 1}));
  StepSeconds(0.3);
  EXPECT_NEAR(ship->PaoPao->GetTransform()->LocalScale().x, 0, 1e-4);
}

TEST_F(VariantTest, ThePortalOpensHoldsAndCloses) {
  auto* ship = Boat<JiGuangShipScript>("Prefabs/Ship_JiGuang");
  ASSERT_NE(ship, nullptr);
  ChuanSongMenScript* portal = ship->chuanSongMenScript.Get();
  ASSERT_NE(portal, nullptr);
  EXPECT_FALSE(portal->ParticleZu->ActiveSelf());
  ship->OpenPortal();
  EXPECT_TRUE(portal->ParticleZu->ActiveSelf());
  // Opening takes about a second: size and both emission rates have reached their full values by
  // now.
  StepSeconds(1.05);
  EXPECT_FLOAT_EQ(portal->Size(), 1);
  EXPECT_FLOAT_EQ(portal->Rate3(), 7);
  EXPECT_FLOAT_EQ(portal->Rate4(), 15);
  EXPECT_FLOAT_EQ(portal->particleSystem4->RateOverTime(), 15);
  // 1.65 s after opening, so the closing that begins at 1.5 s is under way but not finished.
  StepSeconds(0.6);
  EXPECT_LT(portal->Size(), 1) << "closing 1.5 s after opening";
  // 3.75 s after opening, the size is back at 0. Closing shrinks the portal and does not hide its
  // group, which was hidden before the first opening.
  StepSeconds(2.1);
  EXPECT_FLOAT_EQ(portal->Size(), 0);
  EXPECT_TRUE(portal->ParticleZu->ActiveSelf()) << "the group stays shown";
}

}  // namespace
}  // namespace game
