/*
 * Moves the boat in two scripted legs, each released by a tap on a rope lock. StartLeave binds
 * both taps; a tap aims the arm, and the held lock's event leads to Zhua1LaSuo or Zhua2LaSuo,
 * which lets the claw hang and, after a delay, sets target_ and move. FixedUpdate then shifts the
 * boat until it reaches the mark and calls Arrived. There the end flag decides between arming the
 * arm for the second leg and finishing the stage.
 */
#include "worlds/shuicheng/FeiQiShuiChengLeave8.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/rope/SegmentHelp.h"
#include "gameplay/ship/Ship.h"
#include "gameplay/water/WaterSurface.h"
#include "worlds/shuicheng/FeiQiShuiChengManager.h"
#include "worlds/shuicheng/MuSuoScirpt.h"
#include "worlds/shuicheng/ShuiChengTaps.h"
#include "worlds/shuicheng/ZhuaShouScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengLeave8)

void FeiQiShuiChengLeave8::Reflect(engine::TypeBuilder<FeiQiShuiChengLeave8>& t) {
  // target_ is not registered: it is run-time state, picked from targetPos2 or targetPos3 by the
  // goal that starts the slide.
  t.Field("waterSurface", &FeiQiShuiChengLeave8::waterSurface)
      .Field("width", &FeiQiShuiChengLeave8::width)
      .Field("hight", &FeiQiShuiChengLeave8::hight)
      .Field("Lock1", &FeiQiShuiChengLeave8::Lock1)
      .Field("Lock2", &FeiQiShuiChengLeave8::Lock2)
      .Field("Wall", &FeiQiShuiChengLeave8::Wall)
      .Field("targetPos2", &FeiQiShuiChengLeave8::targetPos2)
      .Field("targetPos3", &FeiQiShuiChengLeave8::targetPos3)
      .Field("speed", &FeiQiShuiChengLeave8::speed)
      .Field("move", &FeiQiShuiChengLeave8::move)
      .Field("end", &FeiQiShuiChengLeave8::end)
      .Field("boxCollider2D1", &FeiQiShuiChengLeave8::boxCollider2D1)
      .Field("boxCollider2D2", &FeiQiShuiChengLeave8::boxCollider2D2)
      .Field("FingerClick1", &FeiQiShuiChengLeave8::FingerClick1)
      .Field("FingerClick2", &FeiQiShuiChengLeave8::FingerClick2)
      .Field("ZhuaZi", &FeiQiShuiChengLeave8::ZhuaZi);
  // Registered by name so that the scene can bind a lock's Brake_Leave to them.
  t.Method("Zhua1LaSuo", &FeiQiShuiChengLeave8::Zhua1LaSuo).Method("Zhua2LaSuo", &FeiQiShuiChengLeave8::Zhua2LaSuo);
}

// The speed is per second, so a step is speed * dt cut to the distance left. With speed 4 and dt
// 0.02 a step is 0.08; from 9.95 toward 10 only 0.05 is left, so x lands on 10. The sign comes
// from the distance, so a mark on either side works and a negative speed still moves toward it.
float FeiQiShuiChengLeave8::SlideStep(float x, float targetX, float speed, float dt) {
  const float left = targetX - x;
  const float step = std::min(std::fabs(speed) * dt, std::fabs(left));
  return x + std::copysign(step, left);
}

void FeiQiShuiChengLeave8::StartLeave() {
  if (!Begin()) return;
  if (engine::GameObject* h = FingerClick1.Get()) h->SetActive(true);
  // Both taps are bound from the start, but only the first hint is shown here; Arrived shows the
  // second once the boat is at the top.
  BindRopeTap(Lock1, kHoldUp, boxCollider2D1, FingerClick1);
  BindRopeTap(Lock2, kHoldDown, boxCollider2D2, FingerClick2);
}

// A rope lock's tap: no UI block; its start switches its own tap collider off, so it works once.
void FeiQiShuiChengLeave8::BindRopeTap(const engine::Ref<engine::GameObject>& lockObject, int holdKind,
                                        engine::Ref<engine::BoxCollider2D> tapCollider, engine::Ref<engine::GameObject> hint) {
  Tappable(lockObject.Get());
  engine::Ref<engine::GameObject> lockRef = lockObject;
  shuicheng::OnTap(this, lockObject.Get(), [this, lockRef, holdKind, tapCollider, hint] {
    MuSuoScirpt* lock = lockRef ? lockRef->GetComponent<MuSuoScirpt>() : nullptr;
    ZhuaShouScript* arm = zhuaShouScript.Get();
    if (!lock || !arm) return;
    // Read before aiming: going from Idle to another state is the only sign below that this tap's
    // aim was taken.
    const bool wasIdle = arm->GetState() == ZhuaShouScript::RobotArmState::Idle;
    arm->AimAtRopeLock(lock->gameObjectTargetPos.Get(), holdKind, lock, shuicheng::LockStart(lockRef.Get(), [hint] {
      if (engine::GameObject* h = hint.Get()) h->SetActive(false);
    }, [tapCollider] {
      if (engine::BoxCollider2D* c = tapCollider.Get()) c->SetEnabled(false);
    }));
    // Only a taken aim makes it the lock the claw hinges onto: a refused tap must not steal the
    // current lock from a shot that is still out.
    if (!wasIdle || arm->GetState() == ZhuaShouScript::RobotArmState::Idle) return;
    if (FeiQiShuiChengManager* mgr = feiQiShuiChengManager.Get()) mgr->muSuoScirpt = lock;
  }, "a rope lock");
}

void FeiQiShuiChengLeave8::LetClawHang() {
  // The arm stays disarmed through the slide, until Arrived arms it again at the first mark.
  DisarmTool();
  ZhuaShouScript* arm = zhuaShouScript.Get();
  if (!arm) return;
  // Claw, first rope segment and hinge are handed to physics together, so the claw hangs on its
  // rope instead of being held in place.
  if (engine::Rigidbody2D* claw = arm->ZhuaShou_Rigidbody2D.Get()) claw->SetBodyType(engine::RigidbodyType2D::Dynamic);
  if (!arm->SegmentHelps.empty())
    if (SegmentHelp* first = arm->SegmentHelps[0].Get()) first->SetDynamic();
  if (engine::HingeJoint2D* h = arm->ZhuaShou_SegmentHingeJoint2D.Get()) h->SetEnabled(true);
  if (Ship* boat = ship.Get()) boat->SetCarState(Ship::CarState::Inertia);
}

void FeiQiShuiChengLeave8::Zhua1LaSuo() {
  if (!Once("Zhua1LaSuo")) return;
  LetClawHang();
  // Makes the second lock's tap collider active before the boat sets off; the tap's own start
  // switches it off again.
  if (engine::BoxCollider2D* c = boxCollider2D2.Get()) c->SetEnabled(true);
  // The boat coasts in the Inertia state from LetClawHang for 2 s before the system takes it over.
  // Target and move are set together, so FixedUpdate never slides toward the mark of an earlier
  // leg.
  After(kSlideAfter, [this] {
    Play("boat_slide_up");
    if (Ship* boat = ship.Get()) boat->SetCarState(Ship::CarState::SystemControl);
    target_ = targetPos2;
    move = true;
  });
}

void FeiQiShuiChengLeave8::Zhua2LaSuo() {
  if (!Once("Zhua2LaSuo")) return;
  LetClawHang();
  After(kSlideAfter, [this] {
    if (Ship* boat = ship.Get()) boat->SetCarState(Ship::CarState::SystemControl);
    Play("boat_slide_down");
    target_ = targetPos3;
    move = true;
    // Sends the next Arrived down the splash branch; without it the stage would arm the arm again
    // instead of ending.
    end = true;
  });
}

void FeiQiShuiChengLeave8::FixedUpdate() {
  if (!move) return;
  Ship* boat = ship.Get();
  engine::GameObject* target = target_.Get();
  // Both references are resolved again on each step, since either object can go while the boat
  // slides. Clearing move keeps the error to one log entry, and a boat that is still there goes
  // back to the player rather than staying under system control.
  if (!boat || !target) {
    engine::Log::Errorf("{}: {} is gone; the slide stops", Name(), boat ? "the slide's mark" : "the boat");
    move = false;
    if (boat) HandBack();
    return;
  }
  engine::Transform* t = boat->GetTransform();
  engine::Vector3 p = t->Position();
  const float targetX = target->GetTransform()->Position().x;
  // Only x is changed; y and z are written back as they were read, so the slide itself sets no
  // height.
  p.x = SlideStep(p.x, targetX, speed, static_cast<float>(engine::Time::FixedDeltaTime()));
  t->SetPosition(p);
  // The exact comparison relies on SlideStep cutting its last step to the distance left.
  if (p.x == targetX) Arrived();
}

void FeiQiShuiChengLeave8::Arrived() {
  // Cleared first, so the next physics step does not arrive a second time.
  move = false;
  Ship* boat = ship.Get();
  if (!end) {
    if (engine::SpriteRenderer* claw = ZhuaZi.Get()) claw->SetSortingOrder(kClawOrderUp);
    if (boat) boat->SetCarState(Ship::CarState::Brake);
    ArmTool();
    if (engine::GameObject* h = FingerClick2.Get()) h->SetActive(true);
    return;
  }
  // The boat is used unchecked from here on: FixedUpdate calls this only after finding it.
  if (WaterSurface* water = waterSurface.Get()) water->Ripple(boat->GetTransform()->Position(), width, hight, false);
  Play("boat_fall_water");
  boat->SetCarState(Ship::CarState::Inertia);
  if (engine::Rigidbody2D* body = boat->ShipBody.Get()) body->AddForce({kSplashPush, 0}, engine::ForceMode2D::Impulse);
  // A stage that has already ended stops here, so the wall and the hand-back are not scheduled
  // twice.
  if (!End()) return;
  StopAllTaps();
  After(kControlAfter, [this] {
    if (engine::GameObject* wall = Wall.Get()) wall->SetActive(true);
    HandBack();
  });
}

}  // namespace game
