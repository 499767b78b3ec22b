/*
 * Steps the registered skeletons first and the animators after them. Both lists hold plain
 * pointers, so a component has to be unregistered before it goes away; the Refs taken in Animate
 * cover only changes made during the pass.
 */
#include "engine/anim/AnimationModule.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

ENGINE_REGISTER_MODULE(AnimationModule, 500)

void AnimationModule::Unregister(SkeletonRenderer* s) { std::erase(skeletons_, s); }
void AnimationModule::Unregister(Animator* a) { std::erase(animators_, a); }

void AnimationModule::Animate(Engine& e) {
  const TimeState& t = e.Time();
  // Tests the object alone, so a disabled SkeletonRenderer that is no SkeletonAnimation still
  // rebuilds its mesh.
  auto live = [](Component* c) { return c->GetGameObject() && c->GetGameObject()->ActiveInHierarchy(); };
  // Snapshots as Refs: event handlers may destroy or create skeletons and animators.
  std::vector<Ref<SkeletonRenderer>> skeletons(skeletons_.begin(), skeletons_.end());
  for (auto& r : skeletons) {
    SkeletonRenderer* s = r.Get();
    if (!s || !live(s)) continue;
    if (auto* anim = dynamic_cast<SkeletonAnimation*>(s)) {
      if (!anim->IsEnabledSelf()) continue;  // held in its last pose
      anim->Step(static_cast<float>(anim->UnscaledTime() ? t.unscaledDeltaTime : t.deltaTime));
    } else {
      s->RebuildMesh();
    }
  }
  // Copied after the skeleton pass, so an animator registered by a skeleton's event handler is
  // stepped in this same frame.
  std::vector<Ref<Animator>> animators(animators_.begin(), animators_.end());
  for (auto& r : animators) {
    Animator* a = r.Get();
    if (!a || !a->IsActiveAndEnabled()) continue;
    a->Step(static_cast<float>(a->UpdateMode() == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime));
  }
}

}  // namespace engine
