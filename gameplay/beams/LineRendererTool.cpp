/*
 * Copies transform positions into a line and then the finished line into its glow. Start sets the
 * point count once; Refresh only moves points that already exist.
 */
#include "gameplay/beams/LineRendererTool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LineRendererTool)

void LineRendererTool::Reflect(engine::TypeBuilder<LineRendererTool>& t) {
  t.Field("Chains", &LineRendererTool::Chains).Field("RenderOrder", &LineRendererTool::RenderOrder).Field("Glow", &LineRendererTool::Glow);
  t.Method("Refresh", &LineRendererTool::Refresh);
}

void LineRendererTool::Start() {
  Tr = engine::Ref<engine::Transform>(GetTransform());
  line_ = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
  engine::LineRenderer* line = line_.Get();
  if (line && !Chains.empty()) {
    line->SetPositionCount(static_cast<int>(Chains.size()));
    line->SetUseWorldSpace(true);
  }
  if (line) line->SetSortingOrder(RenderOrder);
  Refresh();
}

void LineRendererTool::FixedUpdate() { Refresh(); }

void LineRendererTool::Refresh() {
  // A beam may call Refresh before Start has run, so the line is looked up here too.
  if (!line_) line_ = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
  engine::LineRenderer* line = line_.Get();
  if (!line) return;
  // The smaller count wins: 2 line points with 3 chains move 2 points. An empty chain entry leaves
  // its point where it was.
  const int n = std::min(line->PositionCount(), static_cast<int>(Chains.size()));
  for (int i = 0; i < n; ++i)
    if (engine::Transform* c = Chains[i].Get()) line->SetPosition(i, c->Position());
  if (engine::LineRenderer* glow = Glow.Get()) {
    glow->SetUseWorldSpace(true);
    std::vector<engine::Vector3> points = line->Positions();
    // The glow works in world space, so points held in the line's local space are converted first.
    if (!line->UseWorldSpace())
      for (auto& p : points) p = line->GetTransform()->TransformPoint(p);
    glow->SetPositions(std::move(points));
    glow->SetEnabled(line->Enabled());
  }
}

}  // namespace game
