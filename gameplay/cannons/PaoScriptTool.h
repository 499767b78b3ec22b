// A simpler stand-alone cannon of the same design that arms itself when it starts: no clamps, no dot
// fades and no animation. Lifting the finger launches a copy of its PaoDan template at once, toward
// the last aimed point; the copies are never removed.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/FingerEvent.h"

namespace game {

class FingerInputManager;

class PaoScriptTool : public engine::Behaviour {
  ENGINE_COMPONENT(PaoScriptTool, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<PaoScriptTool>& t);

  enum class GunState { None = 0, Idel = 1, Update = 2, Fire = 3 };

  GunState m_GunState = GunState::None;
  engine::Ref<FingerInputManager> fingerInputManager;
  // The shell template it copies (carries a PaoDanScriptTool).
  engine::Ref<engine::GameObject> PaoDan;
  engine::Ref<engine::GameObject> GunPosParent;
  float ShotSpeed = 10;
  float MoveSpeed = 0;  // not read
  engine::Ref<engine::GameObject> GunPosZhuanDong;
  float g = -10;
  std::vector<engine::Ref<engine::GameObject>> nodes;
  engine::Vector3 targetpos;
  float flightTime = 0;
  engine::Vector3 launchVelocity;

  // Only subscribe / unsubscribe; the state is left alone.
  void AddFingerHandlers();
  void RemoveFingerHandlers();
  GunState GetGunState() const { return m_GunState; }
  // Stores the state; Fire launches at once.
  void SetGunState(GunState s);

  void HandleFingerDown(const engine::FingerEvent& finger);
  void HandleFingerUp(const engine::FingerEvent& finger);

  void Start() override;
  void Update() override;
  // The preview for a screen point: no clamps.
  void AimAtScreenPoint(engine::Vector2 screen);

 private:
  void Launch();
  void ReturnToIdel();
};

}  // namespace game
