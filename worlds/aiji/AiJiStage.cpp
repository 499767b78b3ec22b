#include "worlds/aiji/AiJiStage.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/cannons/ZhuanTiePaoScript.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/Ship.h"
#include "worlds/frame/StageProtocol.h"

namespace game::aiji {

void Arm(ZhuanTiePaoScript* cannon, const engine::Component& stage) {
  if (cannon) cannon->AddFingerHandlers();
  else engine::Log::Errorf("{}: zhuanTiePaoScript is not set; the stage cannot be played", stage.Name());
}

void Disarm(ZhuanTiePaoScript* cannon) {
  if (cannon) cannon->RemoveFingerHandlers();
}

void Cheer(CaptainScript* captain) {
  if (captain) captain->Cheer();
}

void HandBack(FollowPlayerHelp* framing, Ship* ship) {
  StageProtocol::SailingFraming(framing);
  StageProtocol::HandBack(ship, false);
}

bool EndOnce::First(const engine::Component& stage) {
  if (ended_) {
    engine::Log::Infof("{}: EndLeave again; the stage has ended already", stage.Name());
    return false;
  }
  ended_ = true;
  return true;
}

}  // namespace game::aiji
