// An event camera of the UI event system: placed on an object with a Camera, it lets touches and
// the mouse reach the 2D colliders that camera sees.
//
// Hit test: event cameras are tried top-most first: UI cameras (eventType UI_2D / UI_3D) before world
// cameras, each group by camera depth (highest first). Through a camera, the screen point becomes a
// world point (orthographic: straight through; perspective: on the plane z = 0) and every enabled
// collider on an active object whose layer is in the camera's culling mask and `eventReceiverMask`
// and that holds the point is a candidate, unless a clipping panel above it hides the point. The
// first camera with candidates decides: UI cameras take the one with the highest raycast depth
// (panel depth * 1000 + widget depth), world cameras the one drawn last (sorting layer, order),
// ties to the nearer one. Nothing hit gives the fall-through object (none unless set).
//
// Events (see UIEventReceiver): press on touch down, release, click when released over the same
// object within the click threshold (touch 40 px, mouse 10 px; "clickNotification" Always keeps it,
// None drops it), drag once past the drag threshold (touch 40 px, mouse 4 px). Touches from the mouse
// need `useMouse`, others `useTouch`, on the camera that hits. While the global switch
// (SetInputEnabled) is off nothing is hit and nothing is delivered.
//
// Frame: the hovered object and each touch's hit are found right after the platform poll, so the
// gesture library's handlers (which run before the event system) already see this frame's hover.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class GameObject;

enum class UICameraEventType { World_3D = 0, UI_3D = 1, World_2D = 2, UI_2D = 3 };

// How a release decides whether it is a click.
enum class ClickNotification { None = 0, Always = 1, BasedOnDelta = 2 };

// One touch (or the mouse) as the event system tracks it between its press and release.
struct UITouch {
  int id = 0;
  bool isMouse = false;
  Vector2 pos;         // this frame, screen pixels from the bottom-left
  Vector2 delta;       // since the last frame
  Vector2 totalDelta;  // since the press
  Ref<GameObject> current;  // under the touch now
  Ref<GameObject> pressed;  // took the press
  Ref<Camera> pressedCamera;
  ClickNotification clickNotification = ClickNotification::BasedOnDelta;
  bool dragStarted = false;
};

class UICamera : public Behaviour {
  ENGINE_COMPONENT(UICamera, Behaviour)
 public:
  static void Reflect(TypeBuilder<UICamera>& t);

  UICameraEventType eventType = UICameraEventType::UI_2D;
  int eventReceiverMask = -1;
  bool useMouse = true;
  bool useTouch = true;
  float mouseClickThreshold = 10;
  float touchClickThreshold = 40;
  float mouseDragThreshold = 4;
  float touchDragThreshold = 40;

  bool IsUICamera() const { return eventType == UICameraEventType::UI_2D || eventType == UICameraEventType::UI_3D; }
  // The Camera on the same object (null when missing).
  Camera* GetCamera() const;

  // Every enabled event camera on an active object, in creation order.
  static std::vector<UICamera*> All();
  // The event camera whose Camera draws this layer (UI cameras first); null when none.
  static UICamera* FindCameraForLayer(int layer);

  // The object under the primary touch (or the mouse) this frame; null over nothing.
  static GameObject* HoveredObject();
  // True when the hovered object was hit through a UI camera.
  static bool IsOverUI();
  // True when a UI camera's colliders hold this screen point.
  static bool IsOverUI(Vector2 screenPos);
  // The object the event system would hit at this screen point (null for nothing). `mouse` chooses
  // which switch (useMouse or useTouch) the cameras must have on.
  static GameObject* Raycast(Vector2 screenPos, bool mouse = false);
  // The touch being delivered (null outside event delivery) and its id (-100 outside).
  static UITouch* CurrentTouch();
  static int CurrentTouchID();
  // The camera through which the current event's object was hit (null outside delivery).
  static Camera* CurrentCamera();
  // The world point of the last hit (on the plane the camera looked through).
  static Vector3 LastWorldPosition();
  // Whether a touch is pressing this object now.
  static bool IsPressed(const GameObject* go);
  // The global switch (on by default). Off: nothing is hit, hovered or delivered.
  static void SetInputEnabled(bool on);
  static bool InputEnabled();
  // Receives the events of touches that hit nothing (none by default).
  static void SetFallThrough(GameObject* go);
  static GameObject* FallThrough();
};

}  // namespace engine
