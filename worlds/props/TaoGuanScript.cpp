/*
 * Turns the first boat contact into one delayed break. The object's contact relay calls OnHit,
 * which latches `deal` and schedules Break; Break then swaps the whole jar for its pieces and
 * tells the scene last. Break doesn't look at `deal` itself, so a direct call breaks the jar at
 * once.
 */
#include "worlds/props/TaoGuanScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "worlds/props/PropSounds.h"

namespace game {

void TaoGuanScript::Reflect(engine::TypeBuilder<TaoGuanScript>& t) {
  t.Field("deal", &TaoGuanScript::deal)
      .Field("BreakRigidbody2Ds", &TaoGuanScript::BreakRigidbody2Ds)
      .Field("spriteRenderers", &TaoGuanScript::spriteRenderers)
      .Field("m_event", &TaoGuanScript::m_event);
}

void TaoGuanScript::Awake() {
  if (auto* relay = Collider2DEvent::Get(GetGameObject())) relay->Event_ColliderEnter2D.Add(this, &TaoGuanScript::OnHit);
}

void TaoGuanScript::OnHit(engine::GameObject*, const engine::Collision2D& c) {
  if (deal || !props::Tagged(c.Collider(), "Ship")) return;
  // Latched at the hit and not at the break, so more contacts during the half-second wait can't
  // schedule a second Break.
  deal = true;
  After(kBreakAfter, [this] { Break(); });
}

void TaoGuanScript::Break() {
  props::PlayOneShot("ceramic_break1");
  if (auto* jar = GetComponent<engine::PolygonCollider2D>()) jar->SetEnabled(false);
  for (const auto& s : spriteRenderers)
    if (engine::SpriteRenderer* r = s.Get()) r->SetEnabled(false);
  for (const auto& p : BreakRigidbody2Ds) {
    engine::Rigidbody2D* piece = p.Get();
    if (!piece) continue;
    // Activated before the push, so the impulse goes to a body that is already in play.
    piece->GetGameObject()->SetActive(true);
    float x = static_cast<float>(engine::Random::Range(100, 300));
    float y = static_cast<float>(engine::Random::Range(60, 100));
    piece->AddForce({x, y}, engine::ForceMode2D::Impulse);
  }
  m_event.Invoke();
}

ENGINE_REGISTER_COMPONENT(TaoGuanScript)

}  // namespace game
