#include "engine/render/RenderModule.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Image.h"
#include "engine/core/Paths.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/StripBuilder.h"
#include "engine/render/Texture.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_MODULE(RenderModule, 600)

namespace {

// The box is out of view when all its corners lie beyond one clip plane. Each plane is linear in
// the corner, so that holds when its value at the box's centre is beyond by more than the box's
// reach towards the plane: the same answer as trying all eight corners, at a third of the work.
bool BoxInView(const Bounds& b, const Matrix4x4& vp, float nearZ, float farZ) {
  const float* m = vp.m;  // column-major: row r is (m[r], m[4 + r], m[8 + r], m[12 + r])
  const Vector3 c = b.Center(), e = b.Extents();
  float at[4];
  for (int r = 0; r < 4; ++r) at[r] = m[r] * c.x + m[4 + r] * c.y + m[8 + r] * c.z + m[12 + r];
  // Reach of the plane value a.x*x + a.y*y + a.z*z over the box, for the rows combined with signs.
  auto reach = [&](int r, float sr, int q, float sq) {
    return std::fabs(sr * m[r] + sq * m[q]) * e.x + std::fabs(sr * m[4 + r] + sq * m[4 + q]) * e.y +
           std::fabs(sr * m[8 + r] + sq * m[8 + q]) * e.z;
  };
  if (at[0] - at[3] - reach(0, 1, 3, -1) > 0) return false;    // x > w
  if (-at[0] - at[3] - reach(0, -1, 3, -1) > 0) return false;  // x < -w
  if (at[1] - at[3] - reach(1, 1, 3, -1) > 0) return false;    // y > w
  if (-at[1] - at[3] - reach(1, -1, 3, -1) > 0) return false;  // y < -w
  const float zReach = std::fabs(m[2]) * e.x + std::fabs(m[6]) * e.y + std::fabs(m[10]) * e.z;
  if (at[2] + zReach < nearZ) return false;
  if (at[2] - zReach > farZ) return false;
  return true;
}

Vector3 Row(const Matrix4x4& m, int r) { return {m.At(r, 0), m.At(r, 1), m.At(r, 2)}; }

int CellOf(float v, float size) { return v == v ? static_cast<int>(std::floor(std::clamp(v / size, -1e9f, 1e9f))) : 0; }
uint64_t CellKey(int x, int y) { return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y); }

}  // namespace

RenderModule::RenderModule(Engine& e) : engine_(e) {
  service_.Take(e.Services().render, this);
  SortingLayers::Reload();
  screenshotEvery_ = std::max(0, std::atoi(e.Setting("screenshot-every", "0").c_str()));
  screenshotDir_ = e.Setting("screenshot-dir", "screenshots");
  // Periodic screenshots rasterise only the frames they capture (see TargetBackend).
  wantOffscreen_ = e.Setting("render-target") == "offscreen";
  if (!e.Options().headless) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Log::Errorf("No video driver ({}); drawing headless", SDL_GetError());
    } else {
      videoInit_ = true;
      window_ = SDL_CreateWindow("Boat", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, e.ScreenWidth(), e.ScreenHeight(),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
      if (!window_) Log::Errorf("No window: {}; drawing headless", SDL_GetError());
      else backend_ = SdlBackend::ForWindow(window_);
    }
  }
  if (!backend_) backend_ = wantOffscreen_ ? std::unique_ptr<RenderBackend>(SdlBackend::Offscreen(e.ScreenWidth(), e.ScreenHeight())) : nullptr;
  if (!backend_) backend_ = MakeNullBackend();
}

RenderModule::~RenderModule() {
  // Renderers and cameras are gone by now (scenes die before modules); forget any stragglers.
  for (Renderer* r : renderers_) r->module_ = nullptr;
  for (Camera* c : cameras_) c->module_ = nullptr;
  backend_.reset();
  spare_.reset();
  nullTarget_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}


void RenderModule::UseOffscreenTarget() {
  wantOffscreen_ = true;
  RasterizeHeadless(true);
}

void RenderModule::UseNullTarget() {
  if (window_) return;
  wantOffscreen_ = false;
  screenshotEvery_ = 0;
  captures_.clear();
  RasterizeHeadless(false);
  spare_.reset();
}

void RenderModule::RasterizeHeadless(bool on) {
  if (window_ || Rasterizes() == on) return;
  // The other target is kept, with what it has uploaded, for the next switch.
  if (on && !(spare_ && spare_->Rasterizes())) spare_ = SdlBackend::Offscreen(engine_.ScreenWidth(), engine_.ScreenHeight());
  if (!on && !spare_) spare_ = MakeNullBackend();
  if (spare_) std::swap(backend_, spare_);
}

bool RenderModule::CapturesFrame(int64_t frame) const {
  return !captures_.empty() || (screenshotEvery_ > 0 && frame % screenshotEvery_ == 0);
}

void RenderModule::RegisterRenderer(Renderer* r) {
  r->registryIndex_ = renderers_.size();
  renderers_.push_back(r);
  r->dynamicIndex_ = dynamic_.size();
  dynamic_.push_back(r);
  seenValid_ = false;
  simulatorsValid_ = false;
}

void RenderModule::UnregisterRenderer(Renderer* r) {
  size_t i = r->registryIndex_;
  if (i >= renderers_.size() || renderers_[i] != r) return;
  // Order in the list does not matter: ties in drawing go by creation order.
  renderers_[i] = renderers_.back();
  renderers_[i]->registryIndex_ = i;
  renderers_.pop_back();
  if (r->still_) {
    LeaveStill(r);
  } else if (r->dynamicIndex_ < dynamic_.size() && dynamic_[r->dynamicIndex_] == r) {
    dynamic_[r->dynamicIndex_] = dynamic_.back();
    dynamic_[r->dynamicIndex_]->dynamicIndex_ = r->dynamicIndex_;
    dynamic_.pop_back();
  }
  if (r->pendingMove_) std::erase(moved_, r);
  if (r->visible_) std::erase(visibleList_, r);
  seenValid_ = false;
  simulatorsValid_ = false;
}

void RenderModule::MakeStill(Renderer* r) {
  Bounds b;
  if (r->still_ || !r->GetWorldBounds(b) || !b.valid) return;
  Transform* t = r->GetTransform();
  r->bounds_ = b;
  r->boundsValid_ = true;
  r->boundsVersion_ = t->Version();
  r->boundsShape_ = r->shapeVersion_;
  dynamic_[r->dynamicIndex_] = dynamic_.back();
  dynamic_[r->dynamicIndex_]->dynamicIndex_ = r->dynamicIndex_;
  dynamic_.pop_back();
  r->cellX0_ = CellOf(b.min.x, kCellSize);
  r->cellY0_ = CellOf(b.min.y, kCellSize);
  r->cellX1_ = CellOf(b.max.x, kCellSize);
  r->cellY1_ = CellOf(b.max.y, kCellSize);
  const int64_t span = (static_cast<int64_t>(r->cellX1_) - r->cellX0_ + 1) * (static_cast<int64_t>(r->cellY1_) - r->cellY0_ + 1);
  r->big_ = span > kMaxCells;
  if (r->big_) bigStill_.push_back(r);
  else
    for (int x = r->cellX0_; x <= r->cellX1_; ++x)
      for (int y = r->cellY0_; y <= r->cellY1_; ++y) cells_[CellKey(x, y)].push_back(r);
  if (!stillBox_.valid) stillBox_ = {b.min, b.max, true};
  stillBox_.min = {std::min(stillBox_.min.x, b.min.x), std::min(stillBox_.min.y, b.min.y), std::min(stillBox_.min.z, b.min.z)};
  stillBox_.max = {std::max(stillBox_.max.x, b.max.x), std::max(stillBox_.max.y, b.max.y), std::max(stillBox_.max.z, b.max.z)};
  r->still_ = true;
  r->stillIndex_ = stillList_.size();
  stillList_.push_back({r, t, t->Version()});
}

void RenderModule::LeaveStill(Renderer* r) {
  if (!r->still_) return;
  if (r->big_) {
    std::erase(bigStill_, r);
  } else {
    for (int x = r->cellX0_; x <= r->cellX1_; ++x)
      for (int y = r->cellY0_; y <= r->cellY1_; ++y) {
        auto it = cells_.find(CellKey(x, y));
        if (it == cells_.end()) continue;
        std::erase(it->second, r);
        if (it->second.empty()) cells_.erase(it);
      }
  }
  stillList_[r->stillIndex_] = stillList_.back();
  stillList_[r->stillIndex_].renderer->stillIndex_ = r->stillIndex_;
  stillList_.pop_back();
  r->still_ = false;
  r->big_ = false;
  r->stillPasses_ = 0;
  if (stillList_.empty()) stillBox_ = {};
}

void RenderModule::NoteMoved(Renderer* r) {
  if (!r->still_ || r->pendingMove_) return;
  r->pendingMove_ = true;
  moved_.push_back(r);
}

void RenderModule::TakeMoved() {
  // A version check is all a still renderer costs a pass.
  for (const StillEntry& e : stillList_)
    if (e.transform->Version() != e.version) NoteMoved(e.renderer);
  for (Renderer* r : moved_) {
    r->pendingMove_ = false;
    if (!r->still_) continue;
    LeaveStill(r);
    r->dynamicIndex_ = dynamic_.size();
    dynamic_.push_back(r);
  }
  moved_.clear();
}

void RenderModule::Gather(const CameraView* views, size_t count, std::vector<Renderer*>& out) {
  const uint64_t mark = ++gatherMark_;
  out.clear();
  auto take = [&](Renderer* r) {
    if (r->gatherMark_ == mark) return;
    r->gatherMark_ = mark;
    out.push_back(r);
  };
  for (Renderer* r : dynamic_) take(r);
  for (Renderer* r : bigStill_) take(r);
  if (cells_.empty() || !stillBox_.valid) return;
  const Vector3 sc = (stillBox_.min + stillBox_.max) * 0.5f, se = (stillBox_.max - stillBox_.min) * 0.5f;
  for (size_t k = 0; k < count; ++k) {
    const CameraView& v = views[k];
    // The depths along the view where still renderers lie, within the clip planes; the view's
    // frustum between them, as a box on the play plane's axes.
    const Matrix4x4& c2w = v.cameraToWorld;
    const float* m = v.viewProjection.m;  // row 2 gives the depth, as in BoxInView
    const float mid = m[2] * sc.x + m[6] * sc.y + m[10] * sc.z + m[14];
    const float reach = std::fabs(m[2]) * se.x + std::fabs(m[6]) * se.y + std::fabs(m[10]) * se.z;
    const float d0 = std::max(v.nearZ, mid - reach), d1 = std::min(v.farZ, mid + reach);
    if (!(d0 <= d1)) continue;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (float d : {d0, d1})
      for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
          const float scale = v.orthographic ? 1.0f : d;
          const Vector3 w = c2w.MultiplyPoint3x4({sx * v.halfX * scale, sy * v.halfY * scale, d});
          x0 = std::min(x0, w.x);
          x1 = std::max(x1, w.x);
          y0 = std::min(y0, w.y);
          y1 = std::max(y1, w.y);
        }
    const int cx0 = CellOf(x0, kCellSize), cx1 = CellOf(x1, kCellSize), cy0 = CellOf(y0, kCellSize), cy1 = CellOf(y1, kCellSize);
    const double cellsInView = (static_cast<double>(cx1) - cx0 + 1) * (static_cast<double>(cy1) - cy0 + 1);
    if (!(cellsInView <= static_cast<double>(cells_.size()))) {
      // A view reaching over more cells than hold anything: walking those is cheaper than looking
      // each cell of the view up.
      for (auto& [key, list] : cells_) {
        const int x = static_cast<int32_t>(key >> 32), y = static_cast<int32_t>(key & 0xFFFFFFFFu);
        if (x < cx0 || x > cx1 || y < cy0 || y > cy1) continue;
        for (Renderer* r : list) take(r);
      }
      continue;
    }
    for (int x = cx0; x <= cx1; ++x)
      for (int y = cy0; y <= cy1; ++y) {
        auto it = cells_.find(CellKey(x, y));
        if (it == cells_.end()) continue;
        for (Renderer* r : it->second) take(r);
      }
  }
}

void RenderModule::RegisterCamera(Camera* c) { cameras_.push_back(c); }
void RenderModule::UnregisterCamera(Camera* c) { std::erase(cameras_, c); }

int RenderModule::AddOverlay(std::function<void(RenderModule&)> draw, int order) {
  overlays_.push_back({nextOverlayId_, order, std::move(draw)});
  std::stable_sort(overlays_.begin(), overlays_.end(), [](auto& a, auto& b) { return a.order < b.order; });
  return nextOverlayId_++;
}

void RenderModule::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

bool RenderModule::CachedBounds(Renderer* r, Bounds& out) {
  if (r->BoundsFollowTransform()) {
    // Kept while neither the transform nor the shape changed (a still one's is kept by its cell).
    const uint32_t v = r->GetTransform()->Version();
    if (r->boundsVersion_ != v || r->boundsShape_ != r->shapeVersion_) {
      r->boundsValid_ = r->GetWorldBounds(r->bounds_) && r->bounds_.valid;
      r->boundsVersion_ = v;
      r->boundsShape_ = r->shapeVersion_;
    }
  } else if (r->boundsFrame_ != boundsEpoch_) {
    r->boundsFrame_ = boundsEpoch_;
    r->boundsValid_ = r->GetWorldBounds(r->bounds_) && r->bounds_.valid;
  }
  out = r->bounds_;
  return r->boundsValid_;
}

RenderModule::CameraView RenderModule::ViewOf(const Camera& cam) {
  CameraView v;
  const Matrix4x4 proj = cam.ProjectionMatrix(), view = cam.WorldToCameraMatrix();
  v.viewProjection = proj * view;
  v.cameraToWorld = view.Inverse();
  v.orthographic = cam.Orthographic();
  v.halfX = proj.At(0, 0) != 0 ? 1.0f / std::fabs(proj.At(0, 0)) : 0;
  v.halfY = proj.At(1, 1) != 0 ? 1.0f / std::fabs(proj.At(1, 1)) : 0;
  v.nearZ = cam.NearClipPlane();
  v.farZ = cam.FarClipPlane();
  v.cullingMask = cam.CullingMask();
  return v;
}

bool RenderModule::Sees(const CameraView& view, Renderer& r) {
  GameObject* go = r.GetGameObject();
  if (!go || !(view.cullingMask & (1 << go->Layer()))) return false;
  Bounds b;
  if (!CachedBounds(&r, b)) return false;
  return BoxInView(b, view.viewProjection, view.nearZ, view.farZ);
}

void RenderModule::Animate(Engine& e) {
  // Particles and trails move after skeletons and keyframes have posed their objects.
  const TimeState& ts = e.Time();
  if (!simulatorsValid_) {
    simulators_.clear();
    for (Renderer* r : renderers_)
      if (r->simulates_) simulators_.push_back(r);
    simulatorsValid_ = true;
  }
  std::vector<Renderer*> sim;
  for (Renderer* r : simulators_)
    if (r->GetGameObject() && r->GetGameObject()->ActiveInHierarchy() && !r->GetGameObject()->IsPrototype()) sim.push_back(r);
  for (Renderer* r : sim) r->Simulate(ts);
}

void RenderModule::Visibility(Engine&) {
  ++boundsEpoch_;
  visibilityRan_ = true;
  TakeMoved();
  // Each camera's view once a frame, not once a renderer: it takes a matrix inverse.
  views_.clear();
  for (Camera* c : Camera::AllCameras()) views_.push_back(ViewOf(*c));
  // Which of the first cameras see each renderer is kept for drawing this frame, so the cameras
  // need not cull again (unless the callbacks below change the scene).
  const size_t kept = std::min(views_.size(), kSeenCameras);
  seen_.assign(renderers_.size(), 0);
  // Only what may be in view, and what was in view last pass, can change.
  Gather(views_.data(), views_.size(), gathered_);
  for (Renderer* r : visibleList_)
    if (r->gatherMark_ != gatherMark_) {
      r->gatherMark_ = gatherMark_;
      gathered_.push_back(r);
    }
  std::vector<std::pair<Ref<Renderer>, bool>> changes;
  nextVisible_.clear();
  promote_.clear();
  for (Renderer* r : gathered_) {
    bool now = false;
    if (r->IsActiveAndEnabled()) {
      for (size_t k = 0; k < views_.size(); ++k) {
        if (!Sees(views_[k], *r)) continue;
        now = true;
        if (k >= kept) break;
        seen_[r->registryIndex_] |= static_cast<uint8_t>(1u << k);
      }
    }
    if (now) nextVisible_.push_back(r);
    if (!r->still_ && r->BoundsFollowTransform()) {
      const uint32_t v = r->GetTransform()->Version();
      if (v != r->stillVersion_ || r->shapeVersion_ != r->stillShape_) {
        r->stillVersion_ = v;
        r->stillShape_ = r->shapeVersion_;
        r->stillPasses_ = 0;
      } else if (++r->stillPasses_ >= kStillAfter) {
        promote_.push_back(r);
      }
    }
    if (now == r->visible_) continue;
    r->visible_ = now;
    // Hooks never run for inactive objects; the state is kept quietly for them.
    if (r->GetGameObject() && r->GetGameObject()->ActiveInHierarchy()) changes.emplace_back(r, now);
  }
  visibleList_.swap(nextVisible_);
  for (Renderer* r : promote_) MakeStill(r);
  seenValid_ = changes.empty();
  // Callbacks after the pass: they may create, destroy or move renderers, so the cameras cull
  // afresh, with fresh bounds, after any ran.
  if (!changes.empty()) ++boundsEpoch_;
  for (auto& [ref, now] : changes) {
    Renderer* r = ref.Get();
    if (!r || !r->GetGameObject()) continue;
    std::vector<Ref<Component>> comps;
    for (auto& c : r->GetGameObject()->Components()) comps.emplace_back(c.get());
    for (auto& c : comps) {
      Component* comp = c.Get();
      if (!comp || !comp->GetGameObject() || !comp->GetGameObject()->ActiveInHierarchy()) continue;
      if (now) comp->OnBecameVisible();
      else comp->OnBecameInvisible();
    }
  }
}

RenderBackend* RenderModule::TargetBackend() {
  // Headless, frames nobody looks at are only prepared on the null target.
  if (!window_) RasterizeHeadless(wantOffscreen_ || CapturesFrame(engine_.FrameCount()));
  return backend_.get();
}

void RenderModule::RenderCamera(Camera& cam, RenderBackend& backend, int targetW, int targetH) {
  Rect pr = cam.PixelRect();
  SDL_Rect area{static_cast<int>(pr.x), static_cast<int>(targetH - pr.y - pr.height), static_cast<int>(pr.width),
                static_cast<int>(pr.height)};
  if (cam.ClearFlags() == CameraClearFlags::SolidColor || cam.ClearFlags() == CameraClearFlags::Skybox)
    backend.Clear(cam.BackgroundColor(), area);

  const Matrix4x4 view = cam.WorldToCameraMatrix();
  const Matrix4x4 vp = cam.ProjectionMatrix() * view;
  const float nearZ = cam.NearClipPlane(), farZ = cam.FarClipPlane();
  const int mask = cam.CullingMask();
  Vector3 viewZ = Row(view, 2);
  float viewZ0 = view.At(2, 3);

  // This frame's visibility pass already culled for this very view: take its answers.
  int seenBit = -1;
  if (seenValid_ && seen_.size() == renderers_.size())
    for (size_t k = 0; k < std::min(views_.size(), kSeenCameras); ++k) {
      const CameraView& v = views_[k];
      if (v.cullingMask == mask && v.nearZ == nearZ && v.farZ == farZ && std::equal(vp.m, vp.m + 16, v.viewProjection.m)) {
        seenBit = static_cast<int>(k);
        break;
      }
    }
  items_.clear();
  // With this frame's answers only the renderers in view need a look; without them, all that may be.
  const std::vector<Renderer*>* candidates = &visibleList_;
  if (seenBit < 0) {
    TakeMoved();
    CameraView self = ViewOf(cam);
    Gather(&self, 1, gathered_);
    candidates = &gathered_;
  }
  for (Renderer* r : *candidates) {
    if (seenBit >= 0 && !(seen_[r->registryIndex_] & (1u << seenBit))) continue;
    if (!r->IsActiveAndEnabled()) continue;
    if (!(mask & (1 << r->GetGameObject()->Layer()))) continue;
    Bounds b;
    if (!CachedBounds(r, b) || (seenBit < 0 && !BoxInView(b, vp, nearZ, farZ))) continue;
    Vector3 c = b.Center();
    items_.push_back({r->SortingLayerRank(), r->SortingOrder(), Vector3::Dot(viewZ, c) + viewZ0, r->CreationSeq(), r});
  }
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;  // far first
    return a.seq < b.seq;
  });

  // Map the camera's view onto its part of the target.
  Matrix4x4 toArea;
  toArea.At(0, 0) = area.w / static_cast<float>(targetW);
  toArea.At(0, 3) = (2.0f * area.x + area.w) / targetW - 1.0f;
  toArea.At(1, 1) = area.h / static_cast<float>(targetH);
  toArea.At(1, 3) = 1.0f - (2.0f * area.y + area.h) / targetH;
  Matrix4x4 toClip = toArea * vp;

  list_.Clear();
  Transform* ct = cam.GetTransform();
  Quaternion rot = ct ? ct->Rotation() : Quaternion();
  DrawSink sink(list_, toClip, targetW, targetH, rot * Vector3{1, 0, 0}, rot * Vector3{0, 1, 0}, rot * Vector3{0, 0, 1}, cam.Orthographic());
  bool partial = area.x != 0 || area.y != 0 || area.w != targetW || area.h != targetH;
  if (partial) sink.SetClip(&area);
  for (auto& it : items_) {
    it.renderer->Emit(sink);
    sink.NoteDrawn(it.renderer);
  }
  backend.Draw(list_);
  drawOrder_.insert(drawOrder_.end(), list_.drawn.begin(), list_.drawn.end());
  stats_.drawCalls += backend.Stats().drawCalls;
  stats_.triangles += backend.Stats().triangles;
}

void RenderModule::RenderTarget(Camera& cam) {
  RenderTexture& rt = *cam.TargetTexture();
  // On the null target the target is only prepared: there is no picture for the effects to work
  // on, and the texture keeps the last one drawn.
  if (!Rasterizes()) {
    if (!nullTarget_) nullTarget_ = MakeNullBackend();
    nullTarget_->BeginFrame(rt.Width(), rt.Height());
    RenderCamera(cam, *nullTarget_, rt.Width(), rt.Height());
    return;
  }
  if (!rt.backend_ || !rt.backend_->Rasterizes()) rt.backend_ = SdlBackend::Offscreen(rt.Width(), rt.Height());
  if (!rt.backend_) return;
  rt.backend_->BeginFrame(rt.Width(), rt.Height());
  RenderCamera(cam, *rt.backend_, rt.Width(), rt.Height());
  Image img;
  if (!rt.backend_->ReadPixels(img)) return;
  // Camera effects work on the target's picture (the blur of the metaball water).
  GameObject* go = cam.GetGameObject();
  if (!go) return;
  GameObject::ComponentWalk walk(*go);
  std::vector<CameraEffect*> effects;
  uint64_t key = 14695981039346656037ull;
  for (auto& c : go->Components())
      if (auto* fx = dynamic_cast<CameraEffect*>(c.get()); fx && fx->IsActiveAndEnabled()) {
        effects.push_back(fx);
        key = (key ^ reinterpret_cast<uintptr_t>(fx)) * 1099511628211ull;
        key = (key ^ fx->SettingsKey()) * 1099511628211ull;
      }
  // The same picture through the same effects as last frame: the texture already shows the result,
  // and leaving it alone spares the materials that derive from it their rebuild.
  if (img.width == rt.texture_->Width() && img.height == rt.texture_->Height() && key == rt.effectsKey_ && img.rgba == rt.drawn_)
    return;
  rt.drawn_ = img.rgba;
  rt.effectsKey_ = key;
  rt.texture_->SetPixels(img.width, img.height, img.rgba.data());
  for (CameraEffect* fx : effects) fx->Apply(*rt.texture_);
}

void RenderModule::Render(Engine& e) {
  if (!visibilityRan_) {
    ++boundsEpoch_;
    seenValid_ = false;
  }
  visibilityRan_ = false;
  RenderBackend* backend = TargetBackend();
  if (window_) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(backend->Sdl(), &w, &h);
    if (w > 0 && h > 0 && (w != e.ScreenWidth() || h != e.ScreenHeight())) e.SetScreenSize(w, h);
  }
  stats_ = {};
  drawOrder_.clear();
  std::vector<Camera*> cams = Camera::AllCameras();
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) {
    bool ta = a->TargetTexture() != nullptr, tb = b->TargetTexture() != nullptr;
    if (ta != tb) return ta;  // offscreen targets first, so the screen can use them
    return a->Depth() < b->Depth();
  });
  for (Camera* c : cams)
    if (c->TargetTexture()) RenderTarget(*c);
  int w = e.ScreenWidth(), h = e.ScreenHeight();
  backend->BeginFrame(w, h);
  for (Camera* c : cams)
    if (!c->TargetTexture()) RenderCamera(*c, *backend, w, h);
  DrawLines(*backend, w, h);
  inScreenPass_ = true;
  auto overlays = overlays_;
  for (auto& o : overlays) o.draw(*this);
  if (backend->Rasterizes()) rasterizedFrame_ = e.FrameCount();
}

void RenderModule::DrawLine(Vector3 a, Vector3 b, Color color, float width) { lines_.push_back({a, b, color, width}); }

void RenderModule::DrawLines(RenderBackend& backend, int w, int h) {
  Camera* cam = Camera::Main();
  if (lines_.empty() || !cam || cam->TargetTexture()) return;
  immediate_.Clear();
  Transform* ct = cam->GetTransform();
  Quaternion rot = ct ? ct->Rotation() : Quaternion();
  DrawSink sink(immediate_, cam->ProjectionMatrix() * cam->WorldToCameraMatrix(), w, h, rot * Vector3{1, 0, 0}, rot * Vector3{0, 1, 0},
                rot * Vector3{0, 0, 1}, cam->Orthographic());
  for (auto& l : lines_)
    StripBuilder::Emit(sink, {{l.a, l.width, l.color}, {l.b, l.width, l.color}}, false, nullptr, nullptr);
  backend.Draw(immediate_);
}

void RenderModule::DrawScreenTexture(const Texture& texture, Rect rect, Color tint, Rect uv) {
  if (!inScreenPass_ || !backend_) return;
  immediate_.Clear();
  float w = static_cast<float>(engine_.ScreenWidth()), h = static_cast<float>(engine_.ScreenHeight());
  // Pixels with the origin top-left straight to the target: the identity view with a pixel scale.
  Matrix4x4 toClip;
  toClip.At(0, 0) = 2.0f / w;
  toClip.At(0, 3) = -1.0f;
  toClip.At(1, 1) = -2.0f / h;
  toClip.At(1, 3) = 1.0f;
  DrawSink sink(immediate_, toClip, static_cast<int>(w), static_cast<int>(h), {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, true);
  sink.Begin(&texture, nullptr);
  int a = sink.Vertex({rect.x, rect.y, 0}, tint, {uv.x, uv.y + uv.height});
  int b = sink.Vertex({rect.x + rect.width, rect.y, 0}, tint, {uv.x + uv.width, uv.y + uv.height});
  int c = sink.Vertex({rect.x + rect.width, rect.y + rect.height, 0}, tint, {uv.x + uv.width, uv.y});
  int d = sink.Vertex({rect.x, rect.y + rect.height, 0}, tint, {uv.x, uv.y});
  sink.Quad(a, b, c, d);
  backend_->Draw(immediate_);
}

void RenderModule::DrawScreenRect(Rect rect, Color color) { DrawScreenTexture(*Texture::White(), rect, color); }

void RenderModule::CaptureScreenshot(const std::string& path) {
  if (path.empty()) {
    Log::Error("CaptureScreenshot: no file name given");
    return;
  }
  std::filesystem::path p(path);
  if (p.is_relative()) p = engine_.Paths().DataDir() / p;
  captures_.push_back({p.string()});
  if (!window_ && !Rasterizes()) wantOffscreen_ = true;
}

bool RenderModule::ReadFrame(Image& out) {
  if (!backend_ || !backend_->ReadPixels(out)) return false;
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return true;
}

Color RenderModule::PixelAt(const Image& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return Color::Clear();
  const uint8_t* p = &image.rgba[(static_cast<size_t>(image.height - 1 - y) * image.width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void RenderModule::SaveFrame(const std::string& file) {
  Image img;
  if (!ReadFrame(img)) {
    Log::Errorf("Screenshot '{}' not taken: nothing was drawn", file);
    return;
  }
  std::filesystem::path p(file);
  std::error_code ec;
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32, img.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s || IMG_SavePNG(s, p.string().c_str()) != 0) Log::Errorf("Screenshot '{}' could not be written: {}", p.string(), SDL_GetError());
  if (s) SDL_FreeSurface(s);
}

void RenderModule::EndFrame(Engine& e) {
  inScreenPass_ = false;
  bool drawn = rasterizedFrame_ == e.FrameCount();
  if (drawn) {
    if (screenshotEvery_ > 0 && e.FrameCount() % screenshotEvery_ == 0)
      SaveFrame((std::filesystem::path(screenshotDir_) / fmt::format("frame_{:05d}.png", e.FrameCount())).string());
    auto pending = std::move(captures_);
    captures_.clear();
    for (auto& c : pending) SaveFrame(c.path);
  }
  lines_.clear();
  if (backend_) backend_->Present();
}

}  // namespace engine
