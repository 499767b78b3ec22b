// The render module: owns the window (when not headless) and the drawing target, keeps the cameras
// and renderers, steps particle systems and trails after animation, runs the visibility pass and
// draws every frame.
//
// Targets: a window through an SDL renderer; headless, the null target (preparation only: culling,
// sorting, vertex building) or, when screenshots are asked for, the offscreen software target.
// Engine settings: "screenshot-every" N and "screenshot-dir" DIR save every N-th frame as
// DIR/frame_00060.png; "render-target" = "offscreen" forces the software target headless.
//
// Frame: cameras with a target texture first, then screen cameras, each in depth order; then the
// overlays (AddOverlay) in their order; the engine's GUI pass follows; the frame is presented (and
// screenshots taken) at the end of the frame, so overlays and the GUI are in them.
#pragma once
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/Module.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Engine;
class Camera;
class Renderer;
class Texture;
class RenderTexture;
class Transform;
struct Image;

class RenderModule : public Module {
 public:
  explicit RenderModule(Engine& e);
  ~RenderModule() override;
  const char* Name() const override { return "RenderModule"; }
  void Animate(Engine&) override;
  void Visibility(Engine&) override;
  void Render(Engine&) override;
  void EndFrame(Engine&) override;


  // The window (null when headless); the input module polls its events.
  SDL_Window* Window() const { return window_; }
  // The SDL renderer of the current target (null on the null target). The immediate-mode GUI draws
  // through it after the cameras and overlays.
  SDL_Renderer* SdlRenderer() const { return backend_ ? backend_->Sdl() : nullptr; }
  // True when frames are rasterised (window or offscreen target).
  bool Rasterizes() const { return backend_ && backend_->Rasterizes(); }
  // Moves a headless run onto the offscreen software target from the next frame drawn.
  void UseOffscreenTarget();
  // Moves a headless run back onto the null target (a long test that captures now and then need
  // not rasterise every frame in between). Pending captures are dropped; a window keeps its target.
  void UseNullTarget();

  // Overlays run after every camera, lowest order first; returns an id for RemoveOverlay.
  int AddOverlay(std::function<void(RenderModule&)> draw, int order = 0);
  void RemoveOverlay(int id);
  // Immediate drawing in screen pixels with the origin top-left; valid in overlays and the GUI pass.
  void DrawScreenRect(Rect rect, Color color);
  void DrawScreenTexture(const Texture& texture, Rect rect, Color tint = Color::White(), Rect uv = {0, 0, 1, 1});

  // A world-space line drawn for this frame only, over the main camera's view after every camera and
  // before the overlays (gizmos, physics outlines); call it before the render phase (Update,
  // LateUpdate). Ignored when there is no main camera.
  void DrawLine(Vector3 a, Vector3 b, Color color = Color::Green(), float width = 0.04f);

  // Saves a PNG of this frame (or the next one drawn, when asked after drawing) at the end of the
  // frame. Relative paths are inside the data folder ("screenshot-dir" is relative to the working
  // folder, as command-line paths are). Moves a headless run to the offscreen target.
  void CaptureScreenshot(const std::string& path);
  // The current frame's pixels (RGBA, rows top to bottom, alpha forced opaque); false on the null target.
  bool ReadFrame(Image& out);
  // A pixel of an image read by ReadFrame, with the origin at the bottom-left.
  static Color PixelAt(const Image& image, int x, int y);

  // What the last drawn frame did.
  const RenderStats& LastStats() const { return stats_; }
  // Renderers in the order the last frame drew them (all cameras, in camera order).
  const std::vector<const Renderer*>& LastDrawOrder() const { return drawOrder_; }

  // Registries (renderers and cameras register themselves when made).
  void RegisterRenderer(Renderer* r);
  void UnregisterRenderer(Renderer* r);
  void RegisterCamera(Camera* c);
  void UnregisterCamera(Camera* c);
  const std::vector<Camera*>& Cameras() const { return cameras_; }
  const std::vector<Renderer*>& Renderers() const { return renderers_; }

 private:
  struct Overlay {
    int id;
    int order;
    std::function<void(RenderModule&)> draw;
  };
  struct Capture {
    std::string path;
  };
  friend class Renderer;
  // What culling needs of a camera, worked out once a frame.
  struct CameraView {
    Matrix4x4 viewProjection;
    Matrix4x4 cameraToWorld;
    float halfX = 0, halfY = 0;  // half the view's size at depth 1 (perspective) or at any depth
    bool orthographic = false;
    float nearZ = 0, farZ = 0;
    int cullingMask = 0;
  };
  static CameraView ViewOf(const Camera& cam);
  bool CachedBounds(Renderer* r, struct Bounds& out);
  // Still renderers (see Renderer::BoundsFollowTransform) are kept in a grid of square cells by
  // their cached bounds; the passes take only those in cells a view reaches, so scenery far off
  // costs a version check a frame. A move of one (its transform's version changed) or a change of
  // its bounds puts it back among the dynamic renderers, which are all taken every pass.
  static constexpr float kCellSize = 16;
  static constexpr int kMaxCells = 16;     // a still renderer spanning more goes to bigStill_
  static constexpr int kStillAfter = 10;   // passes unchanged before a renderer counts as still
  void MakeStill(Renderer* r);
  void LeaveStill(Renderer* r);
  void NoteMoved(Renderer* r);
  void TakeMoved();
  // Renderers the views may see into out: every dynamic one and the still ones near a view.
  void Gather(const CameraView* views, size_t count, std::vector<Renderer*>& out);
  std::unordered_map<uint64_t, std::vector<Renderer*>> cells_;
  std::vector<Renderer*> bigStill_;
  struct StillEntry {
    Renderer* renderer;
    const Transform* transform;
    uint32_t version;
  };
  std::vector<StillEntry> stillList_;
  struct StillBox {
    Vector3 min, max;
    bool valid = false;
  } stillBox_;  // holds every still renderer's bounds (grows only)
  std::vector<Renderer*> dynamic_;
  std::vector<Renderer*> moved_;
  std::vector<Renderer*> visibleList_;  // every renderer with visible_ set
  std::vector<Renderer*> gathered_;
  std::vector<Renderer*> nextVisible_;
  std::vector<Renderer*> promote_;
  std::vector<Renderer*> simulators_;
  bool simulatorsValid_ = false;
  uint64_t gatherMark_ = 0;
  bool Sees(const CameraView& view, Renderer& r);
  void RenderCamera(Camera& cam, RenderBackend& backend, int targetW, int targetH);
  void RenderTarget(Camera& cam);
  void SaveFrame(const std::string& file);
  RenderBackend* TargetBackend();
  // Headless: swaps between the null and the offscreen target.
  void RasterizeHeadless(bool on);
  // Whether this frame is to be saved (a pending capture or a periodic screenshot).
  bool CapturesFrame(int64_t frame) const;

  Engine& engine_;
  SDL_Window* window_ = nullptr;
  bool videoInit_ = false;
  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<RenderBackend> spare_;       // headless: the target not in use
  std::unique_ptr<RenderBackend> nullTarget_;  // prepares render targets on the null target
  bool wantOffscreen_ = false;
  int screenshotEvery_ = 0;
  std::string screenshotDir_;
  std::vector<Capture> captures_;
  int64_t rasterizedFrame_ = -1;
  std::vector<Overlay> overlays_;
  int nextOverlayId_ = 1;
  bool inScreenPass_ = false;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<CameraView> views_;
  // Per renderer (by registry index): which of views_[0..kSeenCameras) saw it in the visibility
  // pass; valid until the scene's renderers change.
  static constexpr size_t kSeenCameras = 8;
  std::vector<uint8_t> seen_;
  bool seenValid_ = false;
  int64_t boundsEpoch_ = 0;
  bool visibilityRan_ = false;
  DrawList list_;
  DrawList immediate_;
  RenderStats stats_;
  std::vector<const Renderer*> drawOrder_;
  struct Item {
    int rank;
    int order;
    float depth;
    uint64_t seq;
    Renderer* renderer;
  };
  std::vector<Item> items_;
  struct Line {
    Vector3 a, b;
    Color color;
    float width;
  };
  std::vector<Line> lines_;
  void DrawLines(RenderBackend& backend, int w, int h);
  ServiceHold<RenderModule> service_;
};

}  // namespace engine
