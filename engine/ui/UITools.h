// Small UI helpers.
#pragma once

namespace engine {

class GameObject;

namespace UITools {
// A copy of `prefab` (a template or any object) as a child of `parent`: local position zero, no
// rotation, unit scale, and the parent's layer on the copy and everything below it. Null (and a
// log line) when the prefab is missing.
GameObject* AddChild(GameObject* parent, const GameObject* prefab);
// A new empty child on the parent's layer.
GameObject* AddChild(GameObject* parent);
// Sets the layer of the object and everything below it.
void SetLayer(GameObject* go, int layer);
}  // namespace UITools

}  // namespace engine
