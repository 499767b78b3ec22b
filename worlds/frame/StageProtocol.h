// Steps every stage script of every world repeats: timed steps that die with their stage, the
// first-stage finger hint, retagging the stage's targets, the camera's return to its sailing
// framing, handing the boat back and removing the stage object after it has ended.
//
// A stage script calls these from its StartLeave / goal methods / EndLeave, for instance:
//   void AiJiLeave3::StartLeave() {
//     StageProtocol::Retag(TagChanges);
//     StageProtocol::After(this, 1, &AiJiLeave3::Arm);      // arming 1 s later
//   }
//   void AiJiLeave3::EndLeave() {
//     zhuanTiePaoScript->RemoveFingerHandlers();
//     captainScript->Cheer();
//     StageProtocol::After(this, 1, &AiJiLeave3::BackToSailing);
//     StageProtocol::RemoveAfter(this, 5);
//   }
//   void AiJiLeave3::BackToSailing() {
//     StageProtocol::SailingFraming(followPlayerHelp.Get());
//     StageProtocol::HandBack(ship.Get(), false);
//   }
#pragma once
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class Ship;
class FollowPlayerHelp;

class StageProtocol {
 public:
  // The tag a stage gives its targets so that the world's projectiles treat them as targets.
  static constexpr const char* kTargetTag = "DiaoXiang";

  // Runs `step` after `seconds` of game time through MgrTool.DelayCall (dropped at the next scene
  // change). The step holds only a weak handle: when `owner` is destroyed first, nothing runs.
  static void After(engine::Component* owner, float seconds, std::function<void()> step);
  template <class T, class U>
  static void After(T* owner, float seconds, void (U::*step)()) {
    static_assert(std::is_base_of_v<U, T>, "the step must be a method of the owner");
    engine::Ref<T> self(owner);
    After(owner, seconds, [self, step] {
      if (T* s = self.Get()) (s->*step)();
    });
  }

  // Shows / hides the finger hint of a world's first stage; none set is fine.
  static void ShowHint(const engine::Ref<engine::GameObject>& hint);
  static void HideHint(const engine::Ref<engine::GameObject>& hint);
  // Gives every object of `objects` the target tag; missing entries are skipped.
  static void Retag(const std::vector<engine::Ref<engine::GameObject>>& objects);
  // The camera slides back to its sailing framing; none set is logged.
  static void SailingFraming(FollowPlayerHelp* framing);
  // The boat is the player's again, with the drive state back to Inertia when `inertia` (every
  // world but Egypt).
  static void HandBack(Ship* ship, bool inertia);
  // Destroys the stage's object `seconds` of game time from now, unless it is gone already.
  static void RemoveAfter(engine::Component* stage, float seconds);
};

}  // namespace game
