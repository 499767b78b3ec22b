/*
 * Breaks an already detached piece again, with its segments stored bottom first. The owner fills
 * Chains and the drawing fields and then calls BuildLine, as there is no Awake here to do it. A
 * break keeps the front of the list, which is the lower part, and moves the upper rest to a
 * falling holder. Whatever falls this time loses its colliders and cannot be cut again through
 * this list.
 */
#include "gameplay/vines/TengWanScript2.h"

#include "engine/render/Material.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/vines/TengWanHelp.h"
#include "gameplay/vines/VineSegments.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TengWanScript2)

void TengWanScript2::Reflect(engine::TypeBuilder<TengWanScript2>& t) {
  t.Field("material", &TengWanScript2::material)
      .Field("RenderOrder", &TengWanScript2::RenderOrder)
      .Field("Chains", &TengWanScript2::Chains)
      .Field("topTw", &TengWanScript2::topTw)
      .Field("m_event", &TengWanScript2::m_event);
  t.Method("BreakTengWan", &TengWanScript2::BreakTengWan);
}

void TengWanScript2::BuildLine() { topTw = vine_segments::MakeLine(GetGameObject(), Chains, material, RenderOrder); }

void TengWanScript2::BreakTengWan(int BreakIndex) {
  if (BreakIndex <= 0) return;
  if (!vine_segments::CheckIndex("TengWanScript2", Name(), BreakIndex, Chains.size())) return;
  // With twelve segments and BreakIndex 9, k is 8: positions 0 to 8 stay, 8 is kicked, and 9 to 11
  // fall.
  const size_t k = static_cast<size_t>(BreakIndex - 1);
  vine_segments::Kick(Chains[k].Get());
  TengWanHelp* fallen = TengWanHelp::Create(GetGameObject(), "NewLine" + std::to_string(BreakIndex), material, RenderOrder);
  for (size_t i = Chains.size(); i-- > k + 1;) {
    if (engine::Transform* segment = Chains[i].Get()) {
      segment->SetParent(fallen->GetTransform(), true);
      vine_segments::LetFall(segment);
    }
    Chains.erase(Chains.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Bottom-first order: segment k's own hinge is the one to the position above it.
  vine_segments::Unhinge(Chains[k].Get());
  fallen->RebuildLine();
  // Comes after the reparenting, so the remaining line no longer includes the fallen segments.
  if (TengWanHelp* top = topTw.Get()) top->RebuildLine();
  if (m_event.HasAny()) {
    engine::SceneEvent once = std::move(m_event);
    m_event = engine::SceneEvent{};
    once.Invoke();
  }
}

}  // namespace game
