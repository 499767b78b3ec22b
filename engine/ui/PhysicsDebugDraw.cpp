// Draws collider and joint outlines over the world when the physics debug view is on (the
// "physics-debug" setting, `boat --physics-debug`): an authoring aid for scene documents. It lives here
// because this library sees both the physics world and the renderer.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Module.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsDebug.h"
#include "engine/render/RenderModule.h"

namespace engine {
namespace {

class PhysicsDebugDraw : public Module {
 public:
  explicit PhysicsDebugDraw(Engine&) {}
  const char* Name() const override { return "PhysicsDebugDraw"; }

  // Before the render phase, so the lines belong to this frame.
  void Visibility(Engine&) override {
    if (!Physics2D::DebugDrawEnabled()) return;
    RenderModule* r = Engine::Current().Render();
    if (!r) return;
    PhysicsDebugGeometry g = Physics2D::DebugGeometry();
    for (auto& s : g.shapes) {
      Color c = s.trigger ? Color{1, 0.8f, 0.1f, 1} : s.isStatic ? Color{0.3f, 0.9f, 0.3f, 1} : s.awake ? Color{1, 0.4f, 0.7f, 1} : Color{0.6f, 0.6f, 0.6f, 1};
      switch (s.kind) {
        case PhysicsDebugShape::Kind::Polygon:
          for (size_t i = 0; i < s.points.size(); ++i) r->DrawLine(s.points[i], s.points[(i + 1) % s.points.size()], c);
          break;
        case PhysicsDebugShape::Kind::Edge:
          for (size_t i = 0; i + 1 < s.points.size(); ++i) r->DrawLine(s.points[i], s.points[i + 1], c);
          break;
        case PhysicsDebugShape::Kind::Circle: {
          constexpr int kSegments = 24;
          for (int i = 0; i < kSegments; ++i) {
            float a0 = 2 * Mathf::PI * i / kSegments, a1 = 2 * Mathf::PI * (i + 1) / kSegments;
            r->DrawLine(s.center + Vector2{std::cos(a0), std::sin(a0)} * s.radius, s.center + Vector2{std::cos(a1), std::sin(a1)} * s.radius, c);
          }
          break;
        }
      }
    }
    for (auto& j : g.joints) {
      r->DrawLine(j.bodyA, j.anchorA, Color{0.4f, 0.8f, 1, 1});
      r->DrawLine(j.anchorA, j.anchorB, Color{0.4f, 0.8f, 1, 1});
      r->DrawLine(j.anchorB, j.bodyB, Color{0.4f, 0.8f, 1, 1});
    }
  }
};

}  // namespace

ENGINE_REGISTER_MODULE(PhysicsDebugDraw, 650)

}  // namespace engine
