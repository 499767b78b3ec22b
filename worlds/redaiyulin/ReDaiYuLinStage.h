// What every rainforest stage shares: the fireball cannon armed from StartLeave (its arming puts it
// in Idel), the stage's targets retagged first, the crow statues woken once the cannon is armed, the
// hand-back with Inertia, and the statue splash. EndLeave also stops every statue of its stage: a
// stage may end before its statues were knocked down (a stage ended by its last vine, say), and a
// statue left on would send its birds at the boat through the later stages and the finale.
//
// The bodies a stage frees are checked before each step: a piece already destroyed is logged and
// skipped, the rest of the step still runs.
#pragma once
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "worlds/frame/Stage.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class FangYuShiZhuScript;
class HuoDanPaoScript;

class ReDaiYuLinStage : public Stage {
  ENGINE_COMPONENT(ReDaiYuLinStage, Stage)
 public:
  static void Reflect(engine::TypeBuilder<ReDaiYuLinStage>& t);

  // The statue's splash: "statue_fall_water" with a variant drawn from [1, 2), so always 1.
  static constexpr const char* kSplashSound = "statue_fall_water1";

  engine::Ref<HuoDanPaoScript> huoDanPaoScript;

  void EndLeave() override;

 protected:
  ReDaiYuLinStage();
  BoatTool* Tool() const override;
  void OnArmed() override;
  // The stage's statues in field order (an unset one is skipped).
  virtual std::vector<FangYuShiZhuScript*> Statues() const { return {}; }
  // The statues of these fields that are set and alive, in order.
  static std::vector<FangYuShiZhuScript*> Present(std::initializer_list<const engine::Ref<FangYuShiZhuScript>*> fields);

  static void Kill(FangYuShiZhuScript* statue);
  void KillAll() const;
  // The splash sound, as a one-shot (stages 1 to 6) or a named sound (stage 8).
  static void PlaySplash(bool oneShot = true);

  // Steps on the stage's bodies; `field` names the body in the log line when it is missing.
  void Release(const engine::Ref<engine::Rigidbody2D>& body, std::string_view field) const;
  void MakeDynamic(const engine::Ref<engine::Rigidbody2D>& body, std::string_view field) const;
  void SetMass(const engine::Ref<engine::Rigidbody2D>& body, std::string_view field, float mass) const;
  void Push(const engine::Ref<engine::Rigidbody2D>& body, std::string_view field, engine::Vector2 impulse) const;

 private:
  engine::Rigidbody2D* Checked(const engine::Ref<engine::Rigidbody2D>& body, std::string_view field) const;
};

}  // namespace game
