// A visibility proxy: a renderer with bounds (usually not visible to the eye), placed as a child of
// the object it controls. At start it moves itself under the shared holder "Visible Root" (so that
// switching its target off does not switch it off too); from then on its target is active exactly
// while the proxy's renderer is in view. Its name carries a marker of the current state:
// "( 0 0 )   " in view, "( -  - )   " out of view.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class VisibleRange : public engine::Behaviour {
  ENGINE_COMPONENT(VisibleRange, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<VisibleRange>& t);

  static constexpr const char* kRootName = "Visible Root";
  static constexpr const char* kVisiblePrefix = "( 0 0 )   ";
  static constexpr const char* kInvisiblePrefix = "( -  - )   ";

  void Start() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  // The object switched on and off; the parent at start when not set.
  engine::Ref<engine::GameObject> _Target;
  // The holder shared by every VisibleRange of the scene; made again when its scene is gone.
  static engine::Ref<engine::Transform> VisibleRoot;

 private:
  bool RendererVisible() const;
  void Rename();
  std::string baseName_;
  bool named_ = false;
};

}  // namespace game
