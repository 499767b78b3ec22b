// The two standard framings of a world scene: `onmove` while the boat sails between stages and
// `onleave` at a stage. Each setter pushes its framing into the follow camera and starts the slide.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace game {

class FollowPlayer;

class FollowPlayerHelp : public engine::Behaviour {
  ENGINE_COMPONENT(FollowPlayerHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FollowPlayerHelp>& t);

  // Sailing framing; also ends a hold on a stage's mark.
  void SetOnMove();
  void SetOnLeave();
  // The stage framing held on the stage's mark (see FollowPlayer::HoldAt) until SetOnMove.
  void SetOnLeaveAt(engine::Transform* mark);
  // Ends a hold on a mark and keeps the framing (a stage whose world keeps its own framing).
  void EndHold();

  engine::Ref<FollowPlayer> followPlayer;
  engine::Vector3 onleave;
  engine::Vector3 onmove;

 private:
  void Push(engine::Vector3 framing);
};

}  // namespace game
