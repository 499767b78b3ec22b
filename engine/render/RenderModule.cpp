#include "engine/render/RenderModule.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Image.h"
#include "engine/io/Paths.h"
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

namespace engine {

ENGINE_REGISTER_MODULE(RenderModule, 600)

namespace {

// Every corner outside the same clip plane means the box is out of view. The corners are the
// clip-space image of the min corner plus the images of the box's three edges, added up.
bool BoxInView(const Bounds& b, const Matrix4x4& vp, float nearZ, float farZ) {
  const float* m = vp.m;  // column-major
  Vector3 d = b.max - b.min;
  float base[4], ex[4], ey[4], ez[4];
  for (int r = 0; r < 4; ++r) {
    base[r] = m[r] * b.min.x + m[4 + r] * b.min.y + m[8 + r] * b.min.z + m[12 + r];
    ex[r] = m[r] * d.x;
    ey[r] = m[4 + r] * d.y;
    ez[r] = m[8 + r] * d.z;
  }
  int out[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    float c[4];
    for (int r = 0; r < 4; ++r) c[r] = base[r] + ((i & 1) ? ex[r] : 0) + ((i & 2) ? ey[r] : 0) + ((i & 4) ? ez[r] : 0);
    out[0] += c[0] > c[3];
    out[1] += c[0] < -c[3];
    out[2] += c[1] > c[3];
    out[3] += c[1] < -c[3];
    out[4] += c[2] < nearZ;
    out[5] += c[2] > farZ;
  }
  for (int n : out)
    if (n == 8) return false;
  return true;
}

Vector3 Row(const Matrix4x4& m, int r) { return {m.At(r, 0), m.At(r, 1), m.At(r, 2)}; }

}  // namespace

RenderModule::RenderModule(Engine& e) : engine_(e) {
  SortingLayers::Reload();
  screenshotEvery_ = std::max(0, std::atoi(e.Setting("screenshot-every", "0").c_str()));
  screenshotDir_ = e.Setting("screenshot-dir", "screenshots");
  wantOffscreen_ = e.Setting("render-target") == "offscreen" || screenshotEvery_ > 0;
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
  if (window_) SDL_DestroyWindow(window_);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

RenderModule* RenderModule::Get() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetModule<RenderModule>() : nullptr;
}

void RenderModule::UseOffscreenTarget() {
  wantOffscreen_ = true;
  if (window_ || Rasterizes()) return;
  if (auto b = SdlBackend::Offscreen(engine_.ScreenWidth(), engine_.ScreenHeight())) backend_ = std::move(b);
}

void RenderModule::UseNullTarget() {
  if (window_) return;
  wantOffscreen_ = false;
  screenshotEvery_ = 0;
  captures_.clear();
  if (Rasterizes()) backend_ = MakeNullBackend();
}

void RenderModule::RegisterRenderer(Renderer* r) {
  r->registryIndex_ = renderers_.size();
  renderers_.push_back(r);
}

void RenderModule::UnregisterRenderer(Renderer* r) {
  size_t i = r->registryIndex_;
  if (i >= renderers_.size() || renderers_[i] != r) return;
  // Order in the list does not matter: ties in drawing go by creation order.
  renderers_[i] = renderers_.back();
  renderers_[i]->registryIndex_ = i;
  renderers_.pop_back();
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
  if (r->boundsFrame_ != boundsEpoch_) {
    r->boundsFrame_ = boundsEpoch_;
    r->boundsValid_ = r->GetWorldBounds(r->bounds_) && r->bounds_.valid;
  }
  out = r->bounds_;
  return r->boundsValid_;
}

bool RenderModule::Sees(const Camera& cam, const Renderer& r) {
  GameObject* go = r.GetGameObject();
  if (!go || !(cam.CullingMask() & (1 << go->Layer()))) return false;
  Bounds b;
  if (!CachedBounds(const_cast<Renderer*>(&r), b)) return false;
  Matrix4x4 vp = cam.ProjectionMatrix() * cam.WorldToCameraMatrix();
  return BoxInView(b, vp, cam.NearClipPlane(), cam.FarClipPlane());
}

void RenderModule::Animate(Engine& e) {
  // Particles and trails move after skeletons and keyframes have posed their objects.
  const TimeState& ts = e.Time();
  std::vector<Renderer*> sim;
  for (Renderer* r : renderers_)
    if (r->simulates_ && r->GetGameObject() && r->GetGameObject()->ActiveInHierarchy() && !r->GetGameObject()->IsPrototype())
      sim.push_back(r);
  for (Renderer* r : sim) r->Simulate(ts);
}

void RenderModule::Visibility(Engine&) {
  ++boundsEpoch_;
  visibilityRan_ = true;
  std::vector<Camera*> cams = Camera::AllCameras();
  std::vector<std::pair<Ref<Renderer>, bool>> changes;
  for (Renderer* r : renderers_) {
    bool now = false;
    if (r->IsActiveAndEnabled())
      for (Camera* c : cams)
        if (Sees(*c, *r)) { now = true; break; }
    if (now == r->visible_) continue;
    r->visible_ = now;
    // Hooks never run for inactive objects; the state is kept quietly for them.
    if (r->GetGameObject() && r->GetGameObject()->ActiveInHierarchy()) changes.emplace_back(r, now);
  }
  // Callbacks after the pass: they may create, destroy or move renderers.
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
  if (!window_ && wantOffscreen_ && !Rasterizes()) UseOffscreenTarget();
  return backend_.get();
}

void RenderModule::RenderCamera(Camera& cam, RenderBackend& backend, int targetW, int targetH) {
  Rect pr = cam.PixelRect();
  SDL_Rect area{static_cast<int>(pr.x), static_cast<int>(targetH - pr.y - pr.height), static_cast<int>(pr.width),
                static_cast<int>(pr.height)};
  if (cam.ClearFlags() == CameraClearFlags::SolidColor || cam.ClearFlags() == CameraClearFlags::Skybox)
    backend.Clear(cam.BackgroundColor(), area);

  Matrix4x4 view = cam.WorldToCameraMatrix();
  Matrix4x4 vp = cam.ProjectionMatrix() * view;
  float nearZ = cam.NearClipPlane(), farZ = cam.FarClipPlane();
  int mask = cam.CullingMask();
  Vector3 viewZ = Row(view, 2);
  float viewZ0 = view.At(2, 3);

  items_.clear();
  for (Renderer* r : renderers_) {
    if (!r->IsActiveAndEnabled()) continue;
    if (!(mask & (1 << r->GetGameObject()->Layer()))) continue;
    Bounds b;
    if (!CachedBounds(r, b) || !BoxInView(b, vp, nearZ, farZ)) continue;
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
  bool raster = Rasterizes();
  if (raster && (!rt.backend_ || !rt.backend_->Rasterizes())) rt.backend_ = SdlBackend::Offscreen(rt.Width(), rt.Height());
  if (!raster && !rt.backend_) rt.backend_ = MakeNullBackend();
  if (!rt.backend_) return;
  rt.backend_->BeginFrame(rt.Width(), rt.Height());
  RenderCamera(cam, *rt.backend_, rt.Width(), rt.Height());
  Image img;
  if (rt.backend_->ReadPixels(img)) rt.texture_->SetPixels(img.width, img.height, img.rgba.data());
  // Camera effects work on the target's picture (the blur of the metaball water).
  if (GameObject* go = cam.GetGameObject())
    for (auto& c : go->Components())
      if (auto* fx = dynamic_cast<CameraEffect*>(c.get()); fx && fx->IsActiveAndEnabled()) fx->Apply(*rt.texture_);
}

void RenderModule::Render(Engine& e) {
  if (!visibilityRan_) ++boundsEpoch_;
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
  if (p.is_relative()) p = engine_.GetPaths().DataDir() / p;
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
