// A platform the last stage brings in: a deck on a leg with an iron cannon and a lock. Summoned, it
// slides from its hiding place to its spot in 2 s and arms: its cannon starts firing, its lock and
// its cannon take taps. The lock's grab brings it down (BreakAll, scene-bound, once): leg, deck and
// cannon fall as wreckage, and 5 s later the stage summons the next platform.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class FeiQiShuiChengManager;
class TiePaoScript;
class ZhuaShouScript;

class ZhaoHuanScript : public engine::Behaviour {
  ENGINE_COMPONENT(ZhaoHuanScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ZhaoHuanScript>& t);

  static constexpr float kSlideSeconds = 2;
  static constexpr int kWreckLayer = 12;
  static constexpr int kFallenCannonOrder = 105;
  static inline const engine::Vector3 kSpot{-0.85f, 0, 0};

  void Appear();
  void StartLeave();
  void BreakAll();
  bool Broken() const { return broken_; }

  engine::Ref<engine::GameObject> Lock1;
  engine::Ref<engine::GameObject> Pao;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<TiePaoScript> tiePaoScript;
  engine::Ref<engine::Rigidbody2D> YouTui, PingTai, TiePao;
  engine::Ref<ZhuaShouScript> zhuaShouScript;
  engine::Ref<FeiQiShuiChengManager> feiQiShuiChengManager;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;

 private:
  bool appeared_ = false;
  bool broken_ = false;
};

}  // namespace game
