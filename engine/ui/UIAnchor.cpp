/*
 * Pins an object to a point of a camera's view by working out a screen position and converting it
 * back to world space. The object's distance from the camera is kept, so only its place on the
 * screen changes.
 */
#include "engine/ui/UIAnchor.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIAnchor)

void UIAnchor::Reflect(TypeBuilder<UIAnchor>& t) {
  t.Field("uiCamera", &UIAnchor::uiCamera)
      .Field("side", &UIAnchor::side)
      .Field("runOnlyOnce", &UIAnchor::runOnlyOnce)
      .Field("relativeOffset", &UIAnchor::relativeOffset)
      .Field("pixelOffset", &UIAnchor::pixelOffset)
      .Method("Apply", &UIAnchor::Apply);
}

Camera* UIAnchor::ResolveCamera() const {
  if (Camera* c = uiCamera.Get()) return c;
  if (UICamera* u = UICamera::FindCameraForLayer(GetGameObject()->Layer()))
    if (Camera* c = u->GetCamera()) return c;
  return Camera::Main();
}

void UIAnchor::OnEnable() { Apply(); }

void UIAnchor::Update() {
  Apply();
  // OnEnable has already placed the object, so this first update places it once more before
  // switching the component off. Enabling it again repeats both.
  if (runOnlyOnce) SetEnabled(false);
}

void UIAnchor::Apply() {
  Camera* cam = ResolveCamera();
  if (!cam) return;
  // Both tables are indexed by UIAnchorSide: TopRight is 4 and gives (1, 1), the far corner of the
  // view.
  static const float fx[] = {0, 0, 0, 0.5f, 1, 1, 1, 0.5f, 0.5f};
  static const float fy[] = {0, 0.5f, 1, 1, 1, 0.5f, 0, 0, 0.5f};
  int s = static_cast<int>(side);
  if (s < 0 || s > 8) s = 8;
  Rect pr = cam->PixelRect();
  float adj = UIRoot::GetPixelSizeAdjustment(GetGameObject());
  if (adj <= 0) adj = 1;
  // With Right, a view 800 wide starting at 0, relativeOffset.x -0.1, pixelOffset.x 10 and adj 2,
  // x is 0.9 * 800 + 5 = 725.
  Vector2 screen{pr.x + (fx[s] + relativeOffset.x) * pr.width + pixelOffset.x / adj,
                 pr.y + (fy[s] + relativeOffset.y) * pr.height + pixelOffset.y / adj};
  Transform* t = GetTransform();
  Vector3 pos = t->Position();
  Transform* ct = cam->GetTransform();
  // Distance along the camera's forward axis, not the straight-line distance, as the depth for the
  // conversion back.
  float depth = Vector3::Dot(pos - ct->Position(), ct->Forward());
  Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, depth});
  if (cam->Orthographic()) world.z = pos.z;
  t->SetPosition(world);
}

}  // namespace engine
