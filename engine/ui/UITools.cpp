/*
 * Creates children under a UI parent and keeps them on the parent's layer; a copied prefab has its
 * whole tree relabelled through the recursive SetLayer.
 */
#include "engine/ui/UITools.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine::UITools {

GameObject* AddChild(GameObject* parent, const GameObject* prefab) {
  if (!prefab) {
    Log::Error("UITools.AddChild: the template is missing");
    return nullptr;
  }
  Engine& e = Engine::Current();
  GameObject* go = e.Instantiate(prefab, parent ? parent->GetTransform() : nullptr);
  if (!go) return nullptr;
  Transform* t = go->GetTransform();
  // Overrides whatever local placement the copy came with, so a prefab's own root offset, rotation
  // and scale have no effect here.
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalRotation(Quaternion::Identity());
  t->SetLocalScale({1, 1, 1});
  // Everything of a popup must be seen by the same UI camera as its parent.
  if (parent) SetLayer(go, parent->Layer());
  return go;
}

GameObject* AddChild(GameObject* parent) {
  GameObject* go = GameObject::Create("GameObject", parent ? parent->GetTransform() : nullptr);
  // One object is enough, as the new child has nothing below it.
  if (parent) go->SetLayer(parent->Layer());
  return go;
}

void SetLayer(GameObject* go, int layer) {
  if (!go) return;
  go->SetLayer(layer);
  for (Transform* c : go->GetTransform()->Children()) SetLayer(c->GetGameObject(), layer);
}

}  // namespace engine::UITools
