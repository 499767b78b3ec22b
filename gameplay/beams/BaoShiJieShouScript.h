// A gem receiver: lit by a beam of its colour it fills (Speed per physics step), cracks at 30, 60 and
// 90, and at 100 loses its collider and shatters into falling stone pieces, raising stageEvent. Its
// first activation raises stageActiveEvent. The fill is never reset: a receiver lit again goes on
// from where it stopped. It shatters once, however many physics steps run before the beam notices the
// collider is gone.
#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneEvent.h"
#include "gameplay/beams/BeamTypes.h"
#include "gameplay/beams/LightEven.h"

namespace engine {
class GameObject;
class PolygonCollider2D;
class Rigidbody2D;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace game {

class BaoShiJieShouScript : public LightEven {
  ENGINE_COMPONENT(BaoShiJieShouScript, LightEven)
 public:
  static void Reflect(engine::TypeBuilder<BaoShiJieShouScript>& t);

  std::vector<engine::Ref<engine::Rigidbody2D>> rigidbody2Ds;
  engine::Ref<engine::PolygonCollider2D> polygonCollider2D;
  engine::Ref<engine::Transform> parent;
  engine::Ref<engine::GameObject> lieWen1;
  engine::Ref<engine::GameObject> lieWen2;
  engine::Ref<engine::GameObject> lieWen3;
  engine::Ref<engine::GameObject> HuiSeiLieWenDiaoLuo;
  GemColor baoShiColor = GemColor::None;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::GameObject> JieShouBaoShiGuang;
  engine::SceneEvent stageActiveEvent;
  engine::SceneEvent stageEvent;
  BeamTargetState m_active = BeamTargetState::Idle;
  float value = 0;
  float Speed = 1;
  engine::Ref<engine::GameObject> MaskPlane;
  engine::Vector3 StartPos;
  engine::Vector3 EndPos;

  BeamTargetState GetActive() const { return m_active; }
  bool IsShattering() const { return shattering_; }

  void OnBeamHit(const engine::RaycastHit2D& hit, engine::Vector3 direction,
                 const std::shared_ptr<engine::Material>& beamMaterial, int colour) override;
  void OnBeamLeave() override;
  void SetActive(BeamTargetState s);
  void FixedUpdate() override;

 private:
  void Shatter();
  void Break();

  bool activeEventRaised_ = false;
  bool shattering_ = false;
};

}  // namespace game
