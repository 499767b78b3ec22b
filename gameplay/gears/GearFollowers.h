// Set-piece followers: each frame a gear's angle or a plank's / chain's position is mapped from where
// its target stands (or how far it has turned), so linked parts move in proportion. They only move
// their own object and report nothing.
//
// The ranges are designer-set; `dis` is the input span, worked out at start. A span of zero maps
// every input to the range's first end (logged once) rather than to a NaN position.
#pragma once
#include "engine/core/Component.h"

namespace game {

// Shared guard for the followers: the target is missing or gone -> warn once and hold still.
class GearFollowerBase : public engine::Behaviour {
  ENGINE_COMPONENT(GearFollowerBase, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<GearFollowerBase>&) {}

 protected:
  engine::Transform* Target(engine::GameObject* target);
  // |input - from| / span, with a zero span reading as 0.
  float Fraction(float input, float from, float span);

 private:
  bool warnedTarget_ = false;
  bool warnedSpan_ = false;
};

// A gear turned by how high its target stands: minAngles at maxY, maxAngles at minY.
class ChiLun5 : public GearFollowerBase {
  ENGINE_COMPONENT(ChiLun5, GearFollowerBase)
 public:
  static void Reflect(engine::TypeBuilder<ChiLun5>& t);
  void Start() override;
  void Update() override;

  engine::Ref<engine::GameObject> target;
  float minY = 0;
  float maxY = 0;
  float minAngles = 0;
  float maxAngles = 0;
  float dis = 0;
};

// A gear turned by how far right its target stands (maxY holds the upper x bound).
class ChiLunJoint6 : public GearFollowerBase {
  ENGINE_COMPONENT(ChiLunJoint6, GearFollowerBase)
 public:
  static void Reflect(engine::TypeBuilder<ChiLunJoint6>& t);
  void Start() override;
  void Update() override;

  engine::Ref<engine::GameObject> target;
  float minX = 0;
  float maxY = 0;
  float minAngles = 0;
  float maxAngles = 0;
  float dis = 0;
};

// A plank slid along x against its target's x: thismax at minX, thismin at maxY (the upper x bound).
class MuBanMove6 : public GearFollowerBase {
  ENGINE_COMPONENT(MuBanMove6, GearFollowerBase)
 public:
  static void Reflect(engine::TypeBuilder<MuBanMove6>& t);
  void Start() override;
  void Update() override;

  engine::Ref<engine::GameObject> target;
  float minX = 0;
  float maxY = 0;
  float thismin = 0;
  float thismax = 0;
  float dis = 0;
};

// A plank slid along x by how far its target (a lever or gear) has turned, over 0 to 70 degrees. A
// small backward turn reads as nearly 360 degrees and holds the plank at its far end.
class MuBanMove7 : public GearFollowerBase {
  ENGINE_COMPONENT(MuBanMove7, GearFollowerBase)
 public:
  static void Reflect(engine::TypeBuilder<MuBanMove7>& t);
  void Update() override;

  engine::Ref<engine::GameObject> tartget;
  float timeAll = 0;  // designer-set, not read
  float thisminX = 396.91f;
  float thismaxX = 397.82f;
};

// A chain raised as its target drops: thisminY with the target at maxY, thismaxY at minY and below.
class LianTiaoUpScript : public GearFollowerBase {
  ENGINE_COMPONENT(LianTiaoUpScript, GearFollowerBase)
 public:
  static void Reflect(engine::TypeBuilder<LianTiaoUpScript>& t);
  void Start() override;
  void Update() override;

  engine::Ref<engine::GameObject> target;
  float maxY = 18.458f;
  float minY = 12.50688f;
  float dis = 0;
  float thismaxY = 23.79f;
  float thisminY = 20.5464f;
};

}  // namespace game
