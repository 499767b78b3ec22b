/*
 * Places the child transforms in a grid by rewriting their local x and y. Reposition gathers the
 * children, optionally sorts them, and turns each one's index into a cell; Update runs it when the
 * repositionNow flag is up.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIGrid)

void UIGrid::Reflect(TypeBuilder<UIGrid>& t) {
  t.Field("arrangement", &UIGrid::arrangement)
      .Field("cellWidth", &UIGrid::cellWidth)
      .Field("cellHeight", &UIGrid::cellHeight)
      .Field("maxPerLine", &UIGrid::maxPerLine)
      .Field("sorting", &UIGrid::sorting)
      .Field("hideInactive", &UIGrid::hideInactive)
      .Field("repositionNow", &UIGrid::repositionNow)
      .Method("Reposition", &UIGrid::Reposition);
}

void UIGrid::Update() {
  if (!repositionNow) return;
  // Lowered first, so one request gives one layout.
  repositionNow = false;
  Reposition();
}

void UIGrid::Reposition() {
  std::vector<Transform*> items;
  for (Transform* c : GetTransform()->Children())
    if (!hideInactive || c->GetGameObject()->ActiveSelf()) items.push_back(c);
  // Stable, so children with equal names keep their sibling order.
  if (sorting == UIGridSorting::Alphabetic)
    std::stable_sort(items.begin(), items.end(), [](Transform* a, Transform* b) { return a->Name() < b->Name(); });
  for (size_t i = 0; i < items.size(); ++i) {
    int n = static_cast<int>(i);
    // With maxPerLine 3, item 7 gets along 1 and across 2: Horizontal with 200 by 200 cells puts
    // it at (200, -400).
    int along = maxPerLine > 0 ? n % maxPerLine : n;
    int across = maxPerLine > 0 ? n / maxPerLine : 0;
    // Read first so that z survives.
    Vector3 p = items[i]->LocalPosition();
    if (arrangement == UIGridArrangement::Horizontal) {
      p.x = cellWidth * along;
      p.y = -cellHeight * across;
    } else {
      p.x = cellWidth * across;
      p.y = -cellHeight * along;
    }
    items[i]->SetLocalPosition(p);
  }
}

}  // namespace engine
