/*
 * Stages the boat's entrance: Start places it off screen, sets it driving and listens on the
 * marker, and the first contact by the boat leads through OnReachStart to HandOver. HandOver is
 * the single point where the player gets control, and setups without a usable marker go to it
 * directly. It acts once, guarded by `handedOver_`.
 */
#include "worlds/frame/GameStartScript.h"

#include "core/GameTags.h"
#include "core/SceneObjectPool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "gameplay/ship/Ship.h"

namespace game {

namespace {

// One trigger among several colliders is enough; solid ones alone would not raise the trigger
// event that ends the drive.
bool HasTriggerCollider(engine::GameObject* go) {
  for (engine::Collider2D* c : go->GetComponents<engine::Collider2D>())
    if (c->IsTrigger()) return true;
  return false;
}

std::string SceneName(const engine::Component* c) {
  if (engine::Scene* s = c->GetGameObject()->GetScene()) return s->Name();
  return "?";
}

}  // namespace

void GameStartScript::Reflect(engine::TypeBuilder<GameStartScript>& t) {
  t.Field("captainScript", &GameStartScript::captainScript)
      .Field("ship", &GameStartScript::ship)
      .Field("LeftLimit", &GameStartScript::LeftLimit)
      .Field("StartEndPos", &GameStartScript::StartEndPos)
      .Field("ship_y", &GameStartScript::ship_y);
}

// Start rather than Awake: the camera and the boat may stand later in the scene document.
void GameStartScript::Start() {
  SceneObjectPool::ClearInstance();
  Ship* boat = ship.Get();
  if (!boat) {
    engine::Log::Errorf("GameStartScript in scene \"{}\": no boat set; the world cannot start", SceneName(this));
    return;
  }
  if (engine::Camera* cam = engine::Camera::Main()) {
    // Screen x 0 is the left edge, projected onto the boat's plane. If that gives world x -10, the
    // boat starts at -12. The result depends on where the camera stands at this moment.
    float left = cam->ScreenToWorldPoint({0, 0, kPlaneDepth}).x;
    boat->GetTransform()->SetPosition({left - kStartOutside, ship_y, 0});
  } else {
    engine::Log::Errorf("GameStartScript in scene \"{}\": no main camera; the boat starts where it stands", SceneName(this));
  }
  if (CaptainScript* captain = captainScript.Get()) captain->SetCaptainState(CaptainScript::CaptainState::Kai);
  // Set before the marker is checked, because HandOver replaces it with Inertia when the marker
  // cannot be used.
  boat->SetCarState(Ship::CarState::MoveRight);

  engine::GameObject* marker = StartEndPos.Get();
  if (!marker || !HasTriggerCollider(marker)) {
    // Without a marker nothing would ever stop the drive: give the boat to the player now.
    engine::Log::Errorf("GameStartScript in scene \"{}\": StartEndPos is {}; the boat is handed over at once", SceneName(this),
                        marker ? "not a trigger" : "missing");
    HandOver();
    return;
  }
  if (Collider2DEvent* relay = Collider2DEvent::Get(marker)) relay->Event_TriggerEnter2D.Add(this, &GameStartScript::OnReachStart);
}

void GameStartScript::OnReachStart(engine::GameObject*, engine::Collider2D* other) {
  // Other colliders may cross the marker; without the tag test they would end the entrance early.
  if (!other || !other->CompareTag(GameTags::Ship)) return;
  // The marker goes inactive before the hand-over, so the player's boat does not touch it again.
  if (engine::GameObject* marker = StartEndPos.Get()) marker->SetActive(false);
  HandOver();
}

void GameStartScript::HandOver() {
  if (handedOver_) return;
  handedOver_ = true;
  Ship* boat = ship.Get();
  if (!boat) return;
  // Ends the MoveRight drive; otherwise the boat would go on driving under the player's control.
  boat->SetCarState(Ship::CarState::Inertia);
  // The barrier comes up only now because the boat has to pass its place on the way in.
  if (engine::GameObject* limit = LeftLimit.Get()) limit->SetActive(true);
  boat->SetUserControl(true);
}

ENGINE_REGISTER_COMPONENT(GameStartScript)

}  // namespace game
