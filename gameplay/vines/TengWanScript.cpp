/*
 * Cuts a hanging vine in two at a given segment and hands the lower part to a new owner. The part
 * above stays in Chains and under the line holder made at Awake. The lower part goes either to a
 * falling TengWanHelp or, for a special vine, to a TengWanScript2 whose segments are rewired to
 * break that piece. Both paths finish moving segments before any line is rebuilt, because the
 * lines are read from the holders' children.
 */
#include "gameplay/vines/TengWanScript.h"

#include "engine/render/Material.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/vines/TengWanHelp.h"
#include "gameplay/vines/TengWanItemScript.h"
#include "gameplay/vines/TengWanScript2.h"
#include "gameplay/vines/VineSegments.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TengWanScript)

namespace {
// The eight segments nearest a detached piece's former bottom cannot be hit.
constexpr size_t kUnhittableSegments = 8;
// Passed on to the piece's own line and to the lines that later break off it, in place of the
// vine's RenderOrder.
constexpr int kPieceRenderOrder = 100;
}  // namespace

void TengWanScript::Reflect(engine::TypeBuilder<TengWanScript>& t) {
  t.Field("material", &TengWanScript::material)
      .Field("RenderOrder", &TengWanScript::RenderOrder)
      .Field("Chains", &TengWanScript::Chains)
      .Field("topTw", &TengWanScript::topTw)
      .Field("m_event", &TengWanScript::m_event)
      .Field("teShu", &TengWanScript::teShu);
  t.Method("BreakTengWan", &TengWanScript::BreakTengWan);
}

void TengWanScript::Awake() { BuildLine(); }

// Each call creates a new holder and points topTw at it, so it is meant to run once per vine.
void TengWanScript::BuildLine() { topTw = vine_segments::MakeLine(GetGameObject(), Chains, material, RenderOrder); }

void TengWanScript::BreakTengWan(int BreakIndex) {
  if (BreakIndex < 1) return;
  if (!vine_segments::CheckIndex("TengWanScript", Name(), BreakIndex, Chains.size())) return;
  // With six segments and BreakIndex 3, k is 2: Chains[2] is kicked and stays, Chains[3] to
  // Chains[5] leave. BreakIndex 6 kicks the last segment and detaches nothing, yet the event still
  // fires.
  const size_t k = static_cast<size_t>(BreakIndex - 1);
  vine_segments::Kick(Chains[k].Get());

  const std::string name = "NewLine" + std::to_string(BreakIndex);
  if (!teShu) {
    TengWanHelp* fallen = TengWanHelp::Create(GetGameObject(), name, material, RenderOrder);
    // Runs from the bottom up so that each erase removes the current last element and the smaller
    // indices stay valid.
    for (size_t i = Chains.size(); i-- > k + 1;) {
      engine::Transform* segment = Chains[i].Get();
      if (segment) {
        segment->SetParent(fallen->GetTransform(), true);
        vine_segments::LetFall(segment);
        // One hinge is released, that of the topmost detached segment; the rest stay linked and
        // fall as a chain.
        if (i == k + 1) vine_segments::Unhinge(segment);
      }
      Chains.erase(Chains.begin() + static_cast<std::ptrdiff_t>(i));
    }
    fallen->RebuildLine();
  } else {
    engine::GameObject* pieceObject = engine::GameObject::Create(name, GetTransform());
    pieceObject->GetTransform()->SetLocalPosition({0, 0, 0});
    auto* piece = pieceObject->AddComponent<TengWanScript2>();
    piece->RenderOrder = kPieceRenderOrder;
    piece->material = material;
    // Walking upward reverses the order: old segments 5, 4, 3 become positions 0, 1, 2 of the
    // piece. Dead segments are left out, so positions have no gaps.
    for (size_t i = Chains.size(); i-- > k + 1;) {
      engine::Transform* segment = Chains[i].Get();
      if (segment) {
        piece->Chains.emplace_back(segment);
        // The old event is dropped so that a later hit no longer reaches this vine through it.
        if (auto* item = segment->GetGameObject()->GetComponent<TengWanItemScript>()) item->m_event = engine::SceneEvent{};
        if (i == k + 1) vine_segments::Unhinge(segment);
      }
      Chains.erase(Chains.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = 0; i < piece->Chains.size(); ++i) {
      engine::Transform* segment = piece->Chains[i].Get();
      if (!segment) continue;
      // In a piece of twelve, positions 0 to 7 lose their colliders and 8 to 11 are set up to
      // break the piece.
      if (i < kUnhittableSegments) {
        vine_segments::DisableCollider(segment);
      } else if (auto* item = segment->GetGameObject()->GetComponent<TengWanItemScript>()) {
        item->teShu = true;
        item->index = static_cast<int>(i);
        item->tengWanScript2 = piece;
      }
    }
    // Needs the filled Chains, and it is also what moves the segments out of the old holder; the
    // top line below must be rebuilt after it.
    piece->BuildLine();
  }

  if (TengWanHelp* top = topTw.Get()) top->RebuildLine();
  if (m_event.HasAny()) {
    // Dropped before it runs: a handler that breaks the vine again must not raise it twice.
    engine::SceneEvent once = std::move(m_event);
    m_event = engine::SceneEvent{};
    once.Invoke();
  }
}

}  // namespace game
