// The steps every Egypt stage shares: retag, arm and disarm the cannon, cheer, hand back, end once.
#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {
class CaptainScript;
class FollowPlayerHelp;
class Ship;
class ZhuanTiePaoScript;
}  // namespace game

namespace game::aiji {

void Arm(ZhuanTiePaoScript* cannon, const engine::Component& stage);
void Disarm(ZhuanTiePaoScript* cannon);
void Cheer(CaptainScript* captain);
// Camera back to its sailing framing, then the boat back to the player (Egypt never sets Inertia).
void HandBack(FollowPlayerHelp* framing, Ship* ship);

// A stage ends once: a goal method that arrives again (a second splash, the other goal) must not
// hand the boat back a second time while it is already in the next stage.
class EndOnce {
 public:
  // True the first time; later calls log at the lowest level and return false.
  bool First(const engine::Component& stage);
  bool Ended() const { return ended_; }

 private:
  bool ended_ = false;
};

}  // namespace game::aiji
