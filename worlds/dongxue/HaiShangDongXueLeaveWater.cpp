/*
 * Takes the boat through the underwater passage and back to the player. OnStartMove and StartLeave
 * both go through DriveOn, and EndLeave undoes what it set. Two flags hold the progress:
 * underWater_ is true between dive and surfacing, while surfaced_ is set at the end and not
 * cleared, so the passage runs once.
 */
#include "worlds/dongxue/HaiShangDongXueLeaveWater.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/Ship.h"
#include "gameplay/water/WaterSurface.h"

namespace game {

namespace {
// Start and stop must name the same clip, or EndLeave would leave the loop playing.
constexpr const char* kLoop = "underwater_loop";
}

void HaiShangDongXueLeaveWater::Reflect(engine::TypeBuilder<HaiShangDongXueLeaveWater>& t) {
  t.Field("waterSurface", &HaiShangDongXueLeaveWater::waterSurface)
      .Field("width", &HaiShangDongXueLeaveWater::width)
      .Field("hight", &HaiShangDongXueLeaveWater::hight)
      .Field("ChuiShui", &HaiShangDongXueLeaveWater::ChuiShui)
      .Field("captainScript", &HaiShangDongXueLeaveWater::captainScript)
      .Field("ship", &HaiShangDongXueLeaveWater::ship);
  t.Method("OnStartMove", &HaiShangDongXueLeaveWater::OnStartMove)
      .Method("StartLeave", &HaiShangDongXueLeaveWater::StartLeave)
      .Method("EndLeave", &HaiShangDongXueLeaveWater::EndLeave);
}

void HaiShangDongXueLeaveWater::DriveOn() {
  Ship* boat = ship.Get();
  if (!boat) {
    engine::Log::Errorf("{}: ship is not set; nothing drives through the passage", Name());
    return;
  }
  boat->SetUserControl(false);
  boat->SetCarState(Ship::CarState::MoveRight);
}

void HaiShangDongXueLeaveWater::OnStartMove() {
  // A late call after surfacing would take control from the player again, with no further EndLeave
  // to return it.
  if (surfaced_) return;
  DriveOn();
}

void HaiShangDongXueLeaveWater::StartLeave() {
  // Also refuses a dive after surfacing, which would start the loop and the held breath with
  // nothing left to end them.
  if (underWater_ || surfaced_) return;
  underWater_ = true;
  // Still driving, not coasting: a boat left to coast under the roof could stop short of the exit.
  DriveOn();
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("water_entry", 1);
  After(kLoopAfter, [this] {
    if (!underWater_) return;
    if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(kLoop, true, 1, 1, nullptr, false);
  });
  if (CaptainScript* c = captainScript.Get()) c->HoldBreath();
}

void HaiShangDongXueLeaveWater::EndLeave() {
  if (surfaced_) return;
  surfaced_ = true;
  // Cleared at once, since the delayed loop start in StartLeave reads it.
  underWater_ = false;
  Ship* boat = ship.Get();
  if (WaterSurface* w = waterSurface.Get(); w && boat) w->Ripple(boat->GetTransform()->Position(), width, hight, false);
  After(kSprayAfter, [this] {
    if (engine::ParticleSystem* spray = ChuiShui.Get()) {
      // The spray's object may be inactive until now, and a particle system does not play on an
      // inactive object.
      spray->GetGameObject()->SetActive(true);
      spray->Play();
    }
  });
  if (MgrAudio* audio = App::GetMgrAudio()) {
    audio->StopAudio(kLoop, 0, false);
    audio->PlayAudio("water_leave_out", 1);
  }
  // The captain breathes out 0.1 s after surfacing, before the spray, which starts at 0.2 s.
  After(kBreathAfter, [this] {
    if (CaptainScript* c = captainScript.Get()) c->EndHoldBreath();
  });
  // Without a boat the sounds, spray and breath still run; only the ripple and the hand-back are
  // left out.
  if (boat) {
    boat->SetUserControl(true);
    boat->SetCarState(Ship::CarState::Inertia);
  }
}

ENGINE_REGISTER_COMPONENT(HaiShangDongXueLeaveWater)

}  // namespace game
