// A detached piece of a special vine, made at run time: its segments run from the former bottom up,
// and a hit on one of its upper segments breaks it again.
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

class TengWanScript2 : public engine::Behaviour {
  ENGINE_COMPONENT(TengWanScript2, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TengWanScript2>& t);

  std::shared_ptr<engine::Material> material;
  int RenderOrder = 0;
  std::vector<engine::Ref<engine::Transform>> Chains;
  engine::Ref<TengWanHelp> topTw;
  engine::SceneEvent m_event;

  void BuildLine();
  // Breaks the piece at position BreakIndex (1-based in its own Chains): that segment minus one gets
  // the kick, the segments above it drop away. Numbers of 0 or less do nothing.
  void BreakTengWan(int BreakIndex);
};

}  // namespace game
