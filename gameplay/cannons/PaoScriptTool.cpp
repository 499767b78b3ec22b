/*
 * Drives a small state machine from finger events: a press turns Idel into Update, each frame in
 * Update aims again at the pointer, and lifting the finger enters Fire, which launches and starts
 * the one-second timer back to Idel. AimAtScreenPoint leaves targetpos and ShotSpeed behind for
 * Launch to use. Presses during Fire are ignored, so that timer also spaces out the shots.
 */
#include "gameplay/cannons/PaoScriptTool.h"

#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "gameplay/cannons/AimedCannon.h"
#include "gameplay/cannons/Ballistics.h"
#include "gameplay/cannons/PaoDanScriptTool.h"
#include "gameplay/touch/FingerInputManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PaoScriptTool)

void PaoScriptTool::Reflect(engine::TypeBuilder<PaoScriptTool>& t) {
  t.Field("m_GunState", &PaoScriptTool::m_GunState)
      .Field("fingerInputManager", &PaoScriptTool::fingerInputManager)
      .Field("PaoDan", &PaoScriptTool::PaoDan)
      .Field("GunPosParent", &PaoScriptTool::GunPosParent)
      .Field("ShotSpeed", &PaoScriptTool::ShotSpeed)
      .Field("MoveSpeed", &PaoScriptTool::MoveSpeed)
      .Field("GunPosZhuanDong", &PaoScriptTool::GunPosZhuanDong)
      .Field("g", &PaoScriptTool::g)
      .Field("nodes", &PaoScriptTool::nodes)
      .Field("targetpos", &PaoScriptTool::targetpos)
      .Field("flightTime", &PaoScriptTool::flightTime)
      .Field("launchVelocity", &PaoScriptTool::launchVelocity);
  t.Method("AddFingerHandlers", &PaoScriptTool::AddFingerHandlers)
      .Method("RemoveFingerHandlers", &PaoScriptTool::RemoveFingerHandlers);
}

void PaoScriptTool::Start() {
  AddFingerHandlers();
  // A press counts only in Idel, so this is what arms the cannon; from None it would do nothing.
  m_GunState = GunState::Idel;
}

void PaoScriptTool::AddFingerHandlers() {
  FingerInputManager::Subscribe(fingerInputManager.Get(), this, &PaoScriptTool::HandleFingerDown, &PaoScriptTool::HandleFingerUp, "the cannon cannot be aimed");
}

void PaoScriptTool::RemoveFingerHandlers() {
  FingerInputManager::Unsubscribe(fingerInputManager.Get(), this, &PaoScriptTool::HandleFingerDown, &PaoScriptTool::HandleFingerUp);
}

void PaoScriptTool::HandleFingerDown(const engine::FingerEvent&) {
  engine::GameObject* hovered = engine::UICamera::HoveredObject();
  // Pressing a button must not start an aim, or letting go of it would fire.
  if (hovered && hovered->CompareTag("UI")) return;
  if (m_GunState == GunState::Idel) m_GunState = GunState::Update;
}

void PaoScriptTool::HandleFingerUp(const engine::FingerEvent& finger) {
  // A lift counts only after an accepted press: one that began on the UI or during Fire ends here.
  if (m_GunState != GunState::Update) return;
  // The shell leaves inside SetGunState, toward the last aimed point; the lift point comes after.
  SetGunState(GunState::Fire);
  engine::Vector3 point;
  if (AimedCannon::ScreenToAimPoint(finger.Position(), point)) targetpos = point;
}

void PaoScriptTool::SetGunState(GunState s) {
  // Setting Fire again while in Fire does nothing, so one lift gives one launch.
  if (s == m_GunState) return;
  m_GunState = s;
  if (s == GunState::Fire) Launch();
}

void PaoScriptTool::Update() {
  if (m_GunState == GunState::Update) AimAtScreenPoint(engine::Vector2(engine::Input::MousePosition()));
}

void PaoScriptTool::AimAtScreenPoint(engine::Vector2 screen) {
  engine::Vector3 point;
  // A screen point that cannot be converted leaves the last good aim in place.
  if (!AimedCannon::ScreenToAimPoint(screen, point)) return;
  targetpos = point;
  const engine::Vector3 p = GetTransform()->Position();
  // Half the distance per second gives a 2 s flight at any range when both points share a z: 12
  // units give speed 6, and 12 / 6 = 2.
  ShotSpeed = 0.5f * engine::Vector2::Distance(engine::Vector2(targetpos), engine::Vector2(p));
  const auto plan = ballistics::PlanShot(p, targetpos, ShotSpeed, g);
  // targetpos and ShotSpeed already hold this aim, so Launch refuses it too; the flight values and
  // the dots keep the previous arc.
  if (!plan.valid) return;  // aimed at itself: no arc to show
  flightTime = plan.flightTime;
  launchVelocity = plan.velocity;
  AimedCannon::LayPreview(p, launchVelocity, flightTime, g, nodes, GunPosZhuanDong.Get());
}

void PaoScriptTool::Launch() {
  // Scheduled before the early exits below, so a shot that fails still brings the cannon back to
  // Idel.
  After(1, [this] { ReturnToIdel(); });
  engine::GameObject* templ = PaoDan.Get();
  if (!templ) {
    engine::Log::Warningf("PaoScriptTool \"{}\": PaoDan is not set; nothing to fire", Name());
    return;
  }
  // An aim on the cannon itself leaves no speed and no arc: nothing is fired.
  if (!ballistics::PlanShot(GetTransform()->Position(), targetpos, ShotSpeed, g).valid) {
    engine::Log::Warningf("PaoScriptTool \"{}\": aimed at itself; no shot", Name());
    return;
  }
  engine::GameObject* muzzle = GunPosParent.Get();
  // The shell plans its own arc from this point, so its flight time can differ from the preview's:
  // a muzzle 2 units closer on a 12-unit aim gives 10 / 6, about 1.67 s.
  const engine::Vector3 from = (muzzle ? muzzle : GetGameObject())->GetTransform()->Position();
  engine::GameObject* shellObject = engine::Instantiate(templ, from, engine::Quaternion::Identity());
  // Only the point and the speed are handed over; gravity and MoveSpeed are the shell's own.
  if (auto* shell = shellObject->GetComponent<PaoDanScriptTool>()) shell->Launch(targetpos, ShotSpeed);
  else engine::Log::Warningf("PaoScriptTool \"{}\": its PaoDan has no PaoDanScriptTool; the copy does not fly", Name());
}

void PaoScriptTool::ReturnToIdel() {
  if (m_GunState == GunState::Fire) SetGunState(GunState::Idel);
}

}  // namespace game
