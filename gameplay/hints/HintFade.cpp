/*
 * Fades widgets first, then sprites, and schedules the root's destruction for the moment the fades
 * end.
 */
#include "gameplay/hints/HintFade.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UIWidget.h"

namespace game::hint_fade {

namespace {
void Fade(engine::GameObject* go) {
  // Any alpha tween the scene runs on it (a pulsing dot) is replaced by the one fade.
  engine::TweenAlpha* fade = engine::TweenAlpha::Begin(go, kHideSeconds, 0);
  if (!fade) return;
  // One pass ends at alpha 0; a looping style would bring the picture back.
  fade->style = engine::UITweenStyle::Once;
  fade->ignoreTimeScale = false;
  fade->delay = 0;
}
}  // namespace

void FadeOutAndDestroy(engine::GameObject* root, std::vector<engine::Ref<engine::Renderer>>& faded) {
  if (!root) return;
  for (engine::UIWidget* w : root->GetComponentsInChildren<engine::UIWidget>(true)) {
    faded.emplace_back(w);
    Fade(w->GetGameObject());
  }
  for (engine::SpriteRenderer* s : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    // An object with both a widget and a sprite was handled by the first loop; without this skip
    // it would be listed and faded twice.
    if (s->GetGameObject()->GetComponent<engine::UIWidget>()) continue;
    faded.emplace_back(s);
    Fade(s->GetGameObject());
  }
  engine::Destroy(root, kHideSeconds);
}

}  // namespace game::hint_fade
