// Designer enumerations of the scene-wired trigger components. Numbers are stored in scenes.
#pragma once
#include <string_view>

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

// The tag a contact must carry: the value's name.
enum class ColliderTagFilter { Ship = 0, DiaoXiang = 1, Water = 2, AnNiu = 3 };
// Which of the component's own colliders it switches off.
enum class ColliderKind { Box = 0, Polygon = 1 };
enum class VisibleMode { Once = 0, Loop = 1, YoYo = 2 };

// "Ship", "DiaoXiang", "Water" or "AnNiu"; empty for a number outside the enumeration.
std::string_view TagName(ColliderTagFilter filter);
// Whether the object's tag is the filter's name.
bool MatchesTag(const engine::GameObject* go, ColliderTagFilter filter);
// Switches off the object's box (0) or polygon (1) collider; logs when it has none. `who` names the
// component for the log line.
void DisableOwnCollider(engine::GameObject* go, ColliderKind kind, std::string_view who);

}  // namespace game
