#include "worlds/aiji/AiJiBreakObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "worlds/aiji/AiJiTools.h"

namespace game {

void AiJiBreakObj::Reflect(engine::TypeBuilder<AiJiBreakObj>& t) {
  t.Field("BreakRigidbody2Ds", &AiJiBreakObj::BreakRigidbody2Ds)
      .Field("spriteRenderers", &AiJiBreakObj::spriteRenderers)
      .Field("m_event", &AiJiBreakObj::m_event)
      .Field("tagStr", &AiJiBreakObj::tagStr);
  t.Method("Break", &AiJiBreakObj::Break);
}

void AiJiBreakObj::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other && other->CompareTag(GameTags::NameOf(tagStr))) Break();
}

void AiJiBreakObj::Break() {
  // Every later contact (the pieces, the next shell) finds it broken.
  if (broken_ || GetGameObject()->IsDestroyPending()) return;
  broken_ = true;
  aiji::PlayVariant("staute_break", 1, 3);
  if (auto* own = GetComponent<engine::PolygonCollider2D>()) own->SetEnabled(false);
  aiji::HideSprites(spriteRenderers);
  for (const auto& ref : BreakRigidbody2Ds) {
    engine::Rigidbody2D* body = ref.Get();
    if (!body) continue;
    body->GetGameObject()->SetActive(true);
    body->AddForce({static_cast<float>(engine::Random::Range(60, 100)), static_cast<float>(engine::Random::Range(-20, 20))},
                   engine::ForceMode2D::Impulse);
  }
  m_event.Invoke();
}

ENGINE_REGISTER_COMPONENT(AiJiBreakObj)

}  // namespace game
