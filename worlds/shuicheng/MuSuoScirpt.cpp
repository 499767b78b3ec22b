/*
 * Carries a lock from being targeted to being torn out, mostly through timed steps. MarkTargeted
 * lifts its sprites in the drawing order; OnGrabbed then starts two timers, one for BreakFree and
 * one for the Brake_Leave event. BreakFree releases the frame from its hinges, knocks it away and
 * times the release of one last hinge. The timers run on the tool manager, not on the lock itself.
 */
#include "worlds/shuicheng/MuSuoScirpt.h"

#include "core/App.h"
#include "core/MgrTool.h"
#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MuSuoScirpt)

namespace {
constexpr float kBreakDelay = 0.5f;
constexpr float kLeaveDelay = 0.7f;
// Counted from BreakFree, not from the grab: the last hinge opens 0.5 + 0.5 = 1 s after the grab,
// 0.3 s after Brake_Leave.
constexpr float kHelpDelay = 0.5f;
constexpr float kFrameMass = 30;
const engine::Vector2 kTearImpulse{-300, 0};

void Raise(const std::vector<engine::Ref<engine::SpriteRenderer>>& list, int order) {
  for (auto& ref : list)
    if (engine::SpriteRenderer* s = ref.Get()) s->SetSortingOrder(order);
}

// The lock's steps run on the tool manager, so a scene change's reset drops them with every other
// timed action of the scene, and a lock switched off meanwhile still breaks free and raises its event.
void Later(float seconds, MuSuoScirpt* lock, void (*step)(MuSuoScirpt*)) {
  MgrTool* tool = App::GetMgrTool();
  if (!tool) return;
  tool->After(seconds, lock, [lock, step] { step(lock); });
}
}  // namespace

void MuSuoScirpt::Reflect(engine::TypeBuilder<MuSuoScirpt>& t) {
  t.Field("gameObjectTargetPos", &MuSuoScirpt::gameObjectTargetPos)
      .Field("rigidbody2D_MuJia", &MuSuoScirpt::rigidbody2D_MuJia)
      .Field("anchor1", &MuSuoScirpt::anchor1)
      .Field("anchor2", &MuSuoScirpt::anchor2)
      .Field("connectedanchor1", &MuSuoScirpt::connectedanchor1)
      .Field("connectedanchor2", &MuSuoScirpt::connectedanchor2)
      .Field("hingeJoint2D", &MuSuoScirpt::hingeJoint2D)
      .Field("hingeJoint2D2", &MuSuoScirpt::hingeJoint2D2)
      .Field("ZhuaSuoHelp", &MuSuoScirpt::ZhuaSuoHelp)
      .Field("Brake_Leave", &MuSuoScirpt::Brake_Leave)
      .Field("spriteRenderer_200", &MuSuoScirpt::spriteRenderer_200)
      .Field("ChangespriteRenderers_170", &MuSuoScirpt::ChangespriteRenderers_170)
      .Field("ChangespriteRenderers_169", &MuSuoScirpt::ChangespriteRenderers_169)
      .Field("ChangespriteRenderers_168", &MuSuoScirpt::ChangespriteRenderers_168)
      .Field("LaSuo", &MuSuoScirpt::LaSuo);
  t.Method("MarkTargeted", &MuSuoScirpt::MarkTargeted)
      .Method("OnGrabbed", &MuSuoScirpt::OnGrabbed)
      .Method("BreakFree", &MuSuoScirpt::BreakFree);
}

void MuSuoScirpt::MarkTargeted() {
  if (engine::SpriteRenderer* s = spriteRenderer_200.Get()) s->SetSortingOrder(200);
  // The falling orders 170, 169 and 168 keep the groups stacked among themselves while all rise
  // together.
  Raise(ChangespriteRenderers_170, 170);
  Raise(ChangespriteRenderers_169, 169);
  Raise(ChangespriteRenderers_168, 168);
  // Comes last, so the lock's own sprite ends at 171, above the three groups, even if it is also
  // listed in one of them.
  if (auto* own = GetGameObject()->GetComponent<engine::SpriteRenderer>()) own->SetSortingOrder(171);
}

void MuSuoScirpt::OnGrabbed() {
  // Both delays count from the grab, so a frame is loose 0.2 s before the stage hears of it. A
  // rope lock skips the tearing but still raises the event.
  if (!LaSuo) Later(kBreakDelay, this, [](MuSuoScirpt* l) { l->BreakFree(); });
  Later(kLeaveDelay, this, [](MuSuoScirpt* l) { l->Brake_Leave.Invoke(); });
}

void MuSuoScirpt::BreakFree() {
  engine::Rigidbody2D* frame = rigidbody2D_MuJia.Get();
  if (frame) frame->GetGameObject()->SetLayer(kTornLayer);
  // The hinges open even when no frame is set; each of these references may be empty.
  if (engine::HingeJoint2D* h = hingeJoint2D.Get()) h->SetEnabled(false);
  if (engine::HingeJoint2D* h = hingeJoint2D2.Get()) h->SetEnabled(false);
  if (frame) {
    // The mass must be set before the impulse, whose effect depends on it: 300 / 30 gives a change
    // of 10 units per second toward negative x.
    frame->SetMass(kFrameMass);
    frame->AddForce(kTearImpulse, engine::ForceMode2D::Impulse);
    frame->SetConstraints(engine::RigidbodyConstraints2D::None);
  }
  Later(kHelpDelay, this, [](MuSuoScirpt* l) {
    if (engine::HingeJoint2D* h = l->ZhuaSuoHelp.Get()) h->SetEnabled(false);
  });
}

}  // namespace game
