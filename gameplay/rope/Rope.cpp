/*
 * Draws a rope as one line through its segment objects and destroys the rope object when it has no
 * children left. Start fills the segment list, finds or adds the line renderer, hides the sprites
 * and sets started_; Update then redraws the line each frame through DrawLine. Without
 * UseLineRenderer none of this happens, including the removal.
 */
#include "gameplay/rope/Rope.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Rope)

namespace {
constexpr float kDefaultWidth = 0.5f;
}

void Rope::Reflect(engine::TypeBuilder<Rope>& t) {
  t.Field("SegmentsPrefabs", &Rope::SegmentsPrefabs)
      .Field("SegmentsMode", &Rope::SegmentsMode)
      .Field("OverflowMode", &Rope::OverflowMode)
      .Field("useBendLimit", &Rope::useBendLimit)
      .Field("bendLimit", &Rope::bendLimit)
      .Field("HangFirstSegment", &Rope::HangFirstSegment)
      .Field("FirstSegmentConnectionAnchor", &Rope::FirstSegmentConnectionAnchor)
      .Field("LastSegmentConnectionAnchor", &Rope::LastSegmentConnectionAnchor)
      .Field("HangLastSegment", &Rope::HangLastSegment)
      .Field("BreakableJoints", &Rope::BreakableJoints)
      .Field("BreakForce", &Rope::BreakForce)
      .Field("overlapFactor", &Rope::overlapFactor)
      .Field("nodes", &Rope::nodes)
      .Field("EnablePhysics", &Rope::EnablePhysics)
      .Field("UseLineRenderer", &Rope::UseLineRenderer)
      .Field("Width", &Rope::Width)
      .Field("RenderOrder", &Rope::RenderOrder)
      .Field("RopeMaterial", &Rope::RopeMaterial)
      .Field("segments", &Rope::segments);
}

void Rope::Start() {
  // Leaves started_ false, so switching UseLineRenderer on after Start has run does not make
  // Update draw.
  if (!UseLineRenderer) return;
  started_ = true;
  // The children are read once; one added later is not part of the line unless it is also put in
  // segments.
  if (segments.empty())
    for (engine::Transform* child : GetTransform()->Children()) segments.emplace_back(child);

  engine::GameObject* go = GetGameObject();
  engine::LineRenderer* line = go->GetComponent<engine::LineRenderer>();
  // A line renderer already on the object keeps its own material; RopeMaterial goes only to one
  // added here.
  if (!line && !segments.empty()) {
    line = go->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(static_cast<int>(segments.size()));
    if (RopeMaterial) line->SetSharedMaterial(RopeMaterial);
  }
  line_ = line;
  if (line) {
    // A width of 0 or less becomes 0.5, written back to the field.
    if (Width <= 0) Width = kDefaultWidth;
    line->SetSortingOrder(RenderOrder);
    line->SetStartWidth(Width);
    line->SetEndWidth(Width);
  }
  for (engine::SpriteRenderer* sprite : go->GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->SetEnabled(false);
  DrawLine();
}

void Rope::Update() {
  if (!UseLineRenderer || !started_) return;
  // Counts the children, not the entries of segments, so a rope whose listed segments all sit
  // under other parents is destroyed too.
  if (GetTransform()->ChildCount() == 0) {
    engine::Destroy(GetGameObject());
    return;
  }
  DrawLine();
}

void Rope::DrawLine() {
  engine::LineRenderer* line = line_.Get();
  if (!line) return;
  std::vector<engine::Vector3> points;
  points.reserve(segments.size());
  // If the third of five segments is gone, four points remain and the line runs straight from the
  // second to the fourth.
  for (auto& ref : segments)
    if (engine::Transform* t = ref.Get()) points.push_back(t->Position());
  line->SetPositions(std::move(points));
}

}  // namespace game
