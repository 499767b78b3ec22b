// The base of every stage of every world.
//
// A stage's trigger takes the boat to its mark and the scene binds its event to StartLeave. Begin()
// arms the stage: the targets get the target tag (worlds that retag), the first stage's finger hint
// shows, and the world's tool is armed at once or `timing.armAfter` later (skipped when the stage has
// ended by then). Scene-bound goal methods free the puzzle and call EndLeave. End() ends the stage
// once: the hint hides, the tool is disarmed, the captain cheers, `cameraAfter` later the camera slides
// back to its sailing framing and `handBackAfter` later the boat is the player's again (or, in a
// world's last stage, the finale starts instead); `removeAfter` later the stage object goes.
//
// A world adds one small base that names its tool the way its scene documents do and sets its
// delays; each stage then holds only its own pieces and goals:
//
//   class ReDaiYuLinStage : public Stage {          // the rainforest: fireball cannon, retag,
//     ENGINE_COMPONENT(ReDaiYuLinStage, Stage)      // hand-back with Inertia
//    public:
//     static void Reflect(engine::TypeBuilder<ReDaiYuLinStage>& t);  // "huoDanPaoScript"
//     engine::Ref<HuoDanPaoScript> huoDanPaoScript;
//    protected:
//     ReDaiYuLinStage() { timing.retag = true; }
//     BoatTool* Tool() const override { return huoDanPaoScript.Get(); }
//   };
//   void ReDaiYuLinLeave6::BreakTW2() {
//     if (!Once("BreakTW2")) return;
//     After(1, [this] { EndLeave(); });
//   }
//
// Every timed step of a stage goes through Component::After, so it dies with the stage object.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class BoatTool;
class CaptainScript;
class FollowPlayerHelp;
class Ship;

class Stage : public engine::Behaviour {
  ENGINE_COMPONENT(Stage, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<Stage>& t);

  // A world's delays and habits, in seconds of game time counted from End() (or Begin()).
  struct Timing {
    bool retag = false;        // Begin() gives every TagChanges object the target tag
    bool armTool = true;       // Begin() arms the tool (the water city arms through scene events)
    float armAfter = 0;        // 0: armed inside Begin()
    bool disarmAtEnd = true;   // End() disarms the tool
    bool cheerAtEnd = true;    // End() makes the captain cheer
    float cameraAfter = 1;     // camera back to its sailing framing; < 0: End() leaves the camera
    float handBackAfter = 1;   // the boat back to the player, or the finale (see `finale`); < 0: none
    bool inertia = true;       // the hand-back also sets CarState Inertia (every world but Egypt)
    float removeAfter = 0;     // > 0: the stage object is destroyed that long after End()
  };

  engine::Ref<Ship> ship;
  engine::Ref<CaptainScript> captainScript;
  engine::Ref<FollowPlayerHelp> followPlayerHelp;
  std::vector<engine::Ref<engine::GameObject>> TagChanges;
  engine::Ref<engine::GameObject> FingerClick;

  // Scene-bound. The defaults are Begin() and End(); a stage overrides them to add its own steps.
  virtual void StartLeave() { Begin(); }
  virtual void EndLeave() { End(); }

  bool Started() const { return started_; }
  bool ToolArmed() const { return armed_; }
  bool Ended() const { return ended_; }
  const Timing& GetTiming() const { return timing; }

 protected:
  Timing timing;
  // The world's tool; none where the world arms nothing from its stages.
  virtual BoatTool* Tool() const { return nullptr; }
  // Runs right after the tool was armed (the stage's enemies start here, for instance).
  virtual void OnArmed() {}
  // Runs once when the stage ends, before End()'s common steps (the stage's own end steps go here).
  virtual void OnEnd() {}
  // Set by a world's last stage: End() runs it `handBackAfter` later instead of handing the boat back.
  std::function<void()> finale;

  // StartLeave's common steps; a second call logs and does nothing. False when it did nothing.
  bool Begin();
  // End's common steps, once per stage; later calls log and return false.
  bool End();
  // True the first time the goal `name` arrives in this stage; later arrivals log and return false.
  bool Once(std::string_view name);

  // The single steps, for stages whose order differs from Begin() / End().
  void ArmTool();
  void DisarmTool();
  void ShowHint();
  void HideHint();
  void Retag();
  void Cheer();
  void SailingFraming();
  void HandBack();

 private:
  bool started_ = false;
  bool armed_ = false;
  bool ended_ = false;
  std::set<std::string, std::less<>> goals_;
};

}  // namespace game
