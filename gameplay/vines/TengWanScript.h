// A hanging vine: a column of hinged segments, top to bottom, drawn as one line. Breaking it below a
// segment kicks that segment, unhinges the part below and lets it fall as a second line with its
// colliders off (a special vine keeps the part as a separately breakable piece instead). The designer
// event fires on the first break only.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace game {

class TengWanHelp;

class TengWanScript : public engine::Behaviour {
  ENGINE_COMPONENT(TengWanScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TengWanScript>& t);

  std::shared_ptr<engine::Material> material;
  int RenderOrder = 0;
  // The segments, top to bottom; each has a body, a collider, a hinge to the one above and a
  // TengWanItemScript.
  std::vector<engine::Ref<engine::Transform>> Chains;
  // Draws the hanging part (made at start).
  engine::Ref<TengWanHelp> topTw;
  engine::SceneEvent m_event;
  // Special vine: a break detaches a breakable piece.
  bool teShu = false;

  void Awake() override;

  // Makes the line holder "DefautTop", moves the segments under it and draws them.
  void BuildLine();
  // Breaks the vine below segment BreakIndex (1-based); numbers below 1 do nothing, numbers past the
  // last segment are logged and do nothing.
  void BreakTengWan(int BreakIndex);
};

}  // namespace game
