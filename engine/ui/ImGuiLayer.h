// The Dear ImGui side of the immediate-mode GUI: one ImGui context per engine, its fonts (DejaVu
// Sans with WenQuanYi Micro Hei merged in for CJK, glyphs added as texts need them), the input it is
// fed (the primary pointer and button 0, so injected touches reach it headless), and the drawing
// through the render module's SDL renderer at the end of the GUI pass.
//
// The ImGui frame of a GUI pass starts with the pass's first GUI call, so frames without any OnGUI
// drawing cost nothing. Headless on the null target the frame is built and not drawn.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct ImGuiContext;
struct ImFont;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Engine;
class Texture;

class ImGuiLayer {
 public:
  explicit ImGuiLayer(Engine& e);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // Starts this pass's frame when it has not started; false (and a log line) outside the GUI pass.
  bool EnsureFrame();
  bool InFrame() const { return inFrame_; }
  // Makes this layer's ImGui context current and its fonts built (fonts wait while a frame runs).
  void MakeCurrent();
  // Ends the frame and draws it (called by the UI module after the OnGUI pass).
  void EndPass();
  // Frames built so far.
  int FrameCount() const { return frames_; }

  // The font every GUI text uses, and its baked size in pixels.
  ImFont* Font() const;
  static constexpr float kBaseFontSize = 32.0f;
  // Adds the text's characters to the font (from the next frame on) when they are missing.
  void NoteText(std::string_view utf8);
  // The SDL texture for a picture on the current renderer; null when nothing is drawn.
  SDL_Texture* TextureFor(const Texture& t);

  // Where GUI rectangles start, in screen pixels from the top-left (moves inside scroll views).
  Vector2 Origin() const { return origins_.empty() ? Vector2{} : origins_.back(); }
  void PushOrigin(Vector2 o) { origins_.push_back(o); }
  void PopOrigin() {
    if (!origins_.empty()) origins_.pop_back();
  }
  int OpenScrollViews() const { return static_cast<int>(scrollIds_.size()); }
  // Scroll position a scroll view last returned, by id.
  std::map<std::string, Vector2>& ScrollState() { return scrollState_; }
  std::vector<std::string>& ScrollIds() { return scrollIds_; }

  // GUI tints (GUI::SetColor and friends), reset at each frame.
  Color color = Color::White();
  Color contentColor = Color::White();
  Color backgroundColor = Color::White();

 private:
  void SetupBackend();
  void BuildFonts();
  void FeedInput();

  Engine& engine_;
  ImGuiContext* context_ = nullptr;
  bool inFrame_ = false;
  int frames_ = 0;
  SDL_Renderer* backendRenderer_ = nullptr;
  bool fontsDirty_ = true;
  std::set<uint32_t> glyphs_;
  std::vector<unsigned short> ranges_;
  struct Upload {
    SDL_Texture* tex = nullptr;
    uint32_t version = 0;
    int64_t lastFrame = 0;
  };
  std::unordered_map<uint64_t, Upload> textures_;
  std::vector<Vector2> origins_;
  std::vector<std::string> scrollIds_;
  std::map<std::string, Vector2> scrollState_;
};

}  // namespace engine
