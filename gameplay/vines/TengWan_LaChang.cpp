/*
 * Lengthens a vine by cloning its end segment repeatedly, each clone becoming the source of the
 * next, and then redraws the line from the holder's children. The new segments show up in that
 * line when LastSegment's parent is the holder.
 */
#include "gameplay/vines/TengWan_LaChang.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/vines/TengWanHelp.h"
#include "gameplay/vines/TengWanScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TengWan_LaChang)

void TengWan_LaChang::Reflect(engine::TypeBuilder<TengWan_LaChang>& t) {
  t.Field("LastSegment", &TengWan_LaChang::LastSegment)
      .Field("tengWanScript", &TengWan_LaChang::tengWanScript)
      .Field("tengWanHelp", &TengWan_LaChang::tengWanHelp)
      .Field("CreatCount", &TengWan_LaChang::CreatCount);
  t.Method("ExtendVine", &TengWan_LaChang::ExtendVine);
}

// LastSegment ends on the newest clone, so another call continues from there. A CreatCount of 0
// adds nothing but still redraws the line.
void TengWan_LaChang::ExtendVine() {
  tengWanHelp = GetGameObject()->GetComponentInChildren<TengWanHelp>(true);
  if (!LastSegment) {
    engine::Log::Warningf("TengWan_LaChang \"{}\": LastSegment is not set; nothing to lengthen", Name());
    return;
  }
  // Numbering restarts at 7 on each call: CreatCount 3 names the clones Segment_7, Segment_8 and
  // Segment_9.
  for (int i = 0, n = 7; i < CreatCount; ++i, ++n) {
    engine::GameObject* last = LastSegment.Get();
    engine::GameObject* clone = engine::Instantiate(last, last->GetTransform()->Parent());
    // The clone sits exactly on its source; nothing here offsets it along the vine.
    clone->GetTransform()->SetPosition(last->GetTransform()->Position());
    auto hinges = clone->GetComponents<engine::HingeJoint2D>();
    if (!hinges.empty()) hinges[0]->SetConnectedBody(last->GetComponent<engine::Rigidbody2D>());
    clone->SetName("Segment_" + std::to_string(n));
    auto lastHinges = last->GetComponents<engine::HingeJoint2D>();
    // Done after cloning, so switching off the source's second hinge does not touch the clone,
    // which is now the end.
    if (lastHinges.size() > 1) lastHinges[1]->SetEnabled(false);
    LastSegment = clone;
  }
  TengWanHelp* help = tengWanHelp.Get();
  if (!help) return;
  engine::GameObject* holder = help->GetGameObject();
  auto* line = holder->GetComponentInChildren<engine::LineRenderer>(true);
  if (!line) return;
  const auto& children = holder->GetTransform()->Children();
  // The point count is set before the points are written. The helper's Chains is not refilled
  // here.
  line->SetPositionCount(static_cast<int>(children.size()));
  for (size_t i = 0; i < children.size(); ++i) line->SetPosition(static_cast<int>(i), children[i]->Position());
}

}  // namespace game
