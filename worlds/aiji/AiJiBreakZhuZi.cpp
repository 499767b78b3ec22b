/*
 * Breaks a pillar after one matching collision, or after several in the stronger mode, while a
 * direct call to Break skips the counting. Break holds the body still, turns off its collider and
 * art, launches the pieces and invokes m_event. Only then does it schedule the object's removal,
 * so broken_ has to block repeat calls during the delay.
 */
#include "worlds/aiji/AiJiBreakZhuZi.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "core/SoundVariant.h"
#include "worlds/aiji/AiJiTools.h"

namespace game {

void AiJiBreakZhuZi::Reflect(engine::TypeBuilder<AiJiBreakZhuZi>& t) {
  t.Field("BreakRigidbody2Ds", &AiJiBreakZhuZi::BreakRigidbody2Ds)
      .Field("spriteRenderers", &AiJiBreakZhuZi::spriteRenderers)
      .Field("m_event", &AiJiBreakZhuZi::m_event)
      .Field("tagStr", &AiJiBreakZhuZi::tagStr)
      .Field("mType", &AiJiBreakZhuZi::mType);
  t.Method("Break", &AiJiBreakZhuZi::Break);
}

void AiJiBreakZhuZi::OnCollisionEnter2D(const engine::Collision2D& c) {
  engine::Collider2D* other = c.Collider();
  if (!other || !other->CompareTag(GameTags::NameOf(tagStr))) return;
  // Returns before the counter, so Hits() stays 0 in this mode.
  if (mType == BreakStrength::Nomal) {
    Break();
    return;
  }
  // Stronger: the third hit breaks it; later hits only count.
  int before = hits_++;
  // The old count is tested: it reads 0, 1, then 2 on the third hit. From 3 on the test fails.
  if (before == 2) Break();
}

void AiJiBreakZhuZi::Break() {
  if (broken_ || GetGameObject()->IsDestroyPending()) return;
  broken_ = true;
  aiji::PlayOnce(SoundVariant("staute_break", 1, 3));
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    body->SetBodyType(engine::RigidbodyType2D::Static);
  }
  if (auto* own = GetComponent<engine::PolygonCollider2D>()) own->SetEnabled(false);
  aiji::HideSprites(spriteRenderers);
  for (const auto& ref : BreakRigidbody2Ds) {
    engine::Rigidbody2D* piece = ref.Get();
    // A piece may be gone or about to go; it is passed over and the others still fly.
    if (!piece || piece->GetGameObject()->IsDestroyPending()) continue;
    // A slightly different gravity for each piece keeps them from falling in step.
    piece->SetGravityScale(engine::Random::Range(0.8f, 1.2f));
    piece->GetGameObject()->SetActive(true);
    piece->AddForce({static_cast<float>(engine::Random::Range(20, 30)), static_cast<float>(engine::Random::Range(-10, 10))},
                    engine::ForceMode2D::Impulse);
  }
  m_event.Invoke();
  engine::Destroy(GetGameObject(), kRemoveAfter);
}

ENGINE_REGISTER_COMPONENT(AiJiBreakZhuZi)

}  // namespace game
