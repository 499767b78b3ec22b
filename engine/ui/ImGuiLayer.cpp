/*
 * Owns the Dear ImGui context, font atlas and uploaded textures behind the GUI calls. The first
 * call in a GUI pass reaches EnsureFrame, which attaches the renderer, builds fonts, feeds input
 * and opens a full-screen window; EndPass closes that window, renders it and discards stale
 * textures. Characters gathered by NoteText mark the fonts dirty, and the atlas is rebuilt between
 * frames. With no rasterizing renderer, frames still run and handle input but draw nothing.
 */
#include "engine/ui/ImGuiLayer.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <cfloat>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIModule.h"

namespace engine {
namespace {

const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Font files are read once per process; the atlas borrows the bytes on every rebuild.
const std::vector<char>& FontBytes(const char* path) {
  static std::map<std::string, std::vector<char>> cache;
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::vector<char> bytes;
  std::ifstream f(path, std::ios::binary);
  if (f) bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  // A missing file is cached as empty bytes and not tried again. std::map does not move its
  // elements, so the references handed out stay valid as more fonts are added.
  return cache.emplace(path, std::move(bytes)).first->second;
}

// Decodes one UTF-8 character and moves i past it. A bad lead byte or cut-off sequence yields
// U+FFFD and skips one byte, so the caller's loop ends.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > s.size()) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += n;
  return cp;
}

}  // namespace

ImGuiLayer::ImGuiLayer(Engine& e) : engine_(e) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // No files: the GUI keeps no layout between runs.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGuiStyle& st = ImGui::GetStyle();
  st.WindowPadding = {0, 0};
  st.WindowBorderSize = 0;
  st.ChildBorderSize = 0;
  st.FrameRounding = 4;
  st.ScrollbarSize = 18;
  // Creating a layer does not switch the context that the caller was working in.
  if (previous) ImGui::SetCurrentContext(previous);
}

ImGuiLayer::~ImGuiLayer() {
  ImGui::SetCurrentContext(context_);
  // The render module outlives this layer (modules go in registration order), so its renderer and
  // our textures on it are still alive here.
  for (auto& [id, u] : textures_)
    if (u.tex) SDL_DestroyTexture(u.tex);
  textures_.clear();
  // The backend keeps its data in the context, so it must shut down before the context is
  // destroyed.
  if (backendRenderer_) ImGui_ImplSDLRenderer_Shutdown();
  ImGui::DestroyContext(context_);
}

ImFont* ImGuiLayer::Font() const {
  ImGuiIO& io = ImGui::GetIO();
  return io.Fonts->Fonts.empty() ? nullptr : io.Fonts->Fonts[0];
}

// Records the characters the atlas needs. ASCII is skipped because BuildFonts adds the default
// ranges anyway, and a character already in glyphs_ does not cause another rebuild.
void ImGuiLayer::NoteText(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    uint32_t cp = NextCodePoint(s, i);
    if (cp < 0x80 || cp > 0xFFFF) continue;
    if (glyphs_.insert(cp).second) fontsDirty_ = true;
  }
}

void ImGuiLayer::BuildFonts() {
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  ImFontGlyphRangesBuilder b;
  b.AddRanges(io.Fonts->GetGlyphRangesDefault());
  for (uint32_t cp : glyphs_) b.AddChar(static_cast<ImWchar>(cp));
  ImVector<ImWchar> r;
  b.BuildRanges(&r);
  // The atlas keeps a pointer to the ranges rather than a copy, so they go into a member that
  // outlives this function.
  ranges_.assign(r.begin(), r.end());

  ImFontConfig cfg;
  // The bytes belong to the FontBytes cache; an atlas that owned them would free them in Clear.
  cfg.FontDataOwnedByAtlas = false;
  cfg.OversampleH = 2;
  cfg.OversampleV = 1;
  const auto& latin = FontBytes(kLatinFont);
  const auto& cjk = FontBytes(kCjkFont);
  bool any = false;
  if (!latin.empty()) {
    io.Fonts->AddFontFromMemoryTTF(const_cast<char*>(latin.data()), static_cast<int>(latin.size()), kBaseFontSize, &cfg, ranges_.data());
    any = true;
  }
  if (!cjk.empty()) {
    // Merging puts the CJK glyphs into the Latin font, so Font() covers both with one entry.
    // Without the Latin font there is nothing to merge into, and the CJK font becomes the first.
    cfg.MergeMode = any;
    io.Fonts->AddFontFromMemoryTTF(const_cast<char*>(cjk.data()), static_cast<int>(cjk.size()), kBaseFontSize, &cfg, ranges_.data());
    any = true;
  }
  if (!any) {
    static bool warned = false;
    if (!warned) Log::Warningf("GUI: fonts {} and {} are missing; using the built-in font (no CJK)", kLatinFont, kCjkFont);
    warned = true;
    ImFontConfig d;
    d.SizePixels = kBaseFontSize;
    io.Fonts->AddFontDefault(&d);
  }
  io.Fonts->Build();
  // Characters seen in this frame get their glyphs from the next one; until then they measure as
  // wide as an ideograph (nearly all of them are), so the first frame's layout is already right.
  if (ImFont* f = Font()) {
    f->FallbackAdvanceX = f->FontSize;
    for (int cp = 0x2E80; cp < f->IndexAdvanceX.Size; ++cp)
      if (!f->FindGlyphNoFallback(static_cast<ImWchar>(cp))) f->IndexAdvanceX[cp] = f->FontSize;
  }
  // A rebuild moves glyphs within the atlas, so the texture on the renderer has to be made again
  // to match.
  if (backendRenderer_) {
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    ImGui_ImplSDLRenderer_CreateFontsTexture();
  }
  fontsDirty_ = false;
}

// Follows the render module's renderer and does nothing while it is unchanged. A module that does
// not rasterize counts as having none.
void ImGuiLayer::SetupBackend() {
  RenderModule* rm = Engine::Current().Render();
  SDL_Renderer* r = rm && rm->Rasterizes() ? rm->SdlRenderer() : nullptr;
  if (r == backendRenderer_) return;
  if (backendRenderer_) {
    // The render module only ever moves from no renderer to one; should it replace a live one, the
    // old one and everything on it may be gone already, so nothing of it is touched.
    Log::Warning("GUI: the render target changed; GUI textures are made again");
    textures_.clear();
    ImGuiIO& io = ImGui::GetIO();
    // Init asserts that no backend is registered, so the old registration is cleared by hand in
    // place of a shutdown that would touch the old renderer.
    io.BackendRendererUserData = nullptr;
    io.BackendRendererName = nullptr;
    io.Fonts->SetTexID(nullptr);
  }
  backendRenderer_ = r;
  if (r) ImGui_ImplSDLRenderer_Init(r);
}

void ImGuiLayer::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  float w = static_cast<float>(std::max(1, engine_.ScreenWidth()));
  float h = static_cast<float>(std::max(1, engine_.ScreenHeight()));
  io.DisplaySize = {w, h};
  // ImGui requires a positive time step, so a frame with zero delta passes 0.0001.
  io.DeltaTime = static_cast<float>(std::max(1e-4, engine_.Time().unscaledDeltaTime));
  InputModule* in = Engine::Current().Input();
  // A finger only points while it touches; a mouse always points.
  bool pointing = in && (in->FindTouch(0) || in->MouseSeen());
  Vector2 p = in ? in->PointerPosition() : Vector2{};
  // Pointer positions count up from the bottom and ImGui's count down from the top: at height 600,
  // y 580 becomes 20. -FLT_MAX is ImGui's value for no mouse.
  io.MousePos = pointing ? ImVec2(p.x, h - p.y) : ImVec2(-FLT_MAX, -FLT_MAX);
  for (int b = 0; b < 3; ++b) io.MouseDown[b] = in && in->MouseButton(b);
}

void ImGuiLayer::MakeCurrent() {
  ImGui::SetCurrentContext(context_);
  // ImGui locks the atlas during a frame, so characters noted then wait for the next rebuild.
  if (!inFrame_ && (fontsDirty_ || !ImGui::GetIO().Fonts->IsBuilt())) BuildFonts();
}

// Starts the frame on the first GUI call of a pass; later calls return at once. Outside a pass it
// logs an error and returns false.
bool ImGuiLayer::EnsureFrame() {
  if (inFrame_) return true;
  UIModule* ui = Engine::Current().UI();
  if (!ui || !ui->InGuiPass()) {
    Log::Error("GUI calls work only inside OnGUI");
    return false;
  }
  ImGui::SetCurrentContext(context_);
  // Comes before the fonts, because BuildFonts uploads the atlas texture only if a renderer is
  // attached.
  SetupBackend();
  if (fontsDirty_ || !ImGui::GetIO().Fonts->IsBuilt()) BuildFonts();
  FeedInput();
  if (backendRenderer_) ImGui_ImplSDLRenderer_NewFrame();
  ImGui::NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::Begin("##GUI", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                   ImGuiWindowFlags_NoScrollWithMouse);
  color = contentColor = backgroundColor = Color::White();
  origins_.clear();
  // The base origin at the screen's top-left, on which scroll views stack theirs.
  origins_.push_back({0, 0});
  inFrame_ = true;
  ++frames_;
  return true;
}

void ImGuiLayer::EndPass() {
  if (!inFrame_) return;
  ImGui::SetCurrentContext(context_);
  if (!scrollIds_.empty()) {
    Log::Errorf("GUI: {} scroll view(s) were not ended in OnGUI; ended now", scrollIds_.size());
    while (!scrollIds_.empty()) {
      ImGui::EndChild();
      // Matches the push in BeginScrollView. The origins need no popping here, as they are all
      // cleared below.
      ImGui::PopStyleVar();
      scrollIds_.pop_back();
    }
  }
  ImGui::End();
  ImGui::Render();
  if (backendRenderer_) ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  inFrame_ = false;
  origins_.clear();
  // Pictures not drawn for a few seconds leave the renderer.
  for (auto it = textures_.begin(); it != textures_.end();) {
    // Runs after rendering, because the draw data still refers to these textures until then. One
    // last used in frame 100 goes when frames_ reaches 401; frames without GUI calls are not
    // counted.
    if (frames_ - it->second.lastFrame > 300) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// Returns the renderer's copy of t, uploading pixels when the version has changed. The layer keeps
// ownership, and the pointer may be destroyed by a later call or by EndPass.
SDL_Texture* ImGuiLayer::TextureFor(const Texture& t) {
  if (!backendRenderer_) return nullptr;
  Upload& u = textures_[t.Id()];
  u.lastFrame = frames_;
  if (u.tex && u.version == t.Version()) return u.tex;
  int w = 0, h = 0;
  if (u.tex) SDL_QueryTexture(u.tex, nullptr, nullptr, &w, &h);
  // A change of pixels at the same size reuses the texture; a new size needs a new one. After a
  // failed creation u.tex is null, so the next call tries again.
  if (!u.tex || w != t.Width() || h != t.Height()) {
    if (u.tex) SDL_DestroyTexture(u.tex);
    u.tex = SDL_CreateTexture(backendRenderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.Width(), t.Height());
    if (!u.tex) {
      Log::Errorf("GUI: texture {}x{} could not be made: {}", t.Width(), t.Height(), SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(u.tex, SDL_BLENDMODE_BLEND);
  }
  // The last argument is the bytes per row at 4 bytes a pixel, so a width of 256 gives 1024.
  SDL_UpdateTexture(u.tex, nullptr, t.Pixels().data(), t.Width() * 4);
  u.version = t.Version();
  return u.tex;
}

}  // namespace engine
