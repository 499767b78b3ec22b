// The template manager on the persistent root, made by App at start-up: opens the parental gate in
// front of outbound actions, counts won worlds for the store's in-app review, destroys objects after
// a delay, and creates objects and sprites from named templates (built-in or from asset archives).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
}

namespace game {

// Where a loader takes its template from. Auto follows App._AssetType; any other value does nothing.
enum class PrefabSource { Auto = 0, Resources = 1, Bundle = 2 };

class MgrPrefab : public engine::Behaviour {
  ENGINE_COMPONENT(MgrPrefab, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MgrPrefab>& t);
  using Action = std::function<void()>;

  // ---- Parental gate ----
  // Copies "Lock/NumLockView" (or "Lock/DeferredPayNumLockView" for the deferred variant) under
  // the scene's "UI Root", hands it the handlers and registers it with the scene's back-key handler.
  // The one-argument form registers no back-key action (the back key just destroys the gate, no
  // handler runs); the three-argument form makes the back key cancel it (its close handler runs).
  // Returns the gate, or none when it could not open (template or "UI Root" missing; logged as an
  // error). None calls no handler: callers treat it as "closed" (restart a clock they stopped...).
  engine::GameObject* OpenNumLockView(Action onPassed);
  engine::GameObject* OpenNumLockView(Action onPassed, Action onClosed, bool deferredVariant);

  // ---- In-app review ----
  // Counts one won world ("GoogleRateNum", up to 17) and asks for a review at the 1st, 4th, 7th,
  // 10th, 13th and 16th.
  void CountWinForReview();
  // Starts the store's in-app review flow; only in the Google editions, nothing elsewhere.
  void RequestInAppReview();
  static int GetReviewCount();
  static void SetReviewCount(int count);

  // ---- Delayed destruction ----
  // Destroys the object and trims unused assets: now for 0 s, else after that much game time
  // (dropped when the scene changes first).
  void DestroyAfter(engine::GameObject* go, float seconds);
  // The same with immediate destruction.
  void DestroyImmediateAfter(engine::GameObject* go, float seconds);

  // ---- Template loaders ----
  // Creates "Prefabs/" + name (or the template of that name from its archive, once read) under
  // `parent` at `localPosition`, or without a parent at `worldPosition`; then calls `onCreated`.
  // A missing template gives no object and no call.
  void CreatePrefab(engine::GameObject* parent, const std::string& name, std::function<void(engine::GameObject*)> onCreated,
                    PrefabSource source);
  void CreatePrefab(engine::GameObject* parent, const std::string& name, engine::Vector3 localPosition,
                    std::function<void(engine::GameObject*)> onCreated, PrefabSource source);
  void CreatePrefab(const std::string& name, engine::Vector3 worldPosition, std::function<void(engine::GameObject*)> onCreated,
                    PrefabSource source);
  // The sprite of the template's SpriteRenderer.
  void LoadSprite(const std::string& name, std::function<void(std::shared_ptr<engine::Sprite>)> onLoaded, PrefabSource source);
  // The template itself (read-only; copy it with Instantiate).
  void LoadPrefabAsset(const std::string& name, std::function<void(engine::GameObject*)> onLoaded, PrefabSource source);

 private:
  engine::GameObject* OpenGate(Action onPassed, Action onClosed, bool deferredVariant, bool cancelOnBack);
  engine::Routine ReviewRoutine();
  void Create(engine::GameObject* parent, const std::string& name, engine::Vector3 position, bool hasParent,
              std::function<void(engine::GameObject*)> onCreated, PrefabSource source);
  static engine::GameObject* Place(const engine::GameObject* tpl, const engine::Ref<engine::GameObject>& parent,
                                   engine::Vector3 position, bool hasParent);
};

}  // namespace game
