// A gem or a mirror on the light-beam path. Lit by a beam, it casts its own onward ray: a gem from
// 2 units past its entry point along the beam, in its own colour and line material; a mirror from its
// surface along the reflection, keeping the incoming colour and material. Whatever "BaoShi" piece
// that ray hits first is lit in turn, so one frame's beam is a chain of calls from the gun onward.
//
// A chain that comes back to a piece already on it (mirrors facing each other) stops there, and no
// chain runs deeper than kMaxChainDepth pieces; either is logged once.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "gameplay/beams/BeamTypes.h"
#include "gameplay/beams/LightEven.h"

namespace engine {
class GameObject;
class LineRenderer;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class BaoShiScript : public LightEven {
  ENGINE_COMPONENT(BaoShiScript, LightEven)
 public:
  static void Reflect(engine::TypeBuilder<BaoShiScript>& t);

  engine::Ref<engine::GameObject> StartObj;
  engine::Ref<engine::GameObject> EndObj;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::GameObject> BaoShiGuang;  // glow where the beam enters a gem
  BeamTargetState m_active = BeamTargetState::Idle;
  GemColor baoShiColor = GemColor::None;
  GemKind baoShiType = GemKind::BaoShi;
  engine::Ref<engine::GameObject> hitObj;
  engine::Ref<LightEven> HitObjBaoShi;
  std::vector<engine::RaycastHit2D> hits;
  engine::Vector3 reflectDirection;

  BeamTargetState GetActive() const { return m_active; }
  engine::GameObject* GetHitObj() const { return hitObj.Get(); }

  void OnBeamHit(const engine::RaycastHit2D& hit, engine::Vector3 direction,
                 const std::shared_ptr<engine::Material>& beamMaterial, int colour) override;
  void OnBeamLeave() override;
  void SetActive(BeamTargetState s);
  // The same rule as the laser gun's: the piece's own object is never taken.
  void SetHitObj(engine::GameObject* obj);

  static constexpr int kMaxChainDepth = 64;
  static constexpr float kOnwardLength = 20;
  static constexpr float kRayLength = 100;

 private:
  engine::Routine ShowLineAtFrameEnd();
  void ShowLine(bool on);

  bool lighting_ = false;  // inside this piece's OnBeamHit: a call that comes back here is a loop
  bool warnedNoReceiver_ = false;
};

}  // namespace game
