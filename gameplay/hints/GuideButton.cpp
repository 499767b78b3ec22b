/*
 * Puts the hint in place in Awake, then in Start fades it in and listens for trigger events of
 * another object through that object's Collider2DEvent relay. The first entry by a collider tagged
 * Player sets gone_, switches the trigger off and starts the fade-out, after which the hint
 * deactivates itself. OnDestroy takes the handler off the relay again.
 */
#include "gameplay/hints/GuideButton.h"

#include "core/App.h"
#include "core/Detection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/TweenAlpha.h"
#include "gameplay/relays/Collider2DEvent.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GuideButton)

namespace {
void FadeTo(engine::GameObject* go, float alpha) {
  if (engine::TweenAlpha* fade = engine::TweenAlpha::Begin(go, GuideButton::kFadeSeconds, alpha)) fade->ignoreTimeScale = false;
}
}  // namespace

void GuideButton::Reflect(engine::TypeBuilder<GuideButton>& t) {
  t.Field("disappearTrigger", &GuideButton::disappearTrigger);
}

void GuideButton::Awake() {
  if (engine::Camera* cam = engine::Camera::Main()) {
    // Distance from the camera to the z = 0 plane for a camera looking along +z: at z = -10 the
    // depth is 10.
    const float depth = -cam->GetTransform()->Position().z;
    const engine::Vector3 corner = cam->ScreenToWorldPoint({static_cast<float>(cam->PixelWidth()), 0, depth});
    GetTransform()->SetPosition(corner + engine::Vector3{-2.2f, 2, 0});
  }
  engine::Transform* self = GetTransform();
  // Comes after the corner placement so that on a long landscape screen the fixed local position
  // replaces it.
  Detection::IfLongScreen([self] { self->SetLocalPosition({13.5f, -5.1f, 10}); }, Detection::Orientation::LandScape);
}

void GuideButton::Start() {
  FadeTo(GetGameObject(), 1);
  if (engine::Collider2D* c = GetGameObject()->GetComponent<engine::Collider2D>()) c->SetEnabled(true);
  if (!disappearTrigger) {
    engine::Log::Warningf("GuideButton \"{}\": disappearTrigger is not set; the hint stays", Name());
    return;
  }
  if (Collider2DEvent* relay = Collider2DEvent::Get(disappearTrigger.Get()))
    relay->Event_TriggerEnter2D.Add(this, &GuideButton::OnTriggerCrossed);
}

void GuideButton::OnDestroy() {
  if (engine::GameObject* trigger = disappearTrigger.Get())
    if (Collider2DEvent* relay = trigger->GetComponent<Collider2DEvent>()) relay->Event_TriggerEnter2D.Remove(this, &GuideButton::OnTriggerCrossed);
}

void GuideButton::OnTriggerCrossed(engine::GameObject*, engine::Collider2D* other) {
  if (gone_ || !other || !other->GetGameObject()->CompareTag("Player")) return;
  gone_ = true;
  // The trigger goes at once, but the hint stays active for kFadeSeconds, because deactivating it
  // now would cut the fade short.
  if (engine::GameObject* trigger = disappearTrigger.Get()) trigger->SetActive(false);
  FadeTo(GetGameObject(), 0);
  After(kFadeSeconds, [this] { GetGameObject()->SetActive(false); });
}

}  // namespace game
