/*
 * Turns designer numbers into a tag test and a collider lookup for the trigger components. Numbers
 * outside the enumerations are tolerated: an unknown filter matches nothing, and an unknown kind
 * disables nothing and logs a warning.
 */
#include "gameplay/triggers/TriggerTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace game {

std::string_view TagName(ColliderTagFilter filter) {
  switch (filter) {
    case ColliderTagFilter::Ship: return "Ship";
    case ColliderTagFilter::DiaoXiang: return "DiaoXiang";
    case ColliderTagFilter::Water: return "Water";
    case ColliderTagFilter::AnNiu: return "AnNiu";
  }
  // Reached for a number outside the enumeration, which an enum class variable can still hold.
  return {};
}

bool MatchesTag(const engine::GameObject* go, ColliderTagFilter filter) {
  std::string_view name = TagName(filter);
  return go && !name.empty() && go->CompareTag(name);
}

void DisableOwnCollider(engine::GameObject* go, ColliderKind kind, std::string_view who) {
  if (!go) return;
  engine::Collider2D* collider = nullptr;
  if (kind == ColliderKind::Box) collider = go->GetComponent<engine::BoxCollider2D>();
  else if (kind == ColliderKind::Polygon) collider = go->GetComponent<engine::PolygonCollider2D>();
  // Null either because the object lacks that collider or because the kind is unknown; the latter
  // is logged as "such".
  if (!collider) {
    engine::Log::Warningf("{} \"{}\": no {} collider to switch off", who, go->Name(),
                          kind == ColliderKind::Polygon ? "polygon" : kind == ColliderKind::Box ? "box" : "such");
    return;
  }
  collider->SetEnabled(false);
}

}  // namespace game
