/*
 * Connects the buttons of seven stages to their doors. A button handler passes PressButton the
 * tween that moves the button and a callback that opens a drill door or a gear door; the door gets
 * a callback in turn, which leads to EndLeave. The stages differ in their targets, in the kind of
 * door and in what happens just before the end: 5 and 7 frame the camera, and 6 waits for two
 * doors and supplies a finale. Button handlers do nothing once Ended() is true, while the wave and
 * sound methods carry no such test.
 */
#include "worlds/yezihai/ShuiChuanLeaves.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/gears/MenChiLunZhuanDong.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "gameplay/water/WaterSurface.h"
#include "worlds/finale/ShuiChuanLeaveEnd.h"

namespace game {
namespace {

// Turns an unset object into a null transform, so the handlers can pass optional references on
// without testing each one.
engine::Transform* Tr(const engine::Ref<engine::GameObject>& o) {
  engine::GameObject* go = o.Get();
  return go ? go->GetTransform() : nullptr;
}

// Returns a function that makes the tween, not the tween itself, so nothing moves until it is
// called with the button's transform. It holds x by value because it outlives this call.
auto SlideX(float x) {
  return [x](engine::Transform* t) { return engine::Tweens::LocalMoveX(t, x, ShuiChuanStage::kButtonSeconds); };
}
// The same for a turn about z, in the button's local space.
auto TurnLocal(float z) {
  return [z](engine::Transform* t) { return engine::Tweens::LocalRotate(t, {0, 0, z}, ShuiChuanStage::kButtonSeconds); };
}

}  // namespace

// ---------------------------------------------------------------- stage 1

void ShuiChuanLeave1::Reflect(engine::TypeBuilder<ShuiChuanLeave1>& t) {
  t.Field("Door", &ShuiChuanLeave1::Door)
      .Field("obj_AnNiu", &ShuiChuanLeave1::obj_AnNiu)
      .Field("skeletonAnimation_DianZuan", &ShuiChuanLeave1::skeletonAnimation_DianZuan)
      .Field("obj_ShuiBoDian", &ShuiChuanLeave1::obj_ShuiBoDian)
      .Field("bool_ShuiBo", &ShuiChuanLeave1::bool_ShuiBo)
      .Field("waterSurface", &ShuiChuanLeave1::waterSurface)
      .Field("width", &ShuiChuanLeave1::width)
      .Field("hight", &ShuiChuanLeave1::hight);
  t.Method("OpenAnNiu", &ShuiChuanLeave1::OpenAnNiu);
}

void ShuiChuanLeave1::OpenAnNiu() {
  if (Ended()) return;
  HideHint();
  PressButton("OpenAnNiu", Tr(obj_AnNiu), SlideX(kButtonX), [this] {
    // DrillDoor receives the address of bool_ShuiBo, the flag that Update tests every frame; it is
    // the link between the door sequence and the ripples.
    DrillDoor(Tr(Door), 0, {skeletonAnimation_DianZuan.Get()}, &bool_ShuiBo, [this] { EndLeave(); });
  });
}

void ShuiChuanLeave1::Update() {
  if (!bool_ShuiBo) return;
  WaterSurface* surface = waterSurface.Get();
  // The point is read again each frame, so the ripples follow it if it moves.
  engine::Transform* at = Tr(obj_ShuiBoDian);
  if (surface && at) surface->Ripple(at->Position(), width, hight, false);
}

// ---------------------------------------------------------------- stages 2 and 3

void ShuiChuanGearStage::Reflect(engine::TypeBuilder<ShuiChuanGearStage>& t) {
  // These fields serve both stage 2 and stage 3, whose own Reflect adds just the button method.
  t.Field("menChiLunZhuanDong", &ShuiChuanGearStage::menChiLunZhuanDong)
      .Field("skeletonAnimation_door", &ShuiChuanGearStage::skeletonAnimation_door)
      .Field("obj_AnNiu", &ShuiChuanGearStage::obj_AnNiu);
}

void ShuiChuanLeave2::Reflect(engine::TypeBuilder<ShuiChuanLeave2>& t) {
  t.Method("OpenAnNiu", &ShuiChuanLeave2::OpenAnNiu);
}

void ShuiChuanLeave2::OpenAnNiu() {
  if (Ended()) return;
  PressButton("OpenAnNiu", Tr(obj_AnNiu), TurnLocal(kButtonZ), [this] {
    // This is the one gear door opened with true as the third argument; stages 3, 5, 6 and 7 pass
    // false.
    GearDoor(skeletonAnimation_door.Get(), menChiLunZhuanDong.Get(), true, [this] { EndLeave(); });
  });
}

void ShuiChuanLeave3::Reflect(engine::TypeBuilder<ShuiChuanLeave3>& t) {
  t.Method("OpenAnNiu", &ShuiChuanLeave3::OpenAnNiu);
}

void ShuiChuanLeave3::OpenAnNiu() {
  if (Ended()) return;
  PressButton("OpenAnNiu", Tr(obj_AnNiu), TurnLocal(kButtonZ), [this] {
    // Door and gear are looked up when the button's callback runs, not when the button is touched.
    GearDoor(skeletonAnimation_door.Get(), menChiLunZhuanDong.Get(), false, [this] { EndLeave(); });
  });
}

// ---------------------------------------------------------------- stage 4

void ShuiChuanLeave4::Reflect(engine::TypeBuilder<ShuiChuanLeave4>& t) {
  t.Field("obj_AnNiu", &ShuiChuanLeave4::obj_AnNiu)
      .Field("Door", &ShuiChuanLeave4::Door)
      .Field("skeletonAnimation_DianZuan1", &ShuiChuanLeave4::skeletonAnimation_DianZuan1)
      .Field("skeletonAnimation_DianZuan2", &ShuiChuanLeave4::skeletonAnimation_DianZuan2)
      .Field("waterSurface", &ShuiChuanLeave4::waterSurface)
      .Field("obj_wavaPos", &ShuiChuanLeave4::obj_wavaPos)
      .Field("hight", &ShuiChuanLeave4::hight)
      .Field("width", &ShuiChuanLeave4::width);
  t.Method("OpenAnNiu", &ShuiChuanLeave4::OpenAnNiu)
      .Method("AddLang", &ShuiChuanLeave4::AddLang)
      .Method("ZhuangTie", &ShuiChuanLeave4::ZhuangTie)
      .Method("ZhuangMen", &ShuiChuanLeave4::ZhuangMen);
}

void ShuiChuanLeave4::OpenAnNiu() {
  if (Ended()) return;
  PressButton("OpenAnNiu", Tr(obj_AnNiu), SlideX(kButtonX), [this] {
    // Two drills work on one door here. The null flag means this stage has no ripples to switch,
    // unlike stages 1 and 6, and the door gets kDoorY where those pass 0.
    DrillDoor(Tr(Door), kDoorY, {skeletonAnimation_DianZuan1.Get(), skeletonAnimation_DianZuan2.Get()}, nullptr,
              [this] { EndLeave(); });
  });
}

void ShuiChuanLeave4::AddLang() {
  Wave(waterSurface.Get(), Tr(obj_wavaPos), width, hight);
  // The upper bound of Range is excluded, so the name ends in 1 or 2. The built string lives only
  // until this call returns.
  Sound(("laser_cannon_fall_water" + std::to_string(engine::Random::Range(1, 3))).c_str());
}

void ShuiChuanLeave4::ZhuangTie() { Sound("stone_hit_metal"); }
void ShuiChuanLeave4::ZhuangMen() { Sound("stone_hit_switch"); }

// ---------------------------------------------------------------- stage 5

void ShuiChuanLeave5::Reflect(engine::TypeBuilder<ShuiChuanLeave5>& t) {
  t.Field("menChiLunZhuanDong", &ShuiChuanLeave5::menChiLunZhuanDong)
      .Field("skeletonAnimation_door", &ShuiChuanLeave5::skeletonAnimation_door)
      .Field("obj_AnNiu", &ShuiChuanLeave5::obj_AnNiu)
      .Field("waterSurface", &ShuiChuanLeave5::waterSurface)
      .Field("obj_wavaPos", &ShuiChuanLeave5::obj_wavaPos)
      .Field("hight", &ShuiChuanLeave5::hight)
      .Field("width", &ShuiChuanLeave5::width)
      .Field("xialuoGanZi", &ShuiChuanLeave5::xialuoGanZi)
      .Field("force1", &ShuiChuanLeave5::force1)
      .Field("objmuXiang", &ShuiChuanLeave5::objmuXiang);
  t.Method("OpenAnNiu", &ShuiChuanLeave5::OpenAnNiu).Method("AddLang", &ShuiChuanLeave5::AddLang);
}

// The gear door's own step frames the sail before the end, so the hand-back leaves the camera alone.
ShuiChuanLeave5::ShuiChuanLeave5() { timing.cameraAfter = -1; }

void ShuiChuanLeave5::Awake() {
  engine::Rigidbody2D* pole = xialuoGanZi.Get();
  // Without a pole there is nothing to listen to; the button and the gear door still work.
  if (!pole) return;
  if (Collider2DEvent* relay = Collider2DEvent::Get(pole->GetGameObject()))
    relay->Event_TriggerEnter2D.Add(this, &ShuiChuanLeave5::OnPoleTrigger);
}

void ShuiChuanLeave5::OnPoleTrigger(engine::GameObject*, engine::Collider2D* other) {
  engine::Log::Infof("{}: the pole met {}", Name(), other ? other->GetGameObject()->Name() : std::string("nothing"));
  engine::Rigidbody2D* pole = xialuoGanZi.Get();
  // Only a falling pole gets the impulse: at a vertical speed of -3 it is pushed by force1, at 0
  // or +1 it is left alone. Meeting more triggers on the way up therefore adds no further push.
  if (pole && pole->Velocity().y < 0) pole->AddForce({0, force1}, engine::ForceMode2D::Impulse);
}

void ShuiChuanLeave5::OpenAnNiu() {
  if (Ended()) return;
  // Uses Rotate, not the LocalRotate of stages 2 and 3, so kButtonZ is a world angle here and a
  // turned parent does not shift it.
  PressButton("OpenAnNiu", Tr(obj_AnNiu),
              [](engine::Transform* t) { return engine::Tweens::Rotate(t, {0, 0, kButtonZ}, kButtonSeconds); },
              [this] {
                GearDoor(skeletonAnimation_door.Get(), menChiLunZhuanDong.Get(), false, [this] {
                  // Must come before EndLeave, whose hand-back does not move the camera in this
                  // stage.
                  SailingFraming();
                  EndLeave();
                });
              });
}

// Does not depend on the button or the door, and still acts after the stage has ended.
void ShuiChuanLeave5::AddLang() {
  CopyBox(objmuXiang.Get());
  Wave(waterSurface.Get(), Tr(obj_wavaPos), width, hight);
}

// ---------------------------------------------------------------- stage 6

void ShuiChuanLeave6::Reflect(engine::TypeBuilder<ShuiChuanLeave6>& t) {
  t.Field("menChiLunZhuanDong", &ShuiChuanLeave6::menChiLunZhuanDong)
      .Field("shuiChuanLeaveEnd", &ShuiChuanLeave6::shuiChuanLeaveEnd)
      .Field("skeletonAnimation_door", &ShuiChuanLeave6::skeletonAnimation_door)
      .Field("obj_AnNiu1", &ShuiChuanLeave6::obj_AnNiu1)
      .Field("obj_AnNiu2", &ShuiChuanLeave6::obj_AnNiu2)
      .Field("waterSurface", &ShuiChuanLeave6::waterSurface)
      .Field("skeletonAnimation_DianZuan", &ShuiChuanLeave6::skeletonAnimation_DianZuan)
      .Field("bool_ShuiBo", &ShuiChuanLeave6::bool_ShuiBo)
      .Field("Door", &ShuiChuanLeave6::Door)
      .Field("hight", &ShuiChuanLeave6::hight)
      .Field("width", &ShuiChuanLeave6::width);
  t.Method("OpenAnNiu1", &ShuiChuanLeave6::OpenAnNiu1).Method("OpenAnNiu2", &ShuiChuanLeave6::OpenAnNiu2);
}

// The function is stored at construction but reads shuiChuanLeaveEnd only when it runs, by which
// time the reference can have been filled in. If it is still empty, an error is logged and no
// finale starts.
ShuiChuanLeave6::ShuiChuanLeave6() {
  finale = [this] {
    if (ShuiChuanLeaveEnd* end = shuiChuanLeaveEnd.Get()) end->StartLeave();
    else engine::Log::Errorf("{}: shuiChuanLeaveEnd is not set; no finale", Name());
  };
}

void ShuiChuanLeave6::OpenAnNiu1() {
  if (Ended()) return;
  PressButton("OpenAnNiu1", Tr(obj_AnNiu1), SlideX(kButton1X), [this] {
    DrillDoor(Tr(Door), 0, {skeletonAnimation_DianZuan.Get()}, &bool_ShuiBo, [this] {
      // The flag is set before the check; the other way round, the second door to open would not
      // see itself as open and the stage would never end.
      drillOpen_ = true;
      EndWhenBothOpen();
    });
  });
}

// Independent of the first button: the two may be pressed in either order, and neither handler
// tests the other's door.
void ShuiChuanLeave6::OpenAnNiu2() {
  if (Ended()) return;
  PressButton("OpenAnNiu2", Tr(obj_AnNiu2), SlideX(kButton2X), [this] {
    GearDoor(skeletonAnimation_door.Get(), menChiLunZhuanDong.Get(), false, [this] {
      gearOpen_ = true;
      EndWhenBothOpen();
    });
  });
}

// The finale sails straight on: ending with a door still shut would leave the boat against it.
void ShuiChuanLeave6::EndWhenBothOpen() {
  // If the gear door opens first, gearOpen_ is true and drillOpen_ false, so nothing happens; the
  // drill door's own call then finds both true and ends the stage.
  if (drillOpen_ && gearOpen_) EndLeave();
}

// ---------------------------------------------------------------- stage 7

void ShuiChuanLeave7::Reflect(engine::TypeBuilder<ShuiChuanLeave7>& t) {
  t.Field("menChiLunZhuanDong", &ShuiChuanLeave7::menChiLunZhuanDong)
      .Field("skeletonAnimation_door", &ShuiChuanLeave7::skeletonAnimation_door)
      .Field("obj_AnNiu1", &ShuiChuanLeave7::obj_AnNiu1)
      .Field("waterSurface", &ShuiChuanLeave7::waterSurface)
      .Field("hight", &ShuiChuanLeave7::hight)
      .Field("width", &ShuiChuanLeave7::width)
      .Field("obj_wavaPos", &ShuiChuanLeave7::obj_wavaPos)
      .Field("objmuXiang", &ShuiChuanLeave7::objmuXiang);
  t.Method("OpenAnNiu1", &ShuiChuanLeave7::OpenAnNiu1)
      .Method("OpenDoor1", &ShuiChuanLeave7::OpenDoor1)
      .Method("AddLang", &ShuiChuanLeave7::AddLang);
}

// As in stage 5, the camera is left to SailingFraming, which OpenDoor1 calls before the end.
ShuiChuanLeave7::ShuiChuanLeave7() { timing.cameraAfter = -1; }

void ShuiChuanLeave7::OpenAnNiu1() {
  if (Ended()) return;
  // Goes through OpenDoor1 and not straight to GearDoor, so the button shares that method's
  // guards.
  PressButton("OpenAnNiu1", Tr(obj_AnNiu1), SlideX(kButtonX), [this] { OpenDoor1(); });
}

void ShuiChuanLeave7::OpenDoor1() {
  // This method can be reached from the button and also by its reflected name. Once keeps the
  // second of two such calls from starting the door sequence again.
  if (Ended() || !Once("OpenDoor1")) return;
  GearDoor(skeletonAnimation_door.Get(), menChiLunZhuanDong.Get(), false, [this] {
    SailingFraming();
    EndLeave();
  });
}

// Takes the same steps as stage 5's AddLang, with this stage's own box, surface and wave size.
void ShuiChuanLeave7::AddLang() {
  CopyBox(objmuXiang.Get());
  Wave(waterSurface.Get(), Tr(obj_wavaPos), width, hight);
}

ENGINE_REGISTER_COMPONENT(ShuiChuanLeave1)
ENGINE_REGISTER_COMPONENT(ShuiChuanGearStage)
ENGINE_REGISTER_COMPONENT(ShuiChuanLeave2)
ENGINE_REGISTER_COMPONENT(ShuiChuanLeave3)
ENGINE_REGISTER_COMPONENT(ShuiChuanLeave4)
ENGINE_REGISTER_COMPONENT(ShuiChuanLeave5)
ENGINE_REGISTER_COMPONENT(ShuiChuanLeave6)
ENGINE_REGISTER_COMPONENT(ShuiChuanLeave7)

}  // namespace game
