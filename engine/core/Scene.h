// Scenes: named sets of root objects. One active scene at a time, plus the persistent set.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Engine;

class Scene {
 public:
  const std::string& Name() const { return name_; }
  // Root objects in order.
  const std::vector<GameObject*>& Roots() const;
  // Objects of an activated scene receive callbacks; a scene being loaded is not activated yet.
  bool IsActivated() const { return activated_; }
  bool IsPersistent() const { return persistent_; }
  bool IsPrototypeStore() const { return prototype_; }

 private:
  friend class Engine;
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  friend class SceneBuilder;
  void AddRoot(GameObject* go);
  // Leaves a hole, swept at the next Roots(): a scene of thousands of roots goes in linear time.
  void RemoveRoot(GameObject* go);
  void MoveRoot(GameObject* go, int index);
  void ClearRoots();
  std::string name_;
  mutable std::vector<GameObject*> roots_;
  mutable size_t holes_ = 0;
  bool activated_ = false;
  bool persistent_ = false;
  bool prototype_ = false;
};

// A background scene load. With allowSceneActivation false, progress stops at 0.9 and the scene
// activates in a later frame once it is set true.
class SceneLoadOperation : public AsyncOperation {
 public:
  bool IsDone() const override { return done_; }
  float Progress() const override { return progress_; }
  bool Failed() const { return failed_; }
  const std::string& SceneName() const { return sceneName_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  std::unique_ptr<Scene> staged_;
  int64_t builtFrame_ = -1;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& e);
  ~SceneManager();
  // Destroys every object of every scene (engine shutdown), with their callbacks.
  void DestroyAll();

  Scene* ActiveScene() const { return active_.get(); }
  Scene* PersistentScene() const { return persistent_.get(); }
  Scene* PrototypeScene() const { return prototypes_.get(); }
  const std::string& ActiveSceneName() const { return active_->name_; }

  // Replaces the active scene at the end of this frame. A later request in the same frame wins.
  void LoadScene(const std::string& name);
  // Loads in the background; see SceneLoadOperation.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  // True when a document for the name is registered or found under Scenes/.
  bool SceneExists(const std::string& name) const;
  // Supplies a scene document from elsewhere (an archive); it takes precedence over files.
  void RegisterDocument(const std::string& name, std::string jsonText, std::string origin);
  void UnregisterDocument(const std::string& name);

  // Raised after the new scene's Awake/OnEnable, before its Start.
  Event<Scene*> sceneLoaded;

  // Frame phase 10: applies a pending load.
  void ApplyPending();
  // Immediately replaces the active scene with the named document (tests, first scene). False on failure.
  bool LoadSceneNow(const std::string& name);

 private:
  struct Doc { std::string text; std::string origin; };
  bool ReadDocument(const std::string& name, std::string& text, std::string& origin) const;
  std::unique_ptr<Scene> Build(const std::string& name);
  void Activate(std::unique_ptr<Scene> scene);

  Engine& engine_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> prototypes_;
  // By name: archives register thousands of scenes, and a list walked per registration was quadratic.
  std::unordered_map<std::string, Doc> docs_;
  std::string pendingSync_;
  bool hasPendingSync_ = false;
  std::vector<std::shared_ptr<SceneLoadOperation>> async_;
};

}  // namespace engine
