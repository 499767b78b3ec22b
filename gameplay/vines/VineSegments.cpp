/*
 * Provides the steps shared by the whole vine and its detached pieces: freeing, dropping and
 * drawing segments. The segment functions accept null, so callers can pass a dead reference's
 * result straight in. They leave parenting alone except for MakeLine, which moves the segments
 * under a new holder.
 */
#include "gameplay/vines/VineSegments.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/vines/TengWanHelp.h"

namespace game::vine_segments {

void Kick(engine::Transform* segment) {
  if (!segment) return;
  auto* body = segment->GetGameObject()->GetComponent<engine::Rigidbody2D>();
  if (!body) {
    engine::Log::Warningf("vine segment \"{}\" has no body to kick", segment->GetGameObject()->Name());
    return;
  }
  // An impulse acts at once and scales with mass: a body of mass 2 gains 15 units per second on
  // each axis.
  body->AddForce({30, 30}, engine::ForceMode2D::Impulse);
  body->SetFreezeRotation(true);
}

void Unhinge(engine::Transform* segment) {
  if (!segment) return;
  if (auto* hinge = segment->GetGameObject()->GetComponent<engine::HingeJoint2D>()) hinge->SetEnabled(false);
}

void DisableCollider(engine::Transform* segment) {
  if (!segment) return;
  if (auto* collider = segment->GetGameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

void LetFall(engine::Transform* segment) {
  if (!segment) return;
  if (auto* body = segment->GetGameObject()->GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(1);
  // Runs even when the segment has no body, so it stops being hittable either way.
  DisableCollider(segment);
}

TengWanHelp* MakeLine(engine::GameObject* owner, const std::vector<engine::Ref<engine::Transform>>& chains,
                      std::shared_ptr<engine::Material> material, int sortingOrder) {
  TengWanHelp* help = TengWanHelp::Create(owner, "DefautTop", std::move(material), sortingOrder);
  // Dead references are skipped. The move has to precede RebuildLine, which reads the holder's
  // children.
  for (const auto& ref : chains)
    if (engine::Transform* t = ref.Get()) t->SetParent(help->GetTransform(), true);
  help->RebuildLine();
  return help;
}

// Tests the upper bound alone, so callers reject numbers below 1 first. With five segments, 5
// passes and 6 is logged.
bool CheckIndex(const char* who, const std::string& name, int breakIndex, size_t count) {
  if (breakIndex <= static_cast<int>(count)) return true;
  engine::Log::Errorf("{} \"{}\": no segment {} to break at (the vine has {})", who, name, breakIndex, count);
  return false;
}

}  // namespace game::vine_segments
