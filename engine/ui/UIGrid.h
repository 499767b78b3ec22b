// Lays its children out in cells of cellWidth by cellHeight UI units, left to right and downwards
// (Horizontal) or downwards and left to right (Vertical), `maxPerLine` per line (0: one line).
// Inactive children are skipped with `hideInactive`; Alphabetic sorting orders them by name.
// Laid out when it starts, on Reposition, and in the frame `repositionNow` is set.
#pragma once
#include "engine/core/Component.h"

namespace engine {

enum class UIGridArrangement { Horizontal = 0, Vertical = 1 };
enum class UIGridSorting { None = 0, Alphabetic = 1 };

class UIGrid : public Behaviour {
  ENGINE_COMPONENT(UIGrid, Behaviour)
 public:
  static void Reflect(TypeBuilder<UIGrid>& t);

  UIGridArrangement arrangement = UIGridArrangement::Horizontal;
  float cellWidth = 200;
  float cellHeight = 200;
  int maxPerLine = 0;
  UIGridSorting sorting = UIGridSorting::None;
  bool hideInactive = true;
  bool repositionNow = false;

  void Reposition();
  void Start() override { Reposition(); }
  void Update() override;
};

}  // namespace engine
