// Wind and sail: a head wind holds the boat back while its sail is spread; tapping the sail furls
// it, and the boat works its way to the mark, where the stage arms itself. The wind gusts every 2 s
// until the stage ends.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "worlds/aiji/AiJiStage.h"

namespace engine {
class AreaEffector2D;
class SkeletonAnimation;
}  // namespace engine

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class ShenAudioScript;
class ShuiHuaScript;

class AiJiLeave8 : public AiJiStage {
  ENGINE_COMPONENT(AiJiLeave8, AiJiStage)
 public:
  static void Reflect(engine::TypeBuilder<AiJiLeave8>& t);

  static constexpr float kGustEvery = 2;
  static constexpr float kSailPush = 50;
  // Wind on the furled sail.
  static constexpr float kFurledWind = -70;
  AiJiLeave8();
  void EnterWind();
  void ShouFan();
  void OnFireDiaoXiang();
  void OnFireDiShiZhu();
  void OnDiaoXiangInWater();
  void FixedUpdate() override;
  // One gust of wind (a named repeating call).
  void Audio_feng();

  engine::Ref<ShenAudioScript> shenAudioScript;
  engine::Ref<engine::GameObject> ShuiDiPengZhuang;
  engine::Ref<engine::GameObject> Feng_obj;
  engine::Ref<engine::AreaEffector2D> AreaEffector;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation_feng;
  std::vector<engine::Ref<ShuiHuaScript>> shuiHuaScripts;
  bool move = false;
  engine::Ref<engine::Transform> targetPos;
  engine::Ref<engine::ParticleSystem> LiZi1;
  engine::Ref<engine::ParticleSystem> LiZi2;

 protected:
  void OnEnd() override;

 private:
  void SetWakesPaused(bool paused);
  void OnSailTapped();
};

}  // namespace game
