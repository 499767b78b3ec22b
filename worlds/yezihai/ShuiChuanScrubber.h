// Parts that show the frame matching a hinged body's angle: a chain, a gear and two conveyors whose
// animation is scrubbed by the body the water turns (0 to L degrees spans the animation).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
}

namespace game {

class ShuiChuanScrubber : public engine::Behaviour {
  ENGINE_COMPONENT(ShuiChuanScrubber, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanScrubber>& t);

  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::Rigidbody2D> rigidbody2;
  float timeAll = 0;

  void Start() override;
  void Update() override;
  // False when the part has no usable animation: it then does nothing.
  bool Ready() const { return ready_; }
  // The track time for a body angle in degrees (any value; read in [0, 360)).
  float TrackTimeFor(float degrees) const;

 protected:
  // The animation scrubbed, the angle span and the share of the animation used.
  virtual const char* AnimationName() const { return "daozhuan"; }
  virtual float Span() const { return 150; }
  virtual float Share() const { return 1; }

 private:
  bool ready_ = false;
};

class ShuiChuanLeave2_LianTiao : public ShuiChuanScrubber {
  ENGINE_COMPONENT(ShuiChuanLeave2_LianTiao, ShuiChuanScrubber)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanLeave2_LianTiao>&) {}
};

class ShuiChuanLeave3_ChiLun : public ShuiChuanScrubber {
  ENGINE_COMPONENT(ShuiChuanLeave3_ChiLun, ShuiChuanScrubber)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanLeave3_ChiLun>&) {}

 protected:
  const char* AnimationName() const override { return "zhengchuan"; }
};

class ShuiChuanLeave3_ChuanSongDai : public ShuiChuanScrubber {
  ENGINE_COMPONENT(ShuiChuanLeave3_ChuanSongDai, ShuiChuanScrubber)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanLeave3_ChuanSongDai>&) {}
};

// Uses the first third of its animation over a shorter swing.
class ShuiChuanLeave6_ChuanSongDai : public ShuiChuanScrubber {
  ENGINE_COMPONENT(ShuiChuanLeave6_ChuanSongDai, ShuiChuanScrubber)
 public:
  static void Reflect(engine::TypeBuilder<ShuiChuanLeave6_ChuanSongDai>&) {}

 protected:
  float Span() const override { return 69.98f; }
  float Share() const override { return 1.0f / 3; }
};

}  // namespace game
