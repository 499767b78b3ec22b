// Small steps the vine and its detached pieces share.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace game {

class TengWanHelp;

namespace vine_segments {

// Kicks a segment free: the impulse (30, 30) on its body and its rotation frozen.
void Kick(engine::Transform* segment);
// Switches off a segment's hinge to the one above it.
void Unhinge(engine::Transform* segment);
// Drops a segment out of play: gravity scale 1 and its collider off.
void LetFall(engine::Transform* segment);
void DisableCollider(engine::Transform* segment);
// Makes the line holder "DefautTop" under `owner`, moves every segment of `chains` under it (in list
// order) and draws the line through them.
TengWanHelp* MakeLine(engine::GameObject* owner, const std::vector<engine::Ref<engine::Transform>>& chains,
                      std::shared_ptr<engine::Material> material, int sortingOrder);
// Logs a break number beyond the segments.
bool CheckIndex(const char* who, const std::string& name, int breakIndex, size_t count);

}  // namespace vine_segments
}  // namespace game
