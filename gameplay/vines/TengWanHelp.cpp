/*
 * Keeps a drawn line attached to a group of vine segments and disposes of the group once it has
 * dropped away. A holder starts with no points, its owner moves segments under it, and RebuildLine
 * then takes the holder's direct children as the point list. From there Update copies segment
 * positions into the line each frame. Reparenting has to come before RebuildLine, because later
 * changes to the children are not picked up until it runs again.
 */
#include "gameplay/vines/TengWanHelp.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TengWanHelp)

void TengWanHelp::Reflect(engine::TypeBuilder<TengWanHelp>& t) {
  t.Field("Chains", &TengWanHelp::Chains).Field("LineRend", &TengWanHelp::LineRend);
  t.Method("RebuildLine", &TengWanHelp::RebuildLine);
}

TengWanHelp* TengWanHelp::Create(engine::GameObject* parent, const std::string& name,
                                 std::shared_ptr<engine::Material> material, int sortingOrder) {
  engine::GameObject* holder = engine::GameObject::Create(name, parent->GetTransform());
  holder->GetTransform()->SetLocalPosition({0, 0, 0});
  auto* help = holder->AddComponent<TengWanHelp>();
  auto* line = holder->AddComponent<engine::LineRenderer>();
  if (material) line->SetSharedMaterial(std::move(material));
  line->SetSortingOrder(sortingOrder);
  line->SetStartWidth(0.5f);
  line->SetPositionCount(0);
  help->LineRend = line;
  return help;
}

// Chains is refilled even when the line is gone, since Update still needs the list to notice a
// fallen segment.
void TengWanHelp::RebuildLine() {
  Chains.clear();
  for (engine::Transform* child : GetTransform()->Children()) Chains.emplace_back(child);
  engine::LineRenderer* line = LineRend.Get();
  if (!line) return;
  line->SetPositionCount(static_cast<int>(Chains.size()));
  for (size_t i = 0; i < Chains.size(); ++i) line->SetPosition(static_cast<int>(i), Chains[i]->Position());
}

void TengWanHelp::Update() {
  if (removing_) return;
  engine::LineRenderer* line = LineRend.Get();
  for (size_t i = 0; i < Chains.size(); ++i) {
    engine::Transform* t = Chains[i].Get();
    // A dead segment is skipped without shifting the others, so its point stays where it was last
    // drawn.
    if (!t) continue;
    const engine::Vector3 p = t->Position();
    // One segment is enough, and the test is strict: y = -30 stays, y = -30.1 removes the holder.
    if (p.y < kLostBelowY) {
      removing_ = true;
      engine::Destroy(GetGameObject());
      return;
    }
    if (line && static_cast<int>(i) < line->PositionCount()) line->SetPosition(static_cast<int>(i), p);
  }
}

}  // namespace game
