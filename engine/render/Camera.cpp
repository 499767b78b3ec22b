/*
 * Converts points between world, camera, viewport and screen space, and keeps track of the cameras
 * that exist. Viewport coordinates run from 0 to 1 across PixelRect, and z carries the depth along
 * the camera's forward axis through the conversions. The world and screen functions are chains of
 * the viewport ones, so a change to the viewport math must be made in both directions and in
 * ProjectionMatrix.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Field("orthographic", &Camera::orthographic_)
      .Field("fieldOfView", &Camera::fieldOfView_)
      .Field("orthographicSize", &Camera::orthographicSize_)
      .Field("nearClipPlane", &Camera::near_)
      .Field("farClipPlane", &Camera::far_)
      .Field("aspect", &Camera::aspect_)
      .Field("depth", &Camera::depth_)
      .Field("cullingMask", &Camera::cullingMask_)
      .Field("clearFlags", &Camera::clearFlags_)
      .Field("backgroundColor", &Camera::backgroundColor_)
      .Field("rect", &Camera::rect_);
}

namespace {
uint64_t g_cameraSeq = 0;
}

// The first camera gets 1 and later ones higher numbers, so seq_ follows creation order.
Camera::Camera() : seq_(++g_cameraSeq) {
  // module_ remembers where the camera registered, so the destructor unregisters from that same
  // module even if another engine is current by then.
  if (Engine* e = Engine::CurrentOrNull())
    if ((module_ = e->Render())) module_->RegisterCamera(this);
}

Camera::~Camera() {
  if (module_) module_->UnregisterCamera(this);
}

// With several tagged cameras, the first in AllCameras order wins; null when none is tagged.
Camera* Camera::Main() {
  for (Camera* c : AllCameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out;
  Engine* e = Engine::CurrentOrNull();
  if (!e) return out;
  if (RenderModule* m = e->Render()) {
    for (Camera* c : m->Cameras())
      if (c->IsActiveAndEnabled()) out.push_back(c);
    return out;
  }
  // Without a render module there is no camera list to filter, so the engine is searched instead.
  return e->FindAll<Camera>();
}

float Camera::TargetWidth() const {
  if (target_) return static_cast<float>(target_->Width());
  Engine* e = Engine::CurrentOrNull();
  return e ? static_cast<float>(e->ScreenWidth()) : 1280.0f;
}

float Camera::TargetHeight() const {
  if (target_) return static_cast<float>(target_->Height());
  Engine* e = Engine::CurrentOrNull();
  return e ? static_cast<float>(e->ScreenHeight()) : 720.0f;
}

Rect Camera::PixelRect() const {
  float w = TargetWidth(), h = TargetHeight();
  // The floor of one pixel keeps Aspect and ScreenToViewportPoint from dividing by zero when the
  // rect is empty.
  return {rect_.x * w, rect_.y * h, std::max(1.0f, rect_.width * w), std::max(1.0f, rect_.height * h)};
}

float Camera::Aspect() const {
  // A positive value overrides the computed ratio. Otherwise a half-width rect on a 1280x720
  // target gives 640 / 720, about 0.89.
  if (aspect_ > 0) return aspect_;
  Rect r = PixelRect();
  return r.width / r.height;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  Transform* t = GetTransform();
  if (!t) return {};
  // Scale is fixed at 1 so that a scaled camera object does not stretch the view. This matches
  // WorldToViewportPoint, which uses only position and rotation.
  return Matrix4x4::TRS(t->Position(), t->Rotation(), {1, 1, 1}).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  Matrix4x4 p;
  float a = Aspect();
  if (orthographic_) {
    float s = std::max(orthographicSize_, 1e-6f);
    p.At(0, 0) = 1.0f / (s * a);
    p.At(1, 1) = 1.0f / s;
    // Depth passes through unscaled in both modes; the near and far planes do not enter this
    // matrix.
    p.At(2, 2) = 1;
    p.At(3, 3) = 1;
  } else {
    // The field of view is vertical: 90 degrees gives f = 1, and the aspect narrows x only.
    float f = 1.0f / std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    p.At(0, 0) = f / a;
    p.At(1, 1) = f;
    p.At(2, 2) = 1;
    p.At(3, 2) = 1;  // w = depth: the perspective divide
    p.At(3, 3) = 0;
  }
  return p;
}

// Undoes the viewport step of WorldToViewportPoint. With a 90 degree view and aspect 1, (0.75,
// 0.5, 4) gives nx = 0.5 and so x = 0.5 * 4 = 2.
Vector3 Camera::ViewportToCamera(Vector3 vp) const {
  float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
  float a = Aspect();
  if (orthographic_) return {nx * orthographicSize_ * a, ny * orthographicSize_, vp.z};
  float th = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  return {nx * vp.z * th * a, ny * vp.z * th, vp.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Transform* t = GetTransform();
  if (!t) return {};
  Vector3 local = t->Rotation().Inverse() * (world - t->Position());
  float a = Aspect();
  if (orthographic_) {
    float s = std::max(orthographicSize_, 1e-6f);
    return {local.x / (s * a) * 0.5f + 0.5f, local.y / s * 0.5f + 0.5f, local.z};
  }
  float th = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  // A point in the camera's own plane has no projection; keep the sign and stay finite.
  float z = std::fabs(local.z) < 1e-6f ? (local.z < 0 ? -1e-6f : 1e-6f) : local.z;
  // The z returned is the true depth, not the adjusted one. Behind the camera it is negative and x
  // and y come out mirrored, so test z before using them.
  return {local.x / (z * th * a) * 0.5f + 0.5f, local.y / (z * th) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  Transform* t = GetTransform();
  if (!t) return {};
  return t->Position() + t->Rotation() * ViewportToCamera(vp);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect r = PixelRect();
  return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect r = PixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
// The caller's z sets the depth. With z = 0 a perspective camera returns its own position for
// every x and y.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 vp) const {
  Transform* t = GetTransform();
  if (!t) return {{}, {0, 0, 1}};
  // The ray starts on the near plane, so nothing between it and the camera is hit.
  Vector3 nearPoint = ViewportToWorldPoint({vp.x, vp.y, near_});
  if (orthographic_) return {nearPoint, t->Forward().Normalized()};
  // The direction comes from the offset between camera and near point, so near_ must be above 0 in
  // perspective mode.
  return {nearPoint, (nearPoint - t->Position()).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

ENGINE_REGISTER_COMPONENT(Camera)

}  // namespace engine
