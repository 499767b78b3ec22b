// The travel scene's controller: plays the travel jingle, shows the chosen world's picture and,
// after 3 s of game time, loads that world's scene. A world whose scene is not in the build sends
// the player back to "selectship" instead of leaving them on the loading screen.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class GuoChangManager : public engine::Behaviour {
  ENGINE_COMPONENT(GuoChangManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<GuoChangManager>& t);

  void Start() override;
  // Whether the scene can be loaded: a registered or built-in document, or (archive builds) its archive.
  static bool SceneInBuild(const std::string& scene);

  // The six world pictures, inactive in the scene, indexed by the MgrData::MapName value.
  std::vector<engine::Ref<engine::GameObject>> SelectMap;

 private:
  engine::Routine TravelRoutine(std::string world);
};

}  // namespace game
