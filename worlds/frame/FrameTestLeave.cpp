/*
 * Configures Stage for a stage solved by one button: the constructor sets the delays and the last
 * step, StartLeave arms the button's colliders instead of a tool, and OpenAnNiu ends the stage,
 * which turns them off again through OnEnd.
 */
#include "worlds/frame/FrameTestLeave.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "worlds/finale/SailingChestFinale.h"

namespace game {

void FrameTestLeave::Reflect(engine::TypeBuilder<FrameTestLeave>& t) {
  t.Field("AnNiu", &FrameTestLeave::AnNiu)
      .Field("finale", &FrameTestLeave::finale)
      .Method("OpenAnNiu", &FrameTestLeave::OpenAnNiu)
      .Method("CloseFinger", &FrameTestLeave::CloseFinger);
}

FrameTestLeave::FrameTestLeave() {
  timing.retag = true;
  // No tool: the stage's button is what it arms.
  timing.armTool = false;
  // Being negative, it makes End() skip its own framing and schedule just the hand-back step,
  // which runs the callback below.
  timing.cameraAfter = -1;
  timing.handBackAfter = kBackAfter;
  timing.removeAfter = kRemoveAfter;
  // The last stage keeps the boat: the finale takes it to the chest.
  Stage::finale = [this] {
    // Here `finale` is this class's reference, which hides the callback of the same name in Stage.
    if (SailingChestFinale* last = finale.Get()) {
      last->StartLeave();
      return;
    }
    // End() left the camera alone, so without a finale the framing has to be done here.
    SailingFraming();
    HandBack();
  };
}

void FrameTestLeave::StartLeave() {
  if (!Begin()) return;
  After(kArmAfter, [this] {
    // A goal within the first second ends the stage; the button must then stay off.
    if (!Ended()) SetButtonActive(true);
  });
}

void FrameTestLeave::OpenAnNiu() {
  CloseFinger();
  EndLeave();
}

void FrameTestLeave::CloseFinger() { HideHint(); }

void FrameTestLeave::OnEnd() { SetButtonActive(false); }

void FrameTestLeave::SetButtonActive(bool on) {
  engine::GameObject* button = AnNiu.Get();
  if (!button) return;
  for (engine::Collider2D* c : button->GetComponents<engine::Collider2D>()) c->SetEnabled(on);
}

ENGINE_REGISTER_COMPONENT(FrameTestLeave)

}  // namespace game
