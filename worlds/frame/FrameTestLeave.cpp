#include "worlds/frame/FrameTestLeave.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/camera/FollowPlayerHelp.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/ship/Ship.h"
#include "worlds/finale/SailingChestFinale.h"
#include "worlds/frame/StageProtocol.h"

namespace game {

void FrameTestLeave::Reflect(engine::TypeBuilder<FrameTestLeave>& t) {
  t.Field("ship", &FrameTestLeave::ship)
      .Field("captainScript", &FrameTestLeave::captainScript)
      .Field("followPlayerHelp", &FrameTestLeave::followPlayerHelp)
      .Field("FingerClick", &FrameTestLeave::FingerClick)
      .Field("TagChanges", &FrameTestLeave::TagChanges)
      .Field("AnNiu", &FrameTestLeave::AnNiu)
      .Field("finale", &FrameTestLeave::finale)
      .Method("StartLeave", &FrameTestLeave::StartLeave)
      .Method("EndLeave", &FrameTestLeave::EndLeave)
      .Method("OpenAnNiu", &FrameTestLeave::OpenAnNiu)
      .Method("CloseFinger", &FrameTestLeave::CloseFinger);
}

void FrameTestLeave::StartLeave() {
  if (started_) return;
  started_ = true;
  StageProtocol::Retag(TagChanges);
  StageProtocol::ShowHint(FingerClick);
  StageProtocol::After(this, kArmAfter, &FrameTestLeave::Arm);
}

void FrameTestLeave::Arm() {
  if (!ended_) SetButtonActive(true);
}

void FrameTestLeave::OpenAnNiu() {
  CloseFinger();
  EndLeave();
}

void FrameTestLeave::CloseFinger() { StageProtocol::HideHint(FingerClick); }

void FrameTestLeave::EndLeave() {
  // Goal events may repeat; the stage ends once.
  if (ended_) return;
  ended_ = true;
  SetButtonActive(false);
  CloseFinger();
  if (CaptainScript* captain = captainScript.Get()) captain->Cheer();
  StageProtocol::After(this, kBackAfter, &FrameTestLeave::BackToSailing);
  StageProtocol::RemoveAfter(this, kRemoveAfter);
}

void FrameTestLeave::BackToSailing() {
  // The last stage keeps the boat: the finale takes it to the chest.
  if (SailingChestFinale* last = finale.Get()) {
    last->StartLeave();
    return;
  }
  StageProtocol::SailingFraming(followPlayerHelp.Get());
  StageProtocol::HandBack(ship.Get(), true);
}

void FrameTestLeave::SetButtonActive(bool on) {
  engine::GameObject* button = AnNiu.Get();
  if (!button) return;
  for (engine::Collider2D* c : button->GetComponents<engine::Collider2D>()) c->SetEnabled(on);
}

ENGINE_REGISTER_COMPONENT(FrameTestLeave)

}  // namespace game
