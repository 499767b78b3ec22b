/*
 * Runs the frame loop and carries objects and components from creation to deletion. Step takes the
 * modules, hook lists, routines and timed calls through a fixed order of phases, then flushes
 * destroys, applies a pending scene change and compacts the lists. Unregistering a component only
 * nulls its slots, so an index walk in progress stays valid until that compaction. Cloning builds
 * a detached tree, copies its fields once all the objects exist, attaches it, and only then
 * registers and activates the components, so callbacks see a finished hierarchy.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}  // namespace

Engine& Engine::Current() {
  // Aborts rather than returning something unusable; code that may run with no engine alive has to
  // ask CurrentOrNull instead.
  if (!g_current) {
    Log::Error("No engine is running");
    std::abort();
  }
  return *g_current;
}
Engine* Engine::CurrentOrNull() { return g_current; }

namespace {
std::vector<void (*)()>& LoadHooks() {
  // A function-local static is built on first use. Hooks are added from static initialisers, whose
  // order across source files is unspecified, so a plain global might not be constructed yet.
  static std::vector<void (*)()> hooks;
  return hooks;
}
}  // namespace

void Engine::AddLoadHook(void (*fn)()) {
  if (fn) LoadHooks().push_back(fn);
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (g_current) Log::Error("A second engine was created while one is running; the newest one is current");
  // Set before anything is built, so that module constructors and load hooks can already call
  // Engine::Current().
  g_current = this;
  clock_ = options_.clock ? options_.clock : std::make_shared<VirtualClock>();
  screenWidth_ = options_.screenWidth;
  screenHeight_ = options_.screenHeight;
  Random::InitState(options_.randomSeed);
  std::vector<std::filesystem::path> roots;
  for (auto& r : options_.assetRoots) roots.emplace_back(r);
  if (roots.empty()) roots = engine::Paths::DefaultAssetRoots();
  paths_ = std::make_unique<engine::Paths>(roots, options_.dataDir.empty() ? engine::Paths::DefaultDataDir() : std::filesystem::path(options_.dataDir));
  prefs_ = std::make_unique<engine::Preferences>(paths_->DataDir() / "prefs.json");
  resources_ = std::make_unique<engine::Resources>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  // The first frame measures its delta from here, so time spent before this point is not counted
  // in it.
  lastReal_ = clock_->Now();

  auto regs = ModuleRegistry::All();
  // The resulting order is also the order in which each phase of Step visits the modules. The sort
  // is stable, so modules with equal order values keep their registry order.
  std::stable_sort(regs.begin(), regs.end(), [](auto& a, auto& b) { return a.order < b.order; });
  for (auto& r : regs) {
    if (std::find(options_.disabledModules.begin(), options_.disabledModules.end(), r.name) != options_.disabledModules.end()) continue;
    modules_.push_back(r.make(*this));
  }
  // Last, because a hook may use any service, module or scene manager made above.
  for (auto fn : LoadHooks()) fn();
}

Engine::~Engine() {
  // Scenes first (their components may talk to modules and to the scene manager), then modules.
  routines_.Clear();
  invokes_.clear();
  destroys_.clear();
  scenes_->DestroyAll();
  // Cleared a second time because OnDisable and OnDestroy callbacks run by DestroyAll can start
  // new routines.
  routines_.Clear();
  scenes_.reset();
  resources_.reset();
  modules_.clear();
  // Cleared only at the end, so teardown callbacks can still reach Engine::Current(). If a newer
  // engine has taken over, its pointer is left alone.
  if (g_current == this) g_current = nullptr;
}

// A key that is present with an empty value returns that empty value; the fallback is for absent
// keys only.
std::string Engine::Setting(const std::string& key, const std::string& fallback) const {
  auto it = options_.settings.find(key);
  return it == options_.settings.end() ? fallback : it->second;
}

Module* Engine::FindModule(const std::string& name) const {
  for (auto& m : modules_)
    if (name == m->Name()) return m.get();
  return nullptr;
}

void Engine::RunFrames(int n) {
  for (int i = 0; i < n; ++i) Step();
}

// One frame, in this order:
void Engine::Step() {
  BeginFrameTime();
  // 1. Platform events into the input state.
  for (auto& m : modules_) m->Poll(*this);
  // 2. Fixed steps of game time: FixedUpdate, fixed-step routines, physics and its contact callbacks.
  RunFixedSteps();
  // Poses between the last two steps for interpolated bodies, before anything reads them.
  for (auto& m : modules_) m->AfterFixedSteps(*this);
  // 3. Input dispatch: gestures and the UI event system see this frame's touches before any Update.
  for (auto& m : modules_) m->DispatchInput(*this);
  // 4. Start of behaviours that have not started, then Update.
  RunStartPass();
  // RunHook skips components whose started_ is false, so the start pass has to come first for a
  // new behaviour to get its first Update in the same frame as its Start.
  RunUpdate();
  // 5. Routines whose wait is over; then due named calls in order of due time.
  routines_.ResumeFrame();
  RunInvokes();
  // 6. Tweens.
  for (auto& m : modules_) m->UpdateTweens(*this);
  // 7. LateUpdate; animation applies its poses after it.
  RunLateUpdate();
  for (auto& m : modules_) m->Animate(*this);
  // 8. Visibility transitions.
  for (auto& m : modules_) m->Visibility(*this);
  // 9. Render: cameras by depth, the UI, then exactly one immediate-mode GUI pass.
  for (auto& m : modules_) m->Render(*this);
  RunGui();
  // 10. End-of-frame routines, deferred destroys, then a pending scene change. Destruction comes
  // last so that everything above could still reach what it was told to destroy this frame.
  routines_.ResumeEndOfFrame();
  for (auto& m : modules_) m->EndFrame(*this);
  FlushDestroys();
  scenes_->ApplyPending();
  // Comes after ApplyPending so that slots emptied by a scene change are closed up in the same
  // frame, and outside the hook walks, whose indices it would shift.
  CompactComponents();
}

void Engine::BeginFrameTime() {
  clock_->BeginFrame();
  double now = clock_->Now();
  // A clock that steps backwards gives a delta of 0, never a negative one.
  double real = std::max(0.0, now - lastReal_);
  lastReal_ = now;
  time_.frameCount += 1;
  time_.realDeltaTime = real;
  // With a maximum of 0.1 and a time scale of 0.5, a 2 s stall gives realDeltaTime 2,
  // unscaledDeltaTime 0.1 and deltaTime 0.05. unscaledTime still follows the clock and jumps the
  // full 2 s.
  time_.unscaledDeltaTime = std::min(real, time_.maximumDeltaTime);
  time_.unscaledTime = now;
  time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
  time_.time += time_.deltaTime;
}

void Engine::RunFixedSteps() {
  if (time_.timeScale <= 0) return;
  // The remainder carries over to the next frame: from an empty accumulator, a delta of 0.05 with
  // steps of 0.02 runs two steps and leaves 0.01.
  fixedAccumulator_ += time_.deltaTime;
  double frameDelta = time_.deltaTime;
  // A little slack so that 0.02 s made of float sums is not missed by a rounding error.
  while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.inFixedStep = true;
    time_.fixedTime += time_.fixedDeltaTime;
    // Code running inside a step reads the step length as deltaTime; the frame's own delta is put
    // back after each step for the later phases.
    time_.deltaTime = time_.fixedDeltaTime;
    RunHook(kHookFixedUpdate, [](Component* c) { c->FixedUpdate(); });
    routines_.ResumeFixedStep();
    for (auto& m : modules_) m->FixedStep(*this);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
}

// In registration order, as a walk over every component would: one enabled by an earlier one's Start
// starts in the same pass, one enabled by a later one or registered during the pass next frame.
void Engine::RunStartPass() {
  const uint64_t last = registerSeq_;
  auto it = unstarted_.begin();
  while (it != unstarted_.end() && it->first <= last) {
    const uint64_t seq = it->first;
    Component* c = it->second;
    // Removed before Start runs, since Start may change the map. The saved sequence number, not
    // the iterator, is what finds the next entry.
    unstarted_.erase(it);
    // One disabled since is listed again when it is next enabled.
    if (!c->started_ && c->enableCalled_ && !c->destroyed_) {
      // Set before the call, so a Start that disables and re-enables its own component is not
      // listed again by ActivateComponent.
      c->started_ = true;
      c->Start();
    }
    it = unstarted_.upper_bound(seq);  // Start may have added or removed any entry
  }
}

void Engine::RunUpdate() {
  RunHook(kHookUpdate, [](Component* c) { c->Update(); });
}

void Engine::RunLateUpdate() {
  RunHook(kHookLateUpdate, [](Component* c) { c->LateUpdate(); });
}

void Engine::RunGui() {
  for (auto& m : modules_) m->BeginGui(*this);
  RunHook(kHookGui, [](Component* c) { c->OnGUI(); });
  // Reverse order makes the calls nest: with modules A and B, it runs A begin, B begin, the OnGUI
  // hooks, B end, A end.
  for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) (*it)->EndGui(*this);
}

void Engine::RunInvokes() {
  if (invokes_.empty()) return;
  // Due calls in order of due time, ties in scheduling order; calls scheduled meanwhile wait a frame.
  std::vector<PendingInvoke> due;
  for (auto& p : invokes_)
    if (p.due <= time_.time + 1e-7) due.push_back(p);
  if (due.empty()) return;
  std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& d : due) {
    // Looked up afresh by sequence number, because a method called earlier in this loop may have
    // added or removed entries and moved the rest.
    auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](auto& p) { return p.seq == d.seq; });
    if (it == invokes_.end()) continue;  // cancelled by an earlier call
    Component* c = it->target.Get();
    if (!c) { invokes_.erase(it); continue; }
    if (it->rate > 0) {
      // Advances from the old due time, not from now, so the rhythm does not drift: due at 1.0
      // with rate 0.5 and run at 1.02, it is next due at 1.5. A late call runs once per frame
      // until it has caught up.
      it->due += it->rate;
      it->seq = ++invokeSeq_;
    } else {
      invokes_.erase(it);
    }
    // Uses the name in the copy, as the entry itself may just have been erased. The list is
    // already up to date when the method runs, so the method can cancel or reschedule itself.
    const MethodInfo* m = c->GetType().FindMethod(d.method);
    if (m) m->invoke(c, ArgValue{});
  }
}

void Engine::ScheduleInvoke(Component* c, std::string method, double delay, double rate) {
  if (!c) return;
  const MethodInfo* m = c->GetType().FindMethod(method);
  // Methods that take an argument are refused here because RunInvokes passes only an empty
  // ArgValue.
  if (!m || m->arg != ArgKind::None) {
    Log::Errorf("Trying to Invoke method {}.{} couldn't be called.", c->GetType().name, method);
    return;
  }
  // Due times are in game time, so a time scale of 0 holds them back. A negative delay counts as
  // 0, and a rate of 0 or less means a single call.
  invokes_.push_back({c, std::move(method), time_.time + std::max(0.0, delay), rate, ++invokeSeq_});
}

// An empty method name matches every pending call of the component, which is how the destroy paths
// use it.
void Engine::CancelInvokes(const Component* c, std::string_view method) {
  std::erase_if(invokes_, [&](const PendingInvoke& p) {
    return p.target.Identity() == c && (method.empty() || p.method == method);
  });
}

bool Engine::IsInvoking(const Component* c, std::string_view method) const {
  for (auto& p : invokes_)
    if (p.target.Identity() == c && p.target && (method.empty() || p.method == method)) return true;
  return false;
}

const std::vector<const TypeInfo*>& Engine::DerivedTypes(const TypeInfo& type) {
  // Types register before main; the cache is rebuilt if any registered since it was made.
  static std::unordered_map<const TypeInfo*, std::vector<const TypeInfo*>> cache;
  static size_t knownTypes = 0;
  size_t count = TypeRegistry::Count();
  if (count != knownTypes) {
    cache.clear();
    knownTypes = count;
  }
  auto it = cache.find(&type);
  if (it != cache.end()) return it->second;
  std::vector<const TypeInfo*> derived;
  for (const TypeInfo* t : TypeRegistry::All())
    if (t->IsA(type)) derived.push_back(t);
  // References to mapped values survive later insertions into an unordered_map, so a caller may
  // keep walking this list while other types are looked up; only the clear above ends its life.
  return cache.emplace(&type, std::move(derived)).first->second;
}

// Prototypes are never visible. With includeInactive, the object's own state is ignored but its
// scene must be activated, so objects of a scene still being set up stay hidden.
bool Engine::Visible(const Component* c, bool includeInactive) {
  const GameObject* g = c->gameObject_;
  if (!g || g->IsPrototype()) return false;
  return includeInactive ? (g->scene_ && g->scene_->IsActivated()) : g->ActiveInHierarchy();
}

// Depth first, parents before children and siblings in order, which is why both loops push in
// reverse. An inactive object hides its whole subtree, and the active scene is searched before the
// persistent one.
GameObject* Engine::FindObjectByName(std::string_view name) const {
  std::vector<const GameObject*> stack;
  for (Scene* s : {scenes_->ActiveScene(), scenes_->PersistentScene()}) {
    if (!s) continue;
    for (auto it = s->Roots().rbegin(); it != s->Roots().rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      const GameObject* g = stack.back();
      stack.pop_back();
      if (!g->ActiveInHierarchy()) continue;
      if (g->Name() == name) return const_cast<GameObject*>(g);
      auto& ch = g->GetTransform()->Children();
      for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->GetGameObject());
    }
  }
  return nullptr;
}

void Engine::NotifyQuit() {
  applicationQuitting.Invoke();
  // The count is fixed and access is by index, because OnApplicationQuit may register components
  // and make the vector reallocate; those newcomers are not called.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->enableCalled_ && !c->destroyed_) c->OnApplicationQuit();
  }
}

Scene* Engine::SceneForNewObjects() const { return scenes_->ActiveScene(); }

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  auto* go = new GameObject(std::move(name));
  if (parent) {
    go->scene_ = parent->GetGameObject()->scene_;
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  } else {
    go->scene_ = SceneForNewObjects();
    go->scene_->AddRoot(go);
  }
  // Only after the parent and scene links are set, since being active depends on the objects
  // above.
  go->RefreshActive();
  return go;
}

// A second call does nothing. The component remembers its index in each list, which lets
// UnregisterComponent clear its slots without a search.
void Engine::RegisterComponent(Component* c) {
  if (c->ticking_) return;
  c->ticking_ = true;
  c->tickIndex_ = components_.size();
  components_.push_back(c);
  c->registerSeq_ = ++registerSeq_;
  const TypeInfo& type = c->GetType();
  auto& bucket = byType_[&type];
  c->typeIndex_ = bucket.size();
  bucket.push_back(c);
  for (int h = 0; h < kHookLists; ++h) {
    // Bit h selects list h: a hooks value of 5 (binary 101) puts the component in lists 0 and 2.
    // RunHook finds the same list by counting the trailing zeros of its hook flag.
    if (!(type.hooks & (1u << h))) continue;
    c->hookIndex_[h] = hookLists_[h].size();
    hookLists_[h].push_back(c);
  }
  // Covers a component enabled before it was registered; ActivateComponent covers the opposite
  // order.
  if (c->enableCalled_ && !c->started_) unstarted_.emplace(c->registerSeq_, c);
}

void Engine::UnregisterComponent(Component* c) {
  if (!c->ticking_) return;
  c->ticking_ = false;
  // The slot is nulled, not erased, so walks in progress keep their positions and the stored
  // indices of other components stay right until CompactComponents.
  if (c->tickIndex_ < components_.size() && components_[c->tickIndex_] == c) components_[c->tickIndex_] = nullptr;
  auto it = byType_.find(&c->GetType());
  if (it != byType_.end() && c->typeIndex_ < it->second.size() && it->second[c->typeIndex_] == c) it->second[c->typeIndex_] = nullptr;
  for (int h = 0; h < kHookLists; ++h) {
    auto& l = hookLists_[h];
    if (c->hookIndex_[h] < l.size() && l[c->hookIndex_[h]] == c) l[c->hookIndex_[h]] = nullptr;
  }
  unstarted_.erase(c->registerSeq_);
  componentsDirty_ = true;
}

void Engine::ActivateComponent(Component* c) {
  if (c->destroyed_) return;
  GameObject* go = c->gameObject_;
  if (!go || !go->ActiveInHierarchy()) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
    // Awake may have destroyed the component or switched its object off, and then OnEnable must
    // not follow.
    if (c->destroyed_ || !go->ActiveInHierarchy()) return;
  }
  if (c->IsEnabledSelf() && !c->enableCalled_) {
    c->enableCalled_ = true;
    // Listed before OnEnable runs: if that callback destroys the component, UnregisterComponent
    // still finds the entry and removes it.
    if (c->ticking_ && !c->started_) unstarted_.emplace(c->registerSeq_, c);
    c->OnEnable();
  }
}

// Keeps awoken_ and started_, so enabling again runs OnEnable but not Awake or a second Start. An
// entry left in unstarted_ is dropped by the start pass if the component is still disabled.
void Engine::DeactivateComponent(Component* c) {
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
}

void Engine::Destroy(Object* o, double delay) {
  if (!o) return;
  if (delay > 0) {
    // A delayed request does not set destroyPending_, so a later Destroy without delay can still
    // take effect sooner.
    destroys_.push_back({o, time_.time + delay});
    return;
  }
  if (o->destroyPending_) return;
  o->destroyPending_ = true;
  // A due time of -1 has already passed, so the next FlushDestroys takes it.
  destroys_.push_back({o, -1});
}

void Engine::FlushDestroys() {
  if (destroys_.empty()) return;
  // Due entries are moved out before anything is destroyed, because OnDestroy may call Destroy and
  // grow destroys_; such new requests wait for the next flush.
  std::vector<PendingDestroy> now;
  for (auto it = destroys_.begin(); it != destroys_.end();) {
    if (it->due <= time_.time + 1e-7) { now.push_back(*it); it = destroys_.erase(it); }
    else ++it;
  }
  // A target already deleted along with its parent comes back as null, which DestroyImmediate
  // ignores.
  for (auto& d : now) DestroyImmediate(d.target.Get());
}

bool Engine::DestroyingNow(const GameObject* go) const {
  // True when the object itself or something below it is in the middle of being destroyed.
  for (const GameObject* busy : destroyingNow_) {
    // DestroyComponentNow records its component's object, which can be null.
    if (!busy) continue;
    for (const Transform* t = busy->transform_; t; t = t->Parent())
      if (t->GetGameObject() == go) return true;
  }
  return false;
}

void Engine::DestroyImmediate(Object* o) {
  if (!o) return;
  if (!destroyingNow_.empty()) {
    // Destroying an object while it (or something below it) is in its OnDisable/OnDestroy would free
    // what the destroy in progress still walks. It waits for the end of the frame instead.
    auto* c = dynamic_cast<Component*>(o);
    // Only a GameObject or its Transform gives a target. Any other component leaves it null and
    // skips the check, as removing it does not free the object.
    GameObject* target = c ? (dynamic_cast<Transform*>(c) ? c->GetGameObject() : nullptr) : dynamic_cast<GameObject*>(o);
    if (target && DestroyingNow(target)) {
      ENGINE_ASSERT(false, "DestroyImmediate of an object while it is being destroyed");
      Log::Errorf("DestroyImmediate of '{}' while it is being destroyed; destroyed at the end of the frame", target->Name());
      Destroy(target);
      return;
    }
  }
  if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(go);
  else if (auto* c = dynamic_cast<Component*>(o)) {
    if (dynamic_cast<Transform*>(c)) DestroyNow(c->GetGameObject());
    else DestroyComponentNow(c);
  }
}

void Engine::DestroyComponentNow(Component* c) {
  if (!c || c->destroyed_) return;
  GameObject* go = c->gameObject_;
  DestroyScope scope(*this, go);
  DeactivateComponent(c);
  c->destroyed_ = true;
  if (c->awoken_) c->OnDestroy();
  // Routines, timed calls and list slots let go of the component before RemoveComponent deletes
  // it.
  routines_.StopAll(c);
  CancelInvokes(c);
  UnregisterComponent(c);
  if (go) go->RemoveComponent(c);  // deletes it
}

void Engine::DestroyNow(GameObject* go) {
  if (!go || go->destroying_) return;
  // OnDisable callbacks run below; the reference tells whether the object outlived them.
  Ref<GameObject> alive(go);
  DestroyScope scope(*this, go);
  // Disable callbacks for the whole subtree first, as deactivation would.
  go->destroying_ = true;
  go->PropagateActive(false);
  if (!alive) return;
  std::vector<GameObject*> order;  // parents before children
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->destroying_ = true;
    order.push_back(g);
    for (Transform* t : g->transform_->Children()) stack.push_back(t->GetGameObject());
  }
  // OnDestroy may add components or destroy siblings: walk a snapshot, as every other hook walk does.
  std::vector<Ref<Component>> comps;
  for (GameObject* g : order)
    for (auto& c : g->components_) comps.emplace_back(c.get());
  for (auto& r : comps) {
    Component* c = r.Get();
    if (!c || c->destroyed_) continue;
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
  }
  routines_.StopInactive();
  // Gathered again: OnDestroy may have added components or children, and they go with the tree.
  order.clear();
  stack.push_back(go);
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->destroying_ = true;
    order.push_back(g);
    for (Transform* t : g->transform_->Children()) stack.push_back(t->GetGameObject());
  }
  for (GameObject* g : order) {
    for (auto& c : g->components_) {
      c->destroyed_ = true;
      CancelInvokes(c.get());
      UnregisterComponent(c.get());
    }
  }
  // Only the top object needs this: it takes the dead pointer out of a surviving parent, while the
  // links below go with the tree.
  go->transform_->DetachFromParent();
  // Children last so that OnDestroy above could still see the whole tree.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* g = *it;
    // Reverse order deletes descendants first, so by now this list points at freed transforms;
    // emptying it keeps the destructor from following them.
    g->transform_->children_.clear();
    delete g;
  }
}

void Engine::DestroyScene(Scene* s) {
  if (!s) return;
  // A copy, since destroying a root changes the scene's own list. The weak references cover a root
  // whose OnDestroy destroys another one.
  auto roots = s->Roots();
  std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
  for (auto& r : refs) DestroyNow(r.Get());
  s->ClearRoots();
}

void Engine::NotifySceneChanging() {
  for (auto& m : modules_) m->SceneChanging(*this);
}
void Engine::NotifySceneChanged() {
  for (auto& m : modules_) m->SceneChanged(*this);
}

void Engine::CompactComponents() {
  if (!componentsDirty_) return;
  std::erase(components_, nullptr);
  // std::erase keeps the remaining order, so registration order holds, but positions shift and
  // each stored index must be rewritten for UnregisterComponent to find the right slot.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->tickIndex_ = i;
  for (auto& [type, list] : byType_) {
    std::erase(list, nullptr);
    for (size_t i = 0; i < list.size(); ++i) list[i]->typeIndex_ = i;
  }
  for (int h = 0; h < kHookLists; ++h) {
    auto& l = hookLists_[h];
    std::erase(l, nullptr);
    for (size_t i = 0; i < l.size(); ++i) l[i]->hookIndex_[h] = i;
  }
  componentsDirty_ = false;
}

void Engine::MarkPersistent(GameObject* go) {
  if (!go) return;
  // Works on the topmost ancestor, so marking a child carries its whole tree over. Each object
  // stores its own scene pointer, hence the walk below.
  Transform* root = go->transform_->Root();
  GameObject* r = root->GetGameObject();
  Scene* p = scenes_->PersistentScene();
  if (r->scene_ == p) return;
  r->scene_->RemoveRoot(r);
  p->AddRoot(r);
  std::vector<Transform*> stack{root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->GetGameObject()->scene_ = p;
    for (Transform* c : t->children_) stack.push_back(c);
  }
}

GameObject* Engine::CloneTree(const GameObject* src, Transform* parent, CloneContext& ctx,
                              std::vector<std::pair<const Component*, Component*>>& pairs) {
  auto* go = new GameObject(src->name_);
  go->tag_ = src->tag_;
  go->layer_ = src->layer_;
  go->activeSelf_ = src->activeSelf_;
  go->scene_ = parent ? parent->GetGameObject()->scene_ : SceneForNewObjects();
  go->transform_->localPosition_ = src->transform_->localPosition_;
  go->transform_->localRotation_ = src->transform_->localRotation_;
  go->transform_->localScale_ = src->transform_->localScale_;
  // Records which copy stands for which source, so that the field copy can point references inside
  // the tree at the new objects.
  ctx.map[src] = go;
  ctx.map[src->transform_] = go->transform_;
  if (parent) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  }
  for (auto& c : src->components_) {
    // The new GameObject already has its own Transform, whose pose was copied above, so the
    // source's is not built again.
    if (c.get() == src->transform_ || c->destroyed_) continue;
    const TypeInfo& t = c->GetType();
    if (!t.factory) continue;
    std::unique_ptr<Component> copy = t.factory();
    copy->gameObject_ = go;
    ctx.map[c.get()] = copy.get();
    // Pairs are added parents before children, and that order later becomes the registration order
    // and so the order of Start.
    pairs.emplace_back(c.get(), copy.get());
    go->Adopt(std::move(copy));
  }
  for (Transform* ch : src->transform_->children_) CloneTree(ch->GetGameObject(), go->transform_, ctx, pairs);
  return go;
}

GameObject* Engine::Instantiate(const GameObject* source, Transform* parent, bool worldPositionStays) {
  return InstantiateImpl(source, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Engine::CopyDetached(const GameObject* source, std::vector<std::pair<const Component*, Component*>>& pairs) {
  CloneContext ctx;
  // Without a parent, CloneTree fills in the active scene as a placeholder; Attach then overwrites
  // it on each object of the tree.
  GameObject* root = CloneTree(source, nullptr, ctx, pairs);
  // Fields after every object exists, so references inside the copy can follow it.
  for (auto& [from, to] : pairs)
    for (const TypeInfo* t = &from->GetType(); t; t = t->base)
      for (auto& f : t->fields) f.copy(to, from, ctx);
  return root;
}

void Engine::Attach(GameObject* root, Transform* parent, Scene* scene) {
  if (parent) {
    root->transform_->parent_ = parent;
    parent->children_.push_back(root->transform_);
  } else {
    scene->AddRoot(root);
  }
  std::vector<Transform*> stack{root->transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->GetGameObject()->scene_ = scene;
    t->MarkDirty();
    for (Transform* c : t->children_) stack.push_back(c);
  }
}

GameObject* Engine::InstantiateImpl(const GameObject* source, Transform* parent, bool worldPositionStays,
                                    const Vector3* position, const Quaternion* rotation) {
  if (!source) {
    Log::Error("Instantiate: the object to copy is missing");
    return nullptr;
  }
  std::vector<std::pair<const Component*, Component*>> pairs;
  GameObject* root = CopyDetached(source, pairs);
  root->name_ += "(Clone)";
  // Attach, then register and activate: Awake/OnEnable run before we return.
  Attach(root, parent, parent ? parent->GetGameObject()->scene_ : SceneForNewObjects());
  // With an unrotated, unscaled parent at x = 10 and a root-level source at x = 3, the copy gets
  // local x = -7 and stays at world x = 3. Without the flag it keeps local x = 3 and lands at 13.
  if (parent && worldPositionStays) {
    root->transform_->localPosition_ = parent->InverseTransformPoint(source->transform_->Position());
    root->transform_->localRotation_ = (parent->Rotation().Inverse() * source->transform_->Rotation()).Normalized();
    root->transform_->MarkDirty();
  }
  // A given pose is in place before Awake, as callers expect.
  if (position && rotation) root->transform_->SetPositionAndRotation(*position, *rotation);
  // The whole tree is registered before RefreshActive, so no Awake or OnEnable runs while some of
  // the copied components are still unregistered.
  for (auto& [from, to] : pairs) RegisterComponent(to);
  root->RefreshActive();
  return root;
}

// Unlike Instantiate, adds no "(Clone)" to the name. The caller receives the new components in
// created, parents first, and registration and activation are left to it.
GameObject* Engine::CloneForDocument(const GameObject* source, Transform* parent, Scene* scene, std::vector<Component*>& created) {
  std::vector<std::pair<const Component*, Component*>> pairs;
  GameObject* root = CopyDetached(source, pairs);
  Attach(root, parent, scene);
  for (auto& [from, to] : pairs) created.push_back(to);
  return root;
}

GameObject* Engine::Instantiate(const GameObject* source, Vector3 position, Quaternion rotation, Transform* parent) {
  return InstantiateImpl(source, parent, false, &position, &rotation);
}

// These shorthands go through Engine::Current(), so calling one with no engine alive aborts.
GameObject* Instantiate(const GameObject* source, Transform* parent) { return Engine::Current().Instantiate(source, parent); }
GameObject* Instantiate(const GameObject* source, Vector3 position, Quaternion rotation, Transform* parent) {
  return Engine::Current().Instantiate(source, position, rotation, parent);
}
void Destroy(Object* o, double delay) { Engine::Current().Destroy(o, delay); }
void DestroyImmediate(Object* o) { Engine::Current().DestroyImmediate(o); }
void DontDestroyOnLoad(GameObject* go) { Engine::Current().MarkPersistent(go); }

}  // namespace engine
