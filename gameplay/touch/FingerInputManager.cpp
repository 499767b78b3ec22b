#include "gameplay/touch/FingerInputManager.h"

#include "core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/FingerDownDetector.h"
#include "engine/input/FingerGestures.h"
#include "engine/input/FingerUpDetector.h"

namespace game {

void FingerInputManager::Reflect(engine::TypeBuilder<FingerInputManager>&) {}

void FingerInputManager::Awake() {
  engine::GameObject* go = GetGameObject();
  auto* down = go->GetComponent<engine::FingerDownDetector>();
  if (!down) down = go->AddComponent<engine::FingerDownDetector>();
  auto* up = go->GetComponent<engine::FingerUpDetector>();
  if (!up) up = go->AddComponent<engine::FingerUpDetector>();
  down->OnFingerDown.Add(this, &FingerInputManager::OnFingerDown);
  up->OnFingerUp.Add(this, &FingerInputManager::OnFingerUp);

  // The detectors only hear fingers while the gesture library runs, and the library is started by
  // the root object; a world scene holds no launch object, so the hub asks for the root itself.
  if (!engine::FingerGestures::Instance()) App::EnsureInstance();
  if (!engine::FingerGestures::Instance())
    engine::Log::Warning("FingerInputManager: the gesture library is not running; no finger will reach the hub");
}

// Event::Invoke walks a snapshot, so a subscriber that leaves (or joins) during the dispatch only
// changes the next one, and a destroyed subscriber is skipped instead of called.
void FingerInputManager::OnFingerDown(const engine::FingerEvent& e) { M_FingerDownEven.Invoke(e); }

void FingerInputManager::OnFingerUp(const engine::FingerEvent& e) { M_FingerUpEven.Invoke(e); }

ENGINE_REGISTER_COMPONENT(FingerInputManager)

}  // namespace game
