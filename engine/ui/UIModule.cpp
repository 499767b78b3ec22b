/*
 * Runs the UI event system and the UI's per-frame passes. Poll hit-tests each touch and the mouse
 * and keeps the results; DispatchInput, which must come later in the frame, turns them into
 * messages. Deliver moves a touch's record in touches_ through press, drag and release, and Notify
 * hands each message to the object's components. Handlers may destroy objects at any point, so
 * targets are held as Ref and looked at again between messages. Animate sets the widgets' draw
 * order from the same depth that Raycast uses for UI hits, so what is drawn on top is also hit
 * first.
 */
#include "engine/ui/UIModule.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace engine {

ENGINE_REGISTER_MODULE(UIModule, 300)

namespace {

// The order is free, but a new message needs a case in both MessageName, whose default is OnHover,
// and Notify.
enum Message { kPress, kClick, kDragStart, kDrag, kDragEnd, kHover };

const char* MessageName(int m) {
  switch (m) {
    case kPress: return "OnPress";
    case kClick: return "OnClick";
    case kDragStart: return "OnDragStart";
    case kDrag: return "OnDrag";
    case kDragEnd: return "OnDragEnd";
    default: return "OnHover";
  }
}

// Hits on an object without a widget sort by the widgets below it, as a blocking collider of a
// popup sorts with the popup.
int RaycastDepthOf(GameObject* go) {
  if (auto* w = go->GetComponent<UIWidget>()) return w->RaycastDepth();
  int best = INT_MAX;
  // The lowest depth is taken so that a blocker does not outrank the widgets it contains.
  for (UIWidget* w : go->GetComponentsInChildren<UIWidget>()) best = std::min(best, w->RaycastDepth());
  if (best != INT_MAX) return best;
  UIPanel* p = go->GetComponentInParent<UIPanel>();
  // Without widgets the panel decides: depth 3 gives 3000.
  return p ? p->Depth() * 1000 : 0;
}

}  // namespace

UIModule::UIModule(Engine& e) : engine_(e) { service_.Take(e.Services().ui, this); }
UIModule::~UIModule() = default;


ImGuiLayer& UIModule::Gui() {
  if (!gui_) gui_ = std::make_unique<ImGuiLayer>(engine_);
  return *gui_;
}

UIModule::Hit UIModule::Raycast(Vector2 screen, bool mouse) const {
  Hit none;
  none.object = fallThrough_;
  // Switched-off input yields an empty hit, without even the fall-through object. That object is
  // returned, with no event camera, when input is on but nothing is hit.
  if (!inputEnabled_) return {};
  PhysicsModule* phys = Engine::Current().Physics();
  if (!phys) return none;

  struct Cam {
    UICamera* ui;
    Camera* cam;
  };
  std::vector<Cam> cams;
  for (UICamera* u : UICamera::All()) {
    if (mouse ? !u->useMouse : !u->useTouch) continue;
    Camera* c = u->GetCamera();
    if (c && c->IsActiveAndEnabled()) cams.push_back({u, c});
  }
  // Top-most first: UI cameras, then by depth; a later camera of the same depth draws on top.
  std::stable_sort(cams.begin(), cams.end(), [](const Cam& a, const Cam& b) {
    // A UI camera comes before a world camera whatever their depths, so UI blocks the objects
    // behind it.
    if (a.ui->IsUICamera() != b.ui->IsUICamera()) return a.ui->IsUICamera();
    if (a.cam->Depth() != b.cam->Depth()) return a.cam->Depth() > b.cam->Depth();
    return a.cam->CreationSeq() > b.cam->CreationSeq();
  });

  for (const Cam& c : cams) {
    if (!c.cam->PixelRect().Contains(screen)) continue;
    Vector3 world;
    if (c.cam->Orthographic()) {
      world = c.cam->ScreenToWorldPoint({screen.x, screen.y, c.cam->NearClipPlane()});
    } else {
      // World objects live on the play plane z = 0.
      Ray ray = c.cam->ScreenPointToRay({screen.x, screen.y, 0});
      // A ray parallel to the plane never meets it, and the division below would blow up.
      if (std::fabs(ray.direction.z) < 1e-6f) continue;
      // Solves origin.z + t * direction.z = 0: from z = -10 with direction.z = 0.5, t is 20. A
      // negative t means the plane lies behind the camera.
      float t = -ray.origin.z / ray.direction.z;
      if (t < 0) continue;
      world = ray.GetPoint(t);
    }
    // An object must be both drawn by the camera and accepted by its event mask.
    int mask = c.cam->CullingMask() & c.ui->eventReceiverMask;
    Vector3 forward = c.cam->GetTransform()->Forward();
    Vector3 camPos = c.cam->GetTransform()->Position();
    GameObject* best = nullptr;
    int bestRank = 0, bestOrder = 0;
    float bestDist = 0;
    for (Collider2D* col : phys->OverlapPointAll({world.x, world.y}, mask)) {
      GameObject* go = col->GetGameObject();
      if (!go || !go->ActiveInHierarchy() || !col->Enabled()) continue;
      // Takes the collider's own z, since the 2D query ignores depth while the clip test and the
      // distance below need it.
      Vector3 onCollider{world.x, world.y, go->GetTransform()->Position().z};
      if (UIPanel* p = go->GetComponentInParent<UIPanel>(); p && !p->IsVisible(onCollider)) continue;
      int rank = 0, order = 0;
      // Under a UI camera the widget depth decides and rank stays 0; under a world camera it is
      // the renderer's sorting layer, then its order. Objects without a renderer count as 0, 0.
      if (c.ui->IsUICamera()) {
        order = RaycastDepthOf(go);
      } else if (auto* r = go->GetComponent<Renderer>()) {
        rank = r->SortingLayerRank();
        order = r->SortingOrder();
      }
      // Measured along the view direction, and used just to break ties of rank and order, where
      // the nearer object wins.
      float dist = Vector3::Dot(onCollider - camPos, forward);
      bool better = !best || rank > bestRank || (rank == bestRank && order > bestOrder) ||
                    (rank == bestRank && order == bestOrder && dist < bestDist);
      if (better) {
        best = go;
        bestRank = rank;
        bestOrder = order;
        bestDist = dist;
      }
    }
    // A camera with nothing under the point lets the search go on to the next one down.
    if (!best) continue;
    Hit h;
    h.object = best;
    h.eventCamera = c.ui;
    h.worldPoint = {world.x, world.y, best->GetTransform()->Position().z};
    h.throughUI = c.ui->IsUICamera();
    return h;
  }
  return none;
}

void UIModule::Poll(Engine& e) {
  // Cameras sized for this frame's screen before anything is hit through them.
  for (UIRoot* r : UIRoot::List()) r->UpdateScale();
  frameHits_.clear();
  const auto& touches = Input::Touches();
  for (const Touch& t : touches) frameHits_[t.fingerId] = Raycast(t.position, t.isMouse);
  InputModule* in = e.Input();
  mouseHit_ = in && in->MouseSeen() ? Raycast(in->PointerPosition(), true) : Hit{};
  // While fingers are down, the last touch in the list stands for the pointer. OnHover messages
  // use mouseHit_ instead.
  hovered_ = touches.empty() ? mouseHit_ : frameHits_[touches.back().fingerId];
}

float UIModule::ClickThreshold(const UITouch& t) const {
  UICamera* u = nullptr;
  // The thresholds belong to the camera the press went through. A press on the fall-through object
  // has none, and the fixed defaults apply.
  if (Camera* c = t.pressedCamera.Get()) u = c->GetGameObject()->GetComponent<UICamera>();
  if (!u) return t.isMouse ? 10.0f : 40.0f;
  return t.isMouse ? u->mouseClickThreshold : u->touchClickThreshold;
}

float UIModule::DragThreshold(const UITouch& t) const {
  UICamera* u = nullptr;
  if (Camera* c = t.pressedCamera.Get()) u = c->GetGameObject()->GetComponent<UICamera>();
  if (!u) return t.isMouse ? 4.0f : 40.0f;
  return t.isMouse ? u->mouseDragThreshold : u->touchDragThreshold;
}

void UIModule::DispatchInput(Engine& e) {
  // Hover follows the mouse only (fingers do not hover), pressed or not, and comes before presses.
  GameObject* over = mouseHit_.object.Get();
  if (over != mouseHover_.Get()) {
    // The old object hears that the pointer left before the new one hears that it entered; an old
    // object that was destroyed is skipped.
    if (GameObject* old = mouseHover_.Get()) Notify(old, kHover, {}, false);
    mouseHover_ = over;
    if (over) Notify(over, kHover, {}, true);
  }
  for (const Touch& touch : Input::Touches()) {
    bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (!inputEnabled_) {
      // Switched off: presses in flight are forgotten without messages.
      if (ended) touches_.erase(touch.fingerId);
      continue;
    }
    if (touch.phase == TouchPhase::Began) {
      UITouch t;
      t.id = touch.fingerId;
      t.isMouse = touch.isMouse;
      t.pos = touch.position;
      // Overwrites any record left under the same finger id, so each press starts fresh.
      touches_[touch.fingerId] = t;
    }
    auto it = touches_.find(touch.fingerId);
    if (it == touches_.end()) continue;  // went down while the switch was off
    Deliver(e, it->second, touch, frameHits_[touch.fingerId]);
    if (ended) touches_.erase(touch.fingerId);
  }
  // current_ points into touches_, whose entry may just have been erased, so it must not outlive
  // the loop.
  current_ = nullptr;
  currentCamera_.Reset();
}

void UIModule::Deliver(Engine&, UITouch& t, const Touch& touch, const Hit& hit) {
  t.pos = touch.position;
  t.delta = touch.deltaPosition;
  t.current = hit.object;
  current_ = &t;
  // Set before any message goes out, so handlers can ask for the current touch and camera. Began
  // sets the camera again, because the press has just decided it.
  currentCamera_ = t.pressedCamera;
  switch (touch.phase) {
    case TouchPhase::Began:
      t.pressed = hit.object;
      t.pressedCamera = hit.eventCamera ? hit.eventCamera->GetCamera() : nullptr;
      t.totalDelta = {};
      t.dragStarted = false;
      t.clickNotification = ClickNotification::BasedOnDelta;
      currentCamera_ = t.pressedCamera;
      lastWorld_ = hit.worldPoint;
      if (t.pressed) Notify(t.pressed.Get(), kPress, {}, true);
      break;
    case TouchPhase::Moved: {
      t.totalDelta += t.delta;
      // Squared lengths are compared to save a root. The total is a vector from the press point:
      // moves of 30 and then 20 pixels the same way give 2500, past a threshold of 40 (1600).
      float mag = t.totalDelta.SqrMagnitude();
      if (t.pressed) {
        float drag = DragThreshold(t);
        if (!t.dragStarted && mag > drag * drag) {
          t.dragStarted = true;
          Notify(t.pressed.Get(), kDragStart);
        }
        // pressed is tested again because the drag-start handler may have destroyed it. The first
        // drag message carries this step's delta, not the whole distance since the press.
        if (t.dragStarted && t.pressed) Notify(t.pressed.Get(), kDrag, t.delta);
      }
      // Checked after the drag message, which may have changed the notification mode.
      float click = ClickThreshold(t);
      // Once set to None it stays so for this press: moving back to the start does not bring the
      // click back. A mode other than BasedOnDelta is left alone.
      if (t.clickNotification == ClickNotification::BasedOnDelta && mag > click * click) t.clickNotification = ClickNotification::None;
      break;
    }
    case TouchPhase::Stationary:
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      // The order is drag end, release, click, and each step checks that the object still exists.
      // A cancelled touch gets the first two but no click.
      if (t.dragStarted && t.pressed) Notify(t.pressed.Get(), kDragEnd);
      if (t.pressed) Notify(t.pressed.Get(), kPress, {}, false);
      if (touch.phase == TouchPhase::Ended && t.clickNotification != ClickNotification::None && t.pressed && t.pressed == t.current)
        Notify(t.pressed.Get(), kClick);
      break;
  }
}

void UIModule::Notify(GameObject* go, int message, Vector2 delta, bool flag) {
  if (!go || !go->ActiveInHierarchy()) return;
  // Works on a copy of weak references, since a handler may add or remove components, which would
  // upset a loop over the live list.
  std::vector<Ref<Component>> comps;
  for (auto& c : go->Components()) comps.emplace_back(c.get());
  Ref<GameObject> alive(go);
  for (auto& ref : comps) {
    // A handler that destroys or deactivates the object stops the message for the remaining
    // components.
    if (!alive || !alive->ActiveInHierarchy()) return;
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    // The interface takes precedence: such a component is not also called by name.
    if (auto* r = dynamic_cast<UIEventReceiver*>(c)) {
      switch (message) {
        case kPress: r->OnPress(flag); break;
        case kClick: r->OnClick(); break;
        case kDragStart: r->OnDragStart(); break;
        case kDrag: r->OnDrag(delta); break;
        case kDragEnd: r->OnDragEnd(); break;
        case kHover: r->OnHover(flag); break;
      }
      continue;
    }
    const MethodInfo* m = c->GetType().FindMethod(MessageName(message));
    if (!m) continue;
    bool wantsFlag = message == kPress || message == kHover;
    if (wantsFlag && m->arg == ArgKind::Bool) {
      m->invoke(c, ArgValue(flag));
    } else if (!wantsFlag && m->arg == ArgKind::None) {
      m->invoke(c, ArgValue{});
    } else if (warnedMethods_.insert(c->GetType().name + "." + m->name).second) {
      // insert reports success just the first time, so a mismatched method is logged once per type
      // and not on every event.
      Log::Warningf("UI: {}.{} takes {}; the event system passes {}, so it is not called", c->GetType().name, m->name,
                    ArgKindName(m->arg), wantsFlag ? "a bool" : "nothing");
    }
  }
}

bool UIModule::IsPressed(const GameObject* go) const {
  // Without this test a null argument would match any touch that pressed nothing.
  if (!go) return false;
  for (auto& [id, t] : touches_)
    if (t.pressed.Get() == go) return true;
  return false;
}

void UIModule::UpdateTweens(Engine& e) {
  auto all = e.FindAll<UITweener>();
  // Copied as weak references because a Tick may destroy other tweens in the list.
  std::vector<Ref<UITweener>> tweens(all.begin(), all.end());
  for (auto& t : tweens)
    if (UITweener* tw = t.Get(); tw && tw->IsActiveAndEnabled()) tw->Tick();
}

void UIModule::Animate(Engine& e) {
  for (UIRoot* r : UIRoot::List()) r->UpdateScale();
  // Widgets draw in panel depth, then widget depth order.
  for (UIWidget* w : e.FindAll<UIWidget>()) w->SetSortingOrder(w->RaycastDepth());
}

void UIModule::BeginGui(Engine&) { inGuiPass_ = true; }

void UIModule::EndGui(Engine&) {
  // The ImGui frame starts with the first GUI call of the pass; a pass without calls costs nothing.
  if (gui_) gui_->EndPass();
  inGuiPass_ = false;
}

// The old object gets no leave message; the next DispatchInput sends an enter for whatever is then
// under the mouse.
void UIModule::SceneChanged(Engine&) {
  // Presses on objects of the old scene end with them; the records of fingers still down stay.
  mouseHover_.Reset();
}

}  // namespace engine
