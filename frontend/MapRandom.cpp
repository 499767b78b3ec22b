/*
 * Start draws a slot and Place gives every strip present a position, wrapping round the row. The
 * strip on slot 0 is then put directly into the look that MapMoveScript reaches through its fades.
 */
#include "frontend/MapRandom.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/MapMoveScript.h"

namespace game {

void MapRandom::Reflect(engine::TypeBuilder<MapRandom>& t) {
  t.Field("Scenes", &MapRandom::Scenes).Field("Pos_Xs", &MapRandom::Pos_Xs).Field("meshRenderer", &MapRandom::meshRenderer);
}

// Six strips give 0 to 4; two give just 0.
int MapRandom::DrawStart(int count) { return count > 1 ? engine::Random::Range(0, count - 1) : 0; }

void MapRandom::Start() {
  int count = static_cast<int>(Scenes.size());
  if (count == 0) {
    engine::Log::Warning("MapRandom: no strips to lay out");
    return;
  }
  if (count != 6) engine::Log::Warningf("MapRandom: {} strips instead of six; they share {} slots", count, count);
  Place(DrawStart(count));
}

void MapRandom::Place(int s) {
  int count = static_cast<int>(Scenes.size());
  if (count == 0) return;
  // Slots past the designed positions continue the row at the last spacing.
  auto slotX = [this](int slot) -> float {
    if (slot < static_cast<int>(Pos_Xs.size())) return static_cast<float>(Pos_Xs[static_cast<size_t>(slot)]);
    int n = static_cast<int>(Pos_Xs.size());
    float last = n > 0 ? static_cast<float>(Pos_Xs.back()) : 0;
    float step = n > 1 ? last - static_cast<float>(Pos_Xs[static_cast<size_t>(n - 2)]) : 80;
    // With the default positions, slot 6 lies at 400 + 80 * (6 - 5) = 480.
    return last + step * static_cast<float>(slot - (n - 1));
  };
  for (int j = 0; j < count; ++j) {
    MapMoveScript* strip = Scenes[static_cast<size_t>(j)].Get();
    // The missing strip's slot stays empty; the others keep their places.
    if (!strip) {
      engine::Log::Warningf("MapRandom: strip {} is missing", j);
      continue;
    }
    // The second modulo keeps a negative start in range: s = -1 puts strip 0 of six on slot 5.
    // With s = 4, strip 2 gets slot 0.
    int slot = ((s + j) % count + count) % count;
    strip->GetTransform()->SetPosition({slotX(slot), 0, 0});
    if (slot != 0) continue;
    // Orders 1 and 22 are those of MapMoveScript::RaiseOrders and must stay equal to them.
    for (auto& [r, order] : {std::pair{strip->spriteRenderers_Sky.Get(), 1}, std::pair{strip->spriteRenderers_WaterBg.Get(), 22}}) {
      if (!r) continue;
      r->SetColor(engine::Color::White());
      r->SetSortingOrder(order);
      r->GetGameObject()->SetActive(true);
    }
    if (engine::MeshRenderer* sea = meshRenderer.Get()) sea->GetMaterial()->SetColor(strip->color);
  }
}

ENGINE_REGISTER_COMPONENT(MapRandom)

}  // namespace game
