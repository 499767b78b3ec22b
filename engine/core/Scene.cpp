/*
 * Keeps the root lists of scenes and swaps the active scene. A load goes from a name to its text
 * (a registered document first, then a file), through SceneBuilder into a scene that is not
 * activated yet, and on to Activate, which destroys the old scene and wakes the new one. LoadScene
 * and LoadSceneAsync just queue a request, and ApplyPending carries it out. The build comes before
 * the swap, so a failed one leaves the active scene in place.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneDocument.h"
#include "engine/core/Paths.h"

namespace engine {

const std::vector<GameObject*>& Scene::Roots() const {
  // Sweeps on demand and renumbers: [A, null, C] becomes [A, C], and C's index goes from 2 to 1.
  if (holes_) {
    std::erase(roots_, nullptr);
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootIndex_ = i;
    holes_ = 0;
  }
  return roots_;
}

void Scene::AddRoot(GameObject* go) {
  go->rootIndex_ = roots_.size();
  roots_.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) {
  size_t i = go->rootIndex_;
  // The stored index may be out of date, as SceneBuilder appends to roots_ without setting it, so
  // a mismatch falls back to a search.
  if (i >= roots_.size() || roots_[i] != go) {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it == roots_.end()) return;
    i = static_cast<size_t>(it - roots_.begin());
  }
  roots_[i] = nullptr;
  ++holes_;
}

void Scene::MoveRoot(GameObject* go, int index) {
  // Holes are swept first so that index counts real objects. It applies to the list without go:
  // moving A to 5 in [A, B, C] clamps to 2 and gives [B, C, A].
  Roots();
  auto it = std::find(roots_.begin(), roots_.end(), go);
  if (it == roots_.end()) return;
  roots_.erase(it);
  int at = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + at, go);
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootIndex_ = i;
}

void Scene::ClearRoots() {
  roots_.clear();
  holes_ = 0;
}

SceneManager::SceneManager(Engine& e) : engine_(e) {
  active_ = std::make_unique<Scene>();
  active_->activated_ = true;
  persistent_ = std::make_unique<Scene>();
  persistent_->name_ = "DontDestroyOnLoad";
  persistent_->activated_ = true;
  persistent_->persistent_ = true;
  prototypes_ = std::make_unique<Scene>();
  prototypes_->name_ = "Templates";
  prototypes_->prototype_ = true;
}

SceneManager::~SceneManager() { DestroyAll(); }

void SceneManager::DestroyAll() {
  for (auto& op : async_)
    if (op->staged_) engine_.DestroyScene(op->staged_.get());
  async_.clear();
  engine_.DestroyScene(active_.get());
  engine_.DestroyScene(persistent_.get());
  engine_.DestroyScene(prototypes_.get());
}

void SceneManager::RegisterDocument(const std::string& name, std::string text, std::string origin) {
  docs_[name] = Doc{std::move(text), std::move(origin)};
}

void SceneManager::UnregisterDocument(const std::string& name) { docs_.erase(name); }

bool SceneManager::ReadDocument(const std::string& name, std::string& text, std::string& origin) const {
  if (auto it = docs_.find(name); it != docs_.end()) {
    text = it->second.text;
    origin = it->second.origin;
    return true;
  }
  // These names are refused for the file lookup; a registered document may still use them.
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return false;
  auto file = engine_.Paths().FindAsset(std::filesystem::path("Scenes") / (name + ".json"));
  if (file.empty()) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  origin = "Scenes/" + name + ".json";
  return true;
}

bool SceneManager::SceneExists(const std::string& name) const {
  if (docs_.count(name)) return true;
  if (name.empty() || name.find('/') != std::string::npos) return false;
  return !engine_.Paths().FindAsset(std::filesystem::path("Scenes") / (name + ".json")).empty();
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
  std::string text, origin;
  if (!ReadDocument(name, text, origin)) {
    Log::Errorf("Scene '{}' couldn't be loaded because it is not in the build", name);
    return nullptr;
  }
  auto scene = std::make_unique<Scene>();
  scene->name_ = name;
  if (!SceneBuilder::BuildScene(text, origin, *scene)) return nullptr;
  return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
  // Modules hear of the change first (physics drops contacts, audio forgets sources...).
  engine_.NotifySceneChanging();
  // active_ already holds the new scene while the old objects are destroyed, so a callback that
  // asks for the active scene gets the new one.
  std::unique_ptr<Scene> old = std::move(active_);
  active_ = std::move(scene);
  engine_.DestroyScene(old.get());
  active_->activated_ = true;
  // Copied as Refs, because callbacks may add, move or destroy roots while the loop runs.
  std::vector<Ref<GameObject>> roots(active_->Roots().begin(), active_->Roots().end());
  for (auto& r : roots)
    if (GameObject* g = r.Get()) g->RefreshActive();
  engine_.NotifySceneChanged();
  sceneLoaded.Invoke(active_.get());
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  auto s = Build(name);
  if (!s) return false;
  Activate(std::move(s));
  return true;
}

void SceneManager::LoadScene(const std::string& name) {
  pendingSync_ = name;
  hasPendingSync_ = true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName_ = name;
  async_.push_back(op);
  return op;
}

void SceneManager::ApplyPending() {
  if (hasPendingSync_) {
    // Cleared before loading, so that a LoadScene call made from the new scene's callbacks is kept
    // for the next ApplyPending.
    hasPendingSync_ = false;
    std::string name = std::move(pendingSync_);
    LoadSceneNow(name);
  }
  if (async_.empty()) return;
  int64_t frame = engine_.FrameCount();
  // One activation per frame, in request order; building happens in the frame after the request.
  for (size_t i = 0; i < async_.size(); ++i) {
    // Holds its own shared_ptr, since callbacks under Activate may call LoadSceneAsync and make
    // async_ reallocate.
    auto op = async_[i];
    if (op->builtFrame_ < 0) {
      op->staged_ = Build(op->sceneName_);
      op->builtFrame_ = frame;
      if (!op->staged_) {
        op->failed_ = true;
        op->done_ = true;
        op->progress_ = 1;
        continue;
      }
      op->progress_ = 0.9f;
      continue;
    }
    // A scene built in frame 10 activates in frame 11 at the earliest. One held back by
    // allowSceneActivation does not block later requests.
    if (op->allowSceneActivation && op->builtFrame_ < frame) {
      op->progress_ = 1;
      op->done_ = true;
      Activate(std::move(op->staged_));
      break;
    }
  }
  std::erase_if(async_, [](auto& op) { return op->done_; });
}

}  // namespace engine
