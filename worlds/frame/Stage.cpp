/*
 * Runs the protocol shared by all stages: Begin and End each act once, guarded by their own flags,
 * and schedule their later steps with After. Timing decides which steps run and when, while the
 * virtual hooks and the `finale` callback let a derived stage add its own. Derived constructors
 * set both before the scene calls StartLeave. The small step methods cope with unset references,
 * some by logging, so a gap in the scene does not stop the steps after it.
 */
#include "worlds/frame/Stage.h"

#include "core/GameTags.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/Ship.h"
#include "gameplay/touch/BoatTool.h"

namespace game {

void Stage::Reflect(engine::TypeBuilder<Stage>& t) {
  t.Field("ship", &Stage::ship)
      .Field("captainScript", &Stage::captainScript)
      .Field("followPlayerHelp", &Stage::followPlayerHelp)
      .Field("TagChanges", &Stage::TagChanges)
      .Field("FingerClick", &Stage::FingerClick);
  t.Method("StartLeave", &Stage::StartLeave).Method("EndLeave", &Stage::EndLeave);
}

bool Stage::Begin() {
  if (started_) {
    engine::Log::Infof("{}: StartLeave again; the stage has started already", Name());
    return false;
  }
  started_ = true;
  if (timing.retag) Retag();
  ShowHint();
  // A stage without a tool still counts as started, so the caller gets true and may arm something
  // of its own.
  if (!timing.armTool) return true;
  if (timing.armAfter <= 0) {
    ArmTool();
  } else {
    After(timing.armAfter, [this] {
      // Solved before the delay ran out (a scene may bind more than the tool's shots): stay disarmed.
      if (!ended_) ArmTool();
    });
  }
  return true;
}

bool Stage::End() {
  if (ended_) {
    engine::Log::Infof("{}: EndLeave again; the stage has ended already", Name());
    return false;
  }
  // Set before OnEnd, so a hook that reaches End again is turned away, and a delayed arming sees
  // that the stage is over.
  ended_ = true;
  OnEnd();
  HideHint();
  if (timing.disarmAtEnd) DisarmTool();
  if (timing.cheerAtEnd) Cheer();
  // Equal delays share one callback, which fixes the order: framing first, then the hand-back.
  // With the defaults of 1 and 1, both run at 1 s.
  const bool together = timing.cameraAfter == timing.handBackAfter;
  auto handBack = [this] {
    // A stage that leaves the camera to its world still lets go of the hold on its mark, so the
    // sail on or the finale is followed.
    if (timing.cameraAfter < 0)
      if (FollowPlayerHelp* f = followPlayerHelp.Get()) f->EndHold();
    // Tested when the delay runs out, not when End is called.
    if (finale) finale();
    else HandBack();
  };
  // A negative delay leaves that step to the world (the water city's arm hands the boat back itself).
  if (together) {
    // Two equal negative delays also land here, and then neither step is scheduled.
    if (timing.cameraAfter >= 0)
      After(timing.cameraAfter, [this, handBack] {
        SailingFraming();
        handBack();
      });
  } else {
    if (timing.cameraAfter >= 0) After(timing.cameraAfter, [this] { SailingFraming(); });
    // With a camera delay of -1 and a hand-back delay of 1, only this call is scheduled, and it
    // releases the camera's hold itself.
    if (timing.handBackAfter >= 0) After(timing.handBackAfter, handBack);
  }
  // Must be longer than the other delays, since destroying the object drops its pending calls: 5 s
  // leaves room for a hand-back at 1 s.
  if (timing.removeAfter > 0)
    After(timing.removeAfter, [this] { engine::Destroy(GetGameObject()); });
  return true;
}

bool Stage::Once(std::string_view name) {
  // The set's transparent comparison lets a string_view be looked up without building a string;
  // one is stored only for a new goal.
  if (goals_.find(name) != goals_.end()) {
    engine::Log::Infof("{}: {} again; it has run in this stage already", Name(), name);
    return false;
  }
  goals_.emplace(name);
  return true;
}

void Stage::ArmTool() {
  BoatTool* tool = Tool();
  if (!tool) {
    engine::Log::Errorf("{}: the world's tool is not set; the stage cannot be played", Name());
    return;
  }
  // Reached only with a tool, so without one `armed_` stays false and OnArmed does not run.
  tool->Arm();
  armed_ = true;
  OnArmed();
}

void Stage::DisarmTool() {
  if (BoatTool* tool = Tool()) tool->Disarm();
  armed_ = false;
}

void Stage::ShowHint() {
  if (engine::GameObject* h = FingerClick.Get()) h->SetActive(true);
}

void Stage::HideHint() {
  if (engine::GameObject* h = FingerClick.Get()) h->SetActive(false);
}

void Stage::Retag() {
  // Empty entries in the list are skipped and the rest still get the tag.
  for (const auto& o : TagChanges)
    if (engine::GameObject* go = o.Get()) go->SetTag(std::string(GameTags::DiaoXiang));
}

void Stage::Cheer() {
  if (CaptainScript* c = captainScript.Get()) c->Cheer();
  else engine::Log::Warningf("{}: captainScript is not set; nobody cheers", Name());
}

void Stage::SailingFraming() {
  if (FollowPlayerHelp* f = followPlayerHelp.Get()) f->SetOnMove();
  else engine::Log::Errorf("{}: followPlayerHelp is not set; the camera keeps the stage framing", Name());
}

void Stage::HandBack() {
  Ship* s = ship.Get();
  if (!s) {
    engine::Log::Errorf("{}: ship is not set; no boat to hand back", Name());
    return;
  }
  s->SetUserControl(true);
  // Worlds that switch this off keep whatever state the boat is in when control returns.
  if (timing.inertia) s->SetCarState(Ship::CarState::Inertia);
}

ENGINE_REGISTER_COMPONENT(Stage)

}  // namespace game
