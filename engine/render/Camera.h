// Cameras: perspective for the world (the play plane is z = 0, the main camera stands 14 units in
// front of it at z = -14 looking along +z, y up) or orthographic for the UI.
//
// Screen points are pixels with the origin at the bottom-left; their z is the distance from the
// camera along its view axis. Viewport points are the same in [0, 1]. A point behind the camera comes
// back from WorldToScreenPoint with a negative z (x and y are then mirrored, as in mainstream engines).
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RenderTexture;
class RenderModule;

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
  ENGINE_COMPONENT(Camera, Behaviour)
 public:
  static void Reflect(TypeBuilder<Camera>& t);
  Camera();
  ~Camera() override;

  // The first enabled camera on an active object tagged "MainCamera"; null when there is none.
  static Camera* Main();
  // Enabled cameras on active objects, in creation order.
  static std::vector<Camera*> AllCameras();

  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool on) { orthographic_ = on; }
  // Vertical field of view in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float deg) { fieldOfView_ = Mathf::Clamp(deg, 0.01f, 179.0f); }
  // Half the view height in world units (orthographic).
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float s) { orthographicSize_ = s; }
  float NearClipPlane() const { return near_; }
  void SetNearClipPlane(float n) { near_ = n; }
  float FarClipPlane() const { return far_; }
  void SetFarClipPlane(float f) { far_ = f; }
  // Width over height: the target's unless set.
  float Aspect() const;
  void SetAspect(float a) { aspect_ = a; }
  void ResetAspect() { aspect_ = 0; }
  float Depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  // Layers drawn (bit n for layer n).
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int m) { cullingMask_ = m; }
  CameraClearFlags ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  Color BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }
  // Normalised part of the target drawn into ((0, 0, 1, 1) = all of it).
  Rect ViewportRect() const { return rect_; }
  void SetViewportRect(Rect r) { rect_ = r; }

  // An offscreen target instead of the screen (null: the screen).
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

  // The part of the target in pixels (origin bottom-left).
  Rect PixelRect() const;
  int PixelWidth() const { return static_cast<int>(PixelRect().width); }
  int PixelHeight() const { return static_cast<int>(PixelRect().height); }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  // x, y in pixels from the bottom-left; z is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // The ray from the near plane through a screen point.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  // World to camera space: the camera's own axes, +z forward, no scale.
  Matrix4x4 WorldToCameraMatrix() const;
  // Camera space to (x, y, depth, w) with x/w and y/w in [-1, 1] across the view.
  Matrix4x4 ProjectionMatrix() const;

  uint64_t CreationSeq() const { return seq_; }

 private:
  friend class RenderModule;
  float TargetWidth() const;
  float TargetHeight() const;
  // Camera-space point for a viewport point at distance z.
  Vector3 ViewportToCamera(Vector3 vp) const;

  bool orthographic_ = false;
  float fieldOfView_ = 60;
  float orthographicSize_ = 5;
  float near_ = 0.3f;
  float far_ = 1000;
  float aspect_ = 0;
  float depth_ = 0;
  int cullingMask_ = -1;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
  Rect rect_{0, 0, 1, 1};
  std::shared_ptr<RenderTexture> target_;
  uint64_t seq_;
  RenderModule* module_ = nullptr;
};

}  // namespace engine
