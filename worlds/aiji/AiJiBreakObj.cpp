/*
 * Shatters an object once, on a matching trigger contact or a direct call to Break. Both routes
 * meet in Break, where a flag lets only the first pass. The order inside matters: DressPieces
 * copies sprite, colour, flips and pose from the intact art onto the pieces, then the art is
 * hidden, and then the pieces are switched on and pushed. Listeners of m_event run last, when the
 * pieces are already moving.
 */
#include "worlds/aiji/AiJiBreakObj.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Bounds.h"
#include "engine/render/SpriteRenderer.h"
#include "core/SoundVariant.h"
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
  // Set before any other work, so a listener of m_event that calls Break again returns at once.
  broken_ = true;
  aiji::PlayOnce(SoundVariant("staute_break", 1, 3));
  if (auto* own = GetComponent<engine::PolygonCollider2D>()) own->SetEnabled(false);
  // Must come before HideSprites: DressPieces skips renderers that are disabled or have no bounds.
  DressPieces();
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

void AiJiBreakObj::DressPieces() {
  struct Part {
    engine::SpriteRenderer* art;
    float area;
    bool used;
  };
  std::vector<Part> parts;
  for (const auto& ref : spriteRenderers) {
    engine::SpriteRenderer* r = ref.Get();
    engine::Bounds b;
    // Only art that is switched on and has a sprite and bounds can be handed to a piece.
    if (!r || !r->GetSprite() || !r->IsEnabledSelf() || !r->GetWorldBounds(b)) continue;
    const engine::Vector3 size = b.max - b.min;
    parts.push_back({r, size.x * size.y, false});
  }
  // The biggest parts break off first: a cat falls apart into body, plinth, head and an ear.
  std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.area > b.area; });
  // Drops the smallest surplus: with 6 parts and 4 entries in BreakRigidbody2Ds, the 4 largest
  // stay. Null entries count towards that size too.
  if (parts.size() > BreakRigidbody2Ds.size()) parts.resize(BreakRigidbody2Ds.size());
  for (const auto& ref : BreakRigidbody2Ds) {
    engine::Rigidbody2D* body = ref.Get();
    if (!body) continue;
    engine::GameObject* piece = body->GetGameObject();
    auto* picture = piece->GetComponent<engine::SpriteRenderer>();
    if (!picture) picture = piece->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!picture) continue;
    const engine::Vector3 at = piece->GetTransform()->Position();
    Part* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    // Greedy match in list order: each piece takes the closest part still free, so an earlier
    // piece can claim a part that a later one is nearer to. Squared distance is enough for
    // comparing.
    for (Part& p : parts) {
      if (p.used) continue;
      const float d = (p.art->GetTransform()->Position() - at).SqrMagnitude();
      if (d < best) best = d, nearest = &p;
    }
    // More pieces than parts: the rest stay plain chips.
    if (!nearest) continue;
    nearest->used = true;
    engine::SpriteRenderer* art = nearest->art;
    picture->SetSprite(art->GetSprite());
    picture->SetColor(art->GetColor());
    picture->SetFlipX(art->FlipX());
    picture->SetFlipY(art->FlipY());
    engine::Transform* t = piece->GetTransform();
    // The piece jumps to where the part was drawn; its own placement served only to choose the
    // part.
    t->SetPosition(art->GetTransform()->Position());
    t->SetRotation(art->GetTransform()->Rotation());
    t->SetLocalScale(art->GetTransform()->LocalScale());
  }
}

ENGINE_REGISTER_COMPONENT(AiJiBreakObj)

}  // namespace game
