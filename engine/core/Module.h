// Engine modules (physics, rendering, audio, input, UI, HTTP...) plug into the frame phases.
// Each library registers its modules with ENGINE_REGISTER_MODULE; every Engine creates all of them,
// ordered by `order` within each phase.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

class Module {
 public:
  virtual ~Module() = default;
  virtual const char* Name() const = 0;
  virtual void Poll(Engine&) {}           // 1: platform events into the input state
  virtual void FixedStep(Engine&) {}      // 2: after FixedUpdate and fixed-step routines (physics, contacts)
  virtual void AfterFixedSteps(Engine&) {}  // 2: once after the frame's fixed steps, even when none ran
  virtual void DispatchInput(Engine&) {}  // 3: gestures, UI event system
  virtual void UpdateTweens(Engine&) {}   // 6
  virtual void Animate(Engine&) {}        // 7: after LateUpdate (skeletons, keyframe animators)
  virtual void Visibility(Engine&) {}     // 8
  virtual void Render(Engine&) {}         // 9: cameras, UI
  virtual void BeginGui(Engine&) {}       // 9: before the OnGUI pass
  virtual void EndGui(Engine&) {}         // 9: after the OnGUI pass
  virtual void EndFrame(Engine&) {}       // 10: before deferred destroys
  virtual void SceneChanging(Engine&) {}  // an old scene is about to be replaced
  virtual void SceneChanged(Engine&) {}   // a new scene is active (after its Awake/OnEnable)
};

// A module's hold on its service slot in the engine (Engine::Services()): filled by Take in the
// module's constructor, emptied when the module goes.
template <class M>
class ServiceHold {
 public:
  ServiceHold() = default;
  ServiceHold(const ServiceHold&) = delete;
  ServiceHold& operator=(const ServiceHold&) = delete;
  ~ServiceHold() {
    if (slot_ && *slot_ == self_) *slot_ = nullptr;
  }
  void Take(M*& slot, M* self) {
    slot_ = &slot;
    self_ = self;
    slot = self;
  }

 private:
  M** slot_ = nullptr;
  M* self_ = nullptr;
};

struct ModuleRegistration {
  std::string name;
  int order = 0;
  std::function<std::unique_ptr<Module>(Engine&)> make;
};

class ModuleRegistry {
 public:
  static void Register(ModuleRegistration r);
  static const std::vector<ModuleRegistration>& All();
};

#define ENGINE_REGISTER_MODULE(Type, Order)                                                              \
  namespace {                                                                                            \
  [[maybe_unused]] const bool ENGINE_CONCAT(module_registered_, __LINE__) = [] {                         \
    ::engine::ModuleRegistry::Register({#Type, Order, [](::engine::Engine& e) { return std::unique_ptr<::engine::Module>(new Type(e)); }}); \
    return true;                                                                                         \
  }();                                                                                                   \
  }

}  // namespace engine
