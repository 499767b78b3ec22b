// The engine: owns the clocks, scenes, routines, resources, preferences and modules, and runs frames.
// Tests create one with a virtual clock, load scenes or templates, inject input, step frames and assert.
#pragma once
#include <bit>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Module.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

class Resources;
class Preferences;
class Paths;
class PhysicsModule;
class RenderModule;
class AudioModule;
class InputModule;
class UIModule;
class TweenModule;
class AnimationModule;
class HttpModule;
class PlatformModule;

struct EngineOptions {
  // Real-time source; null means a virtual clock stepping 1/60 s per frame.
  std::shared_ptr<Clock> clock;
  // No window, no audio device, no desktop URL opening.
  bool headless = true;
  // Writable data folder; empty means $XDG_DATA_HOME/boat (or ~/.local/share/boat).
  std::string dataDir;
  // Read-only asset folders searched in order; empty means the source and build asset folders.
  std::vector<std::string> assetRoots;
  uint32_t randomSeed = 12345;
  int screenWidth = 1280;
  int screenHeight = 720;
  // Modules not to create (by registered name), e.g. {"AudioModule"}.
  std::vector<std::string> disabledModules;
  // Free-form settings for modules: "lang", "offline", "screenshot-every", ...
  std::map<std::string, std::string> settings;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine game code runs in. Exactly one exists at a time.
  static Engine& Current();
  static Engine* CurrentOrNull();

  // Runs one frame (see Engine.cpp for the phase order).
  void Step();
  void RunFrames(int n);

  const EngineOptions& Options() const { return options_; }
  std::string Setting(const std::string& key, const std::string& fallback = "") const;

  // Services, all reached the one way, Engine::Current().Name(): named for what they are, no "Get".
  // The module ones are null when that module is disabled (EngineOptions) or its library not linked.
  TimeState& Time() { return time_; }
  engine::Clock& Clock() { return *clock_; }
  SceneManager& Scenes() { return *scenes_; }
  RoutineScheduler& Routines() { return routines_; }
  engine::Resources& Resources() { return *resources_; }
  engine::Preferences& Preferences() { return *prefs_; }
  engine::Paths& Paths() { return *paths_; }
  PhysicsModule* Physics() const { return services_.physics; }
  RenderModule* Render() const { return services_.render; }
  AudioModule* Audio() const { return services_.audio; }
  InputModule* Input() const { return services_.input; }
  UIModule* UI() const { return services_.ui; }
  TweenModule* Tweens() const { return services_.tweens; }
  AnimationModule* Animation() const { return services_.animation; }
  HttpModule* Http() const { return services_.http; }
  PlatformModule* Platform() const { return services_.platform; }
  // The slots behind the module services: each module fills its own when made and clears it as it goes.
  struct ServiceSlots {
    PhysicsModule* physics = nullptr;
    RenderModule* render = nullptr;
    AudioModule* audio = nullptr;
    InputModule* input = nullptr;
    UIModule* ui = nullptr;
    TweenModule* tweens = nullptr;
    AnimationModule* animation = nullptr;
    HttpModule* http = nullptr;
    PlatformModule* platform = nullptr;
  };
  ServiceSlots& Services() { return services_; }

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  void SetScreenSize(int w, int h) { screenWidth_ = w; screenHeight_ = h; }

  Module* FindModule(const std::string& name) const;

  // Objects. Creation in the active scene unless a parent is given.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Copies a template or an existing object with all its components; references inside the copied
  // hierarchy follow the copy. The copy's Awake/OnEnable run before this returns.
  GameObject* Instantiate(const GameObject* source, Transform* parent = nullptr, bool worldPositionStays = false);
  GameObject* Instantiate(const GameObject* source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  // Deferred to the end of the frame (or `delay` game seconds later). Twice is harmless.
  void Destroy(Object* o, double delay = 0);
  void DestroyImmediate(Object* o);
  // Moves the object's root into the persistent set that survives scene changes.
  void MarkPersistent(GameObject* go);

  // Named timed calls (Component::Invoke).
  void ScheduleInvoke(Component* c, std::string method, double delay, double rate);
  void CancelInvokes(const Component* c, std::string_view method = {});
  bool IsInvoking(const Component* c, std::string_view method) const;

  // Every live component of a type (or a type derived from it) in loaded scenes, persistent ones
  // included, templates excluded; by type, then creation order. Costs the number of such components.
  template <class T> std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachOfType(T::StaticType(), includeInactive, [&](Component* c) { out.push_back(static_cast<T*>(c)); return true; });
    return out;
  }
  template <class T> T* FindFirst(bool includeInactive = false) const { return static_cast<T*>(FindFirst(T::StaticType(), includeInactive)); }
  Component* FindFirst(const TypeInfo& type, bool includeInactive = false) const {
    Component* found = nullptr;
    ForEachOfType(type, includeInactive, [&](Component* c) { found = c; return false; });
    return found;
  }
  std::vector<Component*> FindAll(const TypeInfo& type, bool includeInactive = false) const {
    std::vector<Component*> out;
    ForEachOfType(type, includeInactive, [&](Component* c) { out.push_back(c); return true; });
    return out;
  }
  GameObject* FindObjectByName(std::string_view name) const;

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Raises applicationQuitting, then calls OnApplicationQuit on every active component (the runner
  // does this once before exit).
  void NotifyQuit();
  // The application is quitting (raised by NotifyQuit before the components hear of it).
  Event<> applicationQuitting;

  // Functions every engine runs once when it has been built, before its first scene loads; game
  // code registers them from static initialisers (ENGINE_RUN_ON_LOAD). Run in registration order.
  static void AddLoadHook(void (*fn)());

  // Internal: used by GameObject, Component and SceneManager.
  void RegisterComponent(Component* c);
  void UnregisterComponent(Component* c);
  void ActivateComponent(Component* c);  // Awake (once) and OnEnable as the state requires
  void DeactivateComponent(Component* c);
  void DestroyNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void DestroyScene(Scene* s);
  void NotifySceneChanging();
  void NotifySceneChanged();
  // Copies a template into a scene under construction: no registration, no callbacks.
  GameObject* CloneForDocument(const GameObject* source, Transform* parent, Scene* scene, std::vector<Component*>& created);
  Scene* SceneForNewObjects() const;
  int64_t FrameCount() const { return time_.frameCount; }

 private:
  struct PendingDestroy { Ref<Object> target; double due; };
  struct PendingInvoke { Ref<Component> target; std::string method; double due; double rate; uint64_t seq; };

  // Marks an object whose OnDisable/OnDestroy callbacks are running.
  struct DestroyScope {
    DestroyScope(Engine& e, GameObject* go) : e_(e) { e_.destroyingNow_.push_back(go); }
    ~DestroyScope() { e_.destroyingNow_.pop_back(); }
    Engine& e_;
  };
  bool DestroyingNow(const GameObject* go) const;
  static bool Visible(const Component* c, bool includeInactive);
  // Calls fn for each live component of the type or a derived one until fn returns false.
  template <class F> void ForEachOfType(const TypeInfo& type, bool includeInactive, F&& fn) const {
    for (const TypeInfo* t : DerivedTypes(type)) {
      auto it = byType_.find(t);
      if (it == byType_.end()) continue;
      for (Component* c : it->second)
        if (c && !c->destroyed_ && Visible(c, includeInactive) && !fn(c)) return;
    }
  }
  // The type and every registered type derived from it (cached).
  static const std::vector<const TypeInfo*>& DerivedTypes(const TypeInfo& type);
  void BeginFrameTime();
  void RunFixedSteps();
  void RunStartPass();
  // Runs fn on each started, enabled, live component of the hook list, registered before the walk.
  template <class F> void RunHook(Hook hook, F&& fn) {
    std::vector<Component*>& l = hookLists_[std::countr_zero(static_cast<unsigned>(hook))];
    size_t n = l.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = l[i];
      if (c && c->started_ && c->enableCalled_ && !c->destroyed_) fn(c);
    }
  }
  void RunUpdate();
  void RunLateUpdate();
  void RunInvokes();
  void RunGui();
  void FlushDestroys();
  void CompactComponents();
  GameObject* InstantiateImpl(const GameObject* source, Transform* parent, bool worldPositionStays, const Vector3* position,
                              const Quaternion* rotation);
  // A copy of the tree with its fields, attached nowhere, registered nowhere.
  GameObject* CopyDetached(const GameObject* source, std::vector<std::pair<const Component*, Component*>>& pairs);
  // Puts a detached tree under parent (or at the root of scene) and into that scene.
  void Attach(GameObject* root, Transform* parent, Scene* scene);
  GameObject* CloneTree(const GameObject* src, Transform* parent, CloneContext& ctx, std::vector<std::pair<const Component*, Component*>>& pairs);

  EngineOptions options_;
  std::shared_ptr<engine::Clock> clock_;
  TimeState time_;
  double lastReal_ = 0;
  double fixedAccumulator_ = 0;
  int screenWidth_ = 1280, screenHeight_ = 720;
  RoutineScheduler routines_;
  std::unique_ptr<engine::Paths> paths_;
  std::unique_ptr<engine::Preferences> prefs_;
  std::unique_ptr<engine::Resources> resources_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<Module>> modules_;
  ServiceSlots services_;
  std::vector<Component*> components_;
  // Registered components whose type has the hook (bit i of TypeInfo::hooks), in registration order.
  static constexpr int kHookLists = 4;
  std::vector<Component*> hookLists_[kHookLists];
  // Enabled components that have not started, by registration order.
  std::map<uint64_t, Component*> unstarted_;
  uint64_t registerSeq_ = 0;
  // Live components by their exact type, for finding by type without a scan of everything.
  std::unordered_map<const TypeInfo*, std::vector<Component*>> byType_;
  bool componentsDirty_ = false;
  std::vector<PendingDestroy> destroys_;
  std::vector<PendingInvoke> invokes_;
  uint64_t invokeSeq_ = 0;
  std::vector<GameObject*> destroyingNow_;
  bool quitRequested_ = false;
};

// Game-code shorthands on the current engine.
GameObject* Instantiate(const GameObject* source, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
void Destroy(Object* o, double delay = 0);
void DestroyImmediate(Object* o);
void DontDestroyOnLoad(GameObject* go);
template <class T> T* FindObjectOfType(bool includeInactive = false) { return Engine::Current().FindFirst<T>(includeInactive); }
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) { return Engine::Current().FindAll<T>(includeInactive); }

}  // namespace engine

// Registers a function that every engine runs once when built, before its first scene:
//   ENGINE_RUN_ON_LOAD(ClosingScript::RunOnStart)
#define ENGINE_RUN_ON_LOAD(fn)                                                                     \
  namespace {                                                                                      \
  [[maybe_unused]] const bool ENGINE_CONCAT(runOnLoad_, __LINE__) = (::engine::Engine::AddLoadHook(fn), true); \
  }
