/*
 * Supplies what the city's stages share: tap binding, cannon switching, body helpers, the sail to
 * a further mark and a common ending. Stages bind their taps through it, which records the objects
 * in taps_, and finish through HandOver, which switches the cannons off, unbinds those taps and
 * leaves the hand-back to the arm. For a sail, StartSail comes first, then SailStep once per
 * physics step until it returns true.
 */
#include "worlds/shuicheng/FeiQiShuiChengStage.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/ship/Ship.h"
#include "worlds/shuicheng/FeiQiShuiChengManager.h"
#include "worlds/shuicheng/ShuiChengTaps.h"
#include "worlds/shuicheng/ZhuaShouScript.h"
#include "worlds/towers/TiePaoScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FeiQiShuiChengStage)

void FeiQiShuiChengStage::Reflect(engine::TypeBuilder<FeiQiShuiChengStage>& t) {
  t.Field("zhuaShouScript", &FeiQiShuiChengStage::zhuaShouScript)
      .Field("feiQiShuiChengManager", &FeiQiShuiChengStage::feiQiShuiChengManager);
}

FeiQiShuiChengStage::FeiQiShuiChengStage() {
  timing.armTool = false;
  // The arm cheers, frames and hands back when its shot is home.
  timing.cheerAtEnd = false;
  // A negative delay leaves that step out of End(); a stage that does not wait for the arm must
  // call HandBack itself.
  timing.cameraAfter = -1;
  timing.handBackAfter = -1;
}

BoatTool* FeiQiShuiChengStage::Tool() const { return zhuaShouScript.Get(); }

bool FeiQiShuiChengStage::HandOver(bool removeSelf, std::function<void()> onSet) {
  // End() is the gate: a second call returns here, before cannons, taps or arm are touched again.
  if (!End()) return false;
  // Cannons() is virtual, so each stage's own list is used, and it is asked for at the end, when
  // cannons that came in during play are included.
  for (TiePaoScript* c : Cannons()) CannonDeath(c);
  StopAllTaps();
  if (ZhuaShouScript* arm = zhuaShouScript.Get()) {
    // onSet travels with the request because a resting arm hands over at once; anything set after
    // this call would come too late.
    arm->SetWaitEnd(true, std::move(onSet));
  } else {
    engine::Log::Errorf("{}: zhuaShouScript is not set; the boat is handed back at once", Name());
    // With no arm there is no returning shot to trigger the hand-back, so it happens here, and
    // onSet is not run.
    HandBack();
  }
  if (removeSelf) After(kRemoveAfter, [this] { engine::Destroy(GetGameObject()); });
  return true;
}

void FeiQiShuiChengStage::BindLockTap(const engine::Ref<engine::GameObject>& lock, std::function<void()> extras,
                                      std::function<void()> before) {
  Tappable(lock.Get());
  shuicheng::BindLockTap(this, zhuaShouScript.Get(), lock.Get(), std::move(extras), std::move(before));
}

void FeiQiShuiChengStage::BindCannonTap(const engine::Ref<engine::GameObject>& pao, TiePaoScript* cannon,
                                        std::function<void()> onStart) {
  Tappable(pao.Get());
  shuicheng::BindCannonTap(this, zhuaShouScript.Get(), pao.Get(), cannon, std::move(onStart));
}

void FeiQiShuiChengStage::Tappable(engine::GameObject* go) {
  if (go) taps_.emplace_back(go);
}

void FeiQiShuiChengStage::StopAllTaps() {
  // Clearing the list afterwards makes a repeated call do nothing.
  for (auto& go : taps_) shuicheng::StopTaps(go.Get());
  taps_.clear();
}

void FeiQiShuiChengStage::CannonIdle(TiePaoScript* cannon) {
  if (cannon) cannon->SetPaoState(PaoState::idel);
}

void FeiQiShuiChengStage::CannonDeath(TiePaoScript* cannon) {
  if (cannon) cannon->SetPaoState(PaoState::death);
}

void FeiQiShuiChengStage::Free(engine::Rigidbody2D* body) {
  if (!body) return;
  body->SetConstraints(engine::RigidbodyConstraints2D::None);
  body->WakeUp();
}

void FeiQiShuiChengStage::LetTurn(engine::Rigidbody2D* body) {
  if (!body) return;
  // The mask keeps only the position bits: a fully frozen body stays pinned but can turn, and one
  // frozen only in x stays frozen only in x.
  body->SetConstraints(body->Constraints() & engine::RigidbodyConstraints2D::FreezePosition);
  body->WakeUp();
}

void FeiQiShuiChengStage::Impulse(engine::Rigidbody2D* body, engine::Vector2 impulse) {
  if (body) body->AddForce(impulse, engine::ForceMode2D::Impulse);
}

void FeiQiShuiChengStage::Play(const char* sound) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(sound, false, 1, 1, nullptr, false);
}

void FeiQiShuiChengStage::StartSail() {
  Ship* boat = ship.Get();
  if (!boat) {
    engine::Log::Errorf("{}: ship is not set; the boat cannot sail on", Name());
    return;
  }
  boat->SetCarState(Ship::CarState::Inertia);
  // Set last, so this is the state the boat sails in until SailStep brakes it.
  boat->SetCarState(Ship::CarState::SystemControl);
  Free(boat->ShipBody.Get());
}

// The sail runs toward positive x: with the mark at 20 the boat has arrived from 19.7 on, and
// anywhere to the right counts too, so a leftward sail would end on its first step.
bool FeiQiShuiChengStage::SailStep(engine::GameObject* mark, float force) {
  Ship* boat = ship.Get();
  if (!boat || !mark) {
    engine::Log::Errorf("{}: {} is not set; the boat stops where it is", Name(), boat ? "targetPos" : "ship");
    // Returning true for a missing boat or mark ends the caller's sail; false would repeat the
    // error on each physics step.
    return true;
  }
  if (HasArrived(boat->GetTransform()->Position().x, mark->GetTransform()->Position().x)) {
    boat->SetCarState(Ship::CarState::Brake);
    return true;
  }
  // This push lasts one physics step, so the caller has to repeat it to keep the boat moving.
  if (engine::Rigidbody2D* body = boat->ShipBody.Get()) body->AddForce({force, 0});
  return false;
}

}  // namespace game
