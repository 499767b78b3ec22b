#include "engine/input/FingerGestures.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/FingerDownDetector.h"
#include "engine/input/FingerUpDetector.h"
#include "engine/input/InputModule.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(FingerGestures)

namespace {
// The engine's input module keeps the instance: a weak handle that tests false once it is gone.
Ref<FingerGestures>* TheInstance() {
  Engine* e = Engine::CurrentOrNull();
  InputModule* in = e ? e->Input() : nullptr;
  return in ? &in->GestureRoot() : nullptr;
}

// Handlers may destroy detectors at once; weak handles keep the walk safe.
template <class T> std::vector<Ref<T>> Snapshot(Engine& e) {
  auto all = e.FindAll<T>();
  return {all.begin(), all.end()};
}
}  // namespace

void FingerGestures::Reflect(TypeBuilder<FingerGestures>& t) { t.Field("makePersistent", &FingerGestures::makePersistent_); }

FingerGestures* FingerGestures::Instance() {
  Ref<FingerGestures>* r = TheInstance();
  return r ? r->Get() : nullptr;
}

void FingerGestures::Awake() {
  if (FingerGestures* other = Instance(); other && other != this) {
    // Two roots would report every finger twice; the first one stays.
    Log::Warningf("FingerGestures: an instance exists already on \"{}\"; removing the one on \"{}\"", other->Name(), Name());
    engine::Destroy(GetGameObject());
    return;
  }
  if (Ref<FingerGestures>* r = TheInstance()) *r = this;
  if (makePersistent_) DontDestroyOnLoad(GetGameObject());
}

void FingerGestures::OnDestroy() {
  if (Ref<FingerGestures>* r = TheInstance(); r && *r == this) r->Reset();
}

void FingerGestures::DispatchFrame(Engine& e, const std::vector<Touch>& touches) {
  FingerGestures* g = Instance();
  if (!g || !g->IsActiveAndEnabled() || touches.empty()) return;
  Ref<FingerGestures> alive(g);
  for (const Touch& t : touches) {
    bool down = t.phase == TouchPhase::Began;
    bool up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (!down && !up) continue;
    // A handler may switch the library off (a view opening): the rest of the frame is not reported.
    if (!alive || !alive->IsActiveAndEnabled()) return;
    FingerEvent ev{t.fingerId, t.position};
    if (down) {
      alive->OnFingerDown.Invoke(ev);
      for (Ref<FingerDownDetector> d : Snapshot<FingerDownDetector>(e))
        if (d && d->IsActiveAndEnabled()) d->OnFingerDown.Invoke(ev);
    } else {
      alive->OnFingerUp.Invoke(ev);
      for (Ref<FingerUpDetector> d : Snapshot<FingerUpDetector>(e))
        if (d && d->IsActiveAndEnabled()) d->OnFingerUp.Invoke(ev);
    }
  }
}

}  // namespace engine
