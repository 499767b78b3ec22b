/*
 * Start settles the name, holder and target, detaches the proxy and applies the first visibility;
 * the renderer callbacks then switch the target and refresh the name. The order in Start matters:
 * the default target is the parent, so it is read before the proxy moves under the holder.
 */
#include "gameplay/triggers/VisibleRange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VisibleRange)

engine::Ref<engine::Transform> VisibleRange::VisibleRoot;

void VisibleRange::Reflect(engine::TypeBuilder<VisibleRange>& t) { t.Field("_Target", &VisibleRange::_Target); }

bool VisibleRange::RendererVisible() const {
  const auto* renderer = GetComponent<engine::Renderer>();
  return renderer && renderer->IsVisible();
}

void VisibleRange::Rename() {
  // Built from the stored base name rather than the current one, so markers do not pile up over
  // repeated changes.
  GetGameObject()->SetName((RendererVisible() ? kVisiblePrefix : kInvisiblePrefix) + baseName_);
}

void VisibleRange::Start() {
  baseName_ = GetGameObject()->Name();
  if (!GetComponent<engine::Renderer>())
    engine::Log::Warningf("VisibleRange \"{}\": no renderer on the object, so its target stays off", baseName_);
  if (!VisibleRoot) VisibleRoot = engine::GameObject::Create(kRootName)->GetTransform();
  if (!_Target) {
    if (engine::Transform* parent = GetTransform()->Parent()) _Target = parent->GetGameObject();
  }
  GetTransform()->SetParent(VisibleRoot.Get(), true);
  // Just the out-of-view case acts here; a target already in view keeps the active state it had.
  if (!RendererVisible()) {
    if (engine::GameObject* target = _Target.Get()) target->SetActive(false);
  }
  Rename();
  named_ = true;
}

void VisibleRange::OnBecameVisible() {
  if (engine::GameObject* target = _Target.Get()) target->SetActive(true);
  // Before Start the name is not known yet; Start names the object itself.
  if (named_) Rename();
}

void VisibleRange::OnBecameInvisible() {
  if (engine::GameObject* target = _Target.Get()) target->SetActive(false);
  if (named_) Rename();
}

}  // namespace game
