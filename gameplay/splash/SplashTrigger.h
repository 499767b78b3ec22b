// What the two water-surface splash triggers share: a tagged object entering the trigger ripples the
// water at its position, drops a pooled splash there and plays its fall-in sound. Every entry splashes
// again. The two differ only in their table of tags and sounds.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class WaterSurface;

class SplashTrigger : public engine::Behaviour {
  ENGINE_COMPONENT(SplashTrigger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<SplashTrigger>& t);

  // The water surface that takes the ripple.
  engine::Ref<WaterSurface> waterSurface;
  // The ripple's vertex velocity and width.
  float hight = 0;
  float width = 0;

  // A ripple at `p` (without the water's own particles and sound) and a "lizidiaoluo" splash there.
  void SplashAt(engine::Vector3 p);

  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // One row: any of these tags plays the sound name + a variant in [1, variantsEnd).
  struct Row {
    std::vector<std::string_view> tags;
    const char* sound;
    int variantsEnd;
  };
  virtual const std::vector<Row>& Table() const = 0;

 private:
  bool warned_ = false;
};

// On the water the boat's tools fall into: white metal, laser cannon parts, gun mounts.
class LuoShuiHelpScript : public SplashTrigger {
  ENGINE_COMPONENT(LuoShuiHelpScript, SplashTrigger)
 public:
  static void Reflect(engine::TypeBuilder<LuoShuiHelpScript>&) {}
  const std::vector<Row>& Table() const override;
};

// On the water city's water: the robot arm's claw and the water city's iron cannon parts.
class LuoShuiScriptHelp : public SplashTrigger {
  ENGINE_COMPONENT(LuoShuiScriptHelp, SplashTrigger)
 public:
  static void Reflect(engine::TypeBuilder<LuoShuiScriptHelp>&) {}
  const std::vector<Row>& Table() const override;
};

}  // namespace game
