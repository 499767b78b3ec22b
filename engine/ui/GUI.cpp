/*
 * Turns GUI calls into Dear ImGui draw commands inside the one full-screen window that ImGuiLayer
 * opens. Drawing calls go through Frame(), which starts the frame on first use, while the
 * measuring methods of GUIStyle need just Layer() and its fonts. Text passes through NoteText, so
 * that its glyphs get built, then RunsFor and Layout, before DrawText places the pieces; ImGui
 * does the hit testing and scrolling. Rectangles are relative to the layer's origin, which
 * BeginScrollView pushes and EndScrollView pops, so those two calls must be paired.
 */
#include "engine/ui/GUI.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/UIModule.h"

namespace engine {
namespace {

// Selects the layer's ImGui context before returning it, since ImGui calls act on whichever
// context is current. It starts no frame, which lets text be measured without one.
ImGuiLayer* Layer() {
  UIModule* m = Engine::Current().UI();
  if (!m) return nullptr;
  ImGuiLayer& l = m->Gui();
  l.MakeCurrent();
  return &l;
}

// The layer with its frame running, or null outside OnGUI.
ImGuiLayer* Frame() {
  ImGuiLayer* l = Layer();
  return l && l->EnsureFrame() ? l : nullptr;
}

ImU32 ToU32(Color c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)));
}

// Names match exactly and in lower case. An unknown name returns false and leaves out as it was.
bool NamedColor(std::string_view name, Color& out) {
  struct Named { const char* name; const char* hex; };
  static const Named table[] = {
      {"aqua", "#00FFFF"},  {"black", "#000000"},   {"blue", "#0000FF"},   {"brown", "#A52A2A"},     {"cyan", "#00FFFF"},
      {"darkblue", "#0000A0"}, {"fuchsia", "#FF00FF"}, {"green", "#008000"}, {"grey", "#808080"},     {"gray", "#808080"},
      {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"}, {"magenta", "#FF00FF"}, {"maroon", "#800000"}, {"navy", "#000080"},
      {"olive", "#808000"}, {"orange", "#FFA500"}, {"purple", "#800080"},  {"red", "#FF0000"},       {"silver", "#C0C0C0"},
      {"teal", "#008080"},  {"white", "#FFFFFF"},   {"yellow", "#FFFF00"},
  };
  for (auto& n : table)
    if (name == n.name) return Color::FromHex(n.hex, out);
  return false;
}

// Decodes the UTF-8 character at s[i]; i must be below s.size(). The bytes E4 B8 AD give len 3 and
// U+4E2D. A stray lead byte or a sequence cut off by the end of the text counts as one byte, so
// len is at least 1 and loops that add it to i always advance.
uint32_t DecodeAt(std::string_view s, size_t i, size_t& len) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  if (i + n > s.size()) n = 1;
  len = static_cast<size_t>(n);
  if (n == 1) return c;
  uint32_t cp = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

// Ideographs, kana and hangul wrap between any two characters.
bool BreaksAnywhere(uint32_t cp) { return cp >= 0x2E80 && cp <= 0xFFEF; }

struct Piece {
  // Offset from the left edge of the line; DrawText adds the alignment shift later.
  float x;
  std::string text;
  Color color;
};
struct Line {
  std::vector<Piece> pieces;
  float width = 0;
};

float Measure(ImFont* font, float size, std::string_view s) {
  // Without a font everything measures zero, so no line ever gets wide enough to wrap.
  if (!font || s.empty()) return 0;
  return font->CalcTextSizeA(size, FLT_MAX, 0, s.data(), s.data() + s.size()).x;
}

// Greedy layout: words stay whole unless wider than the line; CJK breaks anywhere; "\n" breaks.
std::vector<Line> Layout(ImFont* font, float size, const std::vector<GUITextRun>& runs, float wrapWidth) {
  std::vector<Line> lines(1);
  auto place = [&](const std::string& tok, const Color& col, bool space) {
    float w = Measure(font, size, tok);
    Line& cur = lines.back();
    // The check on cur.width keeps a token that is too wide from leaving an empty line before it,
    // and 0.01 absorbs rounding. At wrapWidth 100 with 70 used, a token of 30 stays and one of 40
    // wraps.
    if (wrapWidth > 0 && !space && cur.width > 0 && cur.width + w > wrapWidth + 0.01f) {
      // Growing the vector can move its elements and leave cur dangling, so the lines are looked
      // up afresh from here on.
      lines.emplace_back();
      // Trailing spaces do not count towards the line's width.
      Line& prev = lines[lines.size() - 2];
      while (!prev.pieces.empty() && prev.pieces.back().text == " ") {
        prev.width -= Measure(font, size, " ");
        prev.pieces.pop_back();
      }
    }
    Line& l = lines.back();
    // The first line keeps its leading spaces, so indented text stays indented there.
    if (space && l.pieces.empty() && lines.size() > 1 && wrapWidth > 0) return;  // no leading space on wrapped lines
    l.pieces.push_back({l.width, tok, col});
    l.width += w;
  };
  for (const GUITextRun& run : runs) {
    const std::string& s = run.text;
    std::string word;
    // Moves the collected word into the lines. It also runs at the end of each run, because a
    // piece has a single colour; a colour change inside a word is therefore a place where the line
    // may wrap.
    auto flushWord = [&]() {
      if (word.empty()) return;
      if (wrapWidth > 0 && Measure(font, size, word) > wrapWidth) {
        // A word longer than the line is cut between characters.
        for (size_t i = 0; i < word.size();) {
          size_t len;
          DecodeAt(word, i, len);
          place(word.substr(i, len), run.color, false);
          i += len;
        }
      } else {
        place(word, run.color, false);
      }
      word.clear();
    };
    for (size_t i = 0; i < s.size();) {
      size_t len;
      uint32_t cp = DecodeAt(s, i, len);
      if (cp == '\n') {
        flushWord();
        lines.emplace_back();
      } else if (cp == ' ' || cp == '\t') {
        flushWord();
        // A tab is laid out as one space. Each space is its own piece so that place can trim it
        // when the line wraps.
        place(" ", run.color, true);
      } else if (cp != '\r') {
        if (BreaksAnywhere(cp)) {
          flushWord();
          place(s.substr(i, len), run.color, false);
        } else {
          word.append(s, i, len);
        }
      }
      i += len;
    }
    flushWord();
  }
  return lines;
}

std::vector<GUITextRun> RunsFor(std::string_view text, const GUIStyle& style) {
  if (style.richText) return GUI::ParseRichText(text, style.textColor);
  return {GUITextRun{std::string(text), style.textColor}};
}

// Draws text aligned in r, and cuts it to r when clip is set. Line height equals the font size, as
// in CalcHeight, so measured and drawn heights agree.
void DrawText(ImGuiLayer& layer, Rect r, std::string_view text, const GUIStyle& style, bool clip) {
  // Noted before the font check so that new characters are in the atlas by a later frame.
  layer.NoteText(text);
  ImFont* font = layer.Font();
  if (!font || text.empty()) return;
  float size = style.PixelSize();
  auto lines = Layout(font, size, RunsFor(text, style), style.wordWrap ? r.width : 0);
  float lineH = size;
  float blockH = lineH * lines.size();
  Vector2 o = layer.Origin();
  int a = static_cast<int>(style.alignment);
  // The enum is laid out in rows of three: MiddleCenter is 4, giving col 1 and row 1, and
  // LowerLeft is 6, giving col 0 and row 2. Reordering TextAnchor would break this.
  int col = a % 3, row = a / 3;
  // Two lines of 16 centred in a height of 50 start 9 pixels down. Text taller than r gets a
  // negative offset and sticks out evenly at both ends.
  float top = o.y + r.y + (row == 0 ? 0 : row == 1 ? (r.height - blockH) * 0.5f : r.height - blockH);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  if (clip) dl->PushClipRect(ImVec2(o.x + r.x, o.y + r.y), ImVec2(o.x + r.xMax(), o.y + r.yMax()), true);
  Color tint = layer.contentColor * layer.color;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    float left = o.x + r.x + (col == 0 ? 0 : col == 1 ? (r.width - l.width) * 0.5f : r.width - l.width);
    for (const Piece& p : l.pieces) {
      // Spaces have already moved the x of the pieces after them, so there is nothing to draw.
      if (p.text == " ") continue;
      dl->AddText(font, size, ImVec2(left + p.x, top + lineH * i), ToU32(p.color * tint), p.text.data(), p.text.data() + p.text.size());
    }
  }
  if (clip) dl->PopClipRect();
}

// Builds an ImGui id from kind, text and whole-pixel rectangle, such as "##bOK@10,20,100,50".
// ImGui tracks a press across frames by id, so a button whose text or rectangle changes while held
// loses the press, and two buttons alike in all of these share one id.
std::string IdFor(const char* kind, std::string_view text, Rect r) {
  std::string id = "##";
  id += kind;
  id.append(text.data(), text.size());
  id += '@' + std::to_string(static_cast<int>(r.x)) + ',' + std::to_string(static_cast<int>(r.y)) + ',' +
        std::to_string(static_cast<int>(r.width)) + ',' + std::to_string(static_cast<int>(r.height));
  return id;
}

// Fills r with the theme colour multiplied by both tints, so white tints leave the theme as it is.
void Background(ImGuiLayer& layer, Rect r, ImGuiCol which) {
  Vector2 o = layer.Origin();
  ImVec4 c = ImGui::GetStyleColorVec4(which);
  Color bg = Color{c.x, c.y, c.z, c.w} * layer.backgroundColor * layer.color;
  ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(o.x + r.x, o.y + r.y), ImVec2(o.x + r.xMax(), o.y + r.yMax()), ToU32(bg),
                                            ImGui::GetStyle().FrameRounding);
}

}  // namespace

GUIStyle GUIStyle::Label() {
  GUIStyle s;
  s.wordWrap = true;
  return s;
}

GUIStyle GUIStyle::Button() {
  GUIStyle s;
  s.alignment = TextAnchor::MiddleCenter;
  return s;
}

GUIStyle GUIStyle::Box() {
  GUIStyle s;
  s.alignment = TextAnchor::UpperCenter;
  return s;
}

// Runs the same Layout as DrawText, so the result fits what Label draws: three lines at size 16
// give 48. With no UI module it answers one line's height.
float GUIStyle::CalcHeight(std::string_view text, float width) const {
  ImGuiLayer* l = Layer();
  if (!l) return PixelSize();
  l->NoteText(text);
  auto lines = Layout(l->Font(), PixelSize(), RunsFor(text, *this), wordWrap ? width : 0);
  return PixelSize() * lines.size();
}

Vector2 GUIStyle::CalcSize(std::string_view text) const {
  ImGuiLayer* l = Layer();
  if (!l) return {0, PixelSize()};
  l->NoteText(text);
  // A wrap width of 0 turns wrapping off, even for a style with wordWrap set.
  auto lines = Layout(l->Font(), PixelSize(), RunsFor(text, *this), 0);
  float w = 0;
  for (auto& line : lines) w = std::max(w, line.width);
  return {w, PixelSize() * lines.size()};
}

namespace GUI {

// Keeps a stack of colours whose top colours the text being collected. With a white base,
// "a<color=red>b</color>c" gives a white, a red and a white run.
std::vector<GUITextRun> ParseRichText(std::string_view text, Color base) {
  std::vector<GUITextRun> runs;
  std::vector<Color> stack{base};
  std::string cur;
  auto flush = [&]() {
    if (cur.empty()) return;
    // A tag that sets the colour already in use does not split the text into two runs.
    if (!runs.empty() && runs.back().color == stack.back()) runs.back().text += cur;
    else runs.push_back({cur, stack.back()});
    cur.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      size_t end = text.find('>', i);
      if (end != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, end - i - 1);
        bool known = true;
        if (tag.rfind("color=", 0) == 0) {
          std::string_view v = tag.substr(6);
          // The value may stand in matching single or double quotes, which are removed here.
          if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
          Color c;
          if ((!v.empty() && v[0] == '#' && Color::FromHex(std::string(v).c_str(), c)) || NamedColor(v, c)) {
            // Text collected so far belongs to the old colour, so it has to be flushed before the
            // stack changes.
            flush();
            stack.push_back(c);
          } else {
            known = false;
          }
        } else if (tag == "/color") {
          flush();
          // The base colour stays at the bottom, so a surplus closing tag is dropped without
          // effect and stack.back() remains valid.
          if (stack.size() > 1) stack.pop_back();
        } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" || tag.rfind("size=", 0) == 0) {
          // Weight, slant and size changes are not drawn; the text inside stays.
        } else {
          known = false;
        }
        if (known) {
          i = end + 1;
          continue;
        }
      }
    }
    // An unknown tag is kept as text, one character at a time, so a real tag after it is still
    // found. In "a < b <color=red>c" the first "<" pairs with the far ">", is not recognised and
    // is kept, and the colour tag is then read by itself.
    cur.push_back(text[i++]);
  }
  flush();
  return runs;
}

bool Button(Rect r, std::string_view text) { return Button(r, text, GUIStyle::Button()); }

bool Button(Rect r, std::string_view text, const GUIStyle& style) {
  ImGuiLayer* l = Frame();
  if (!l) return false;
  Vector2 o = l->Origin();
  ImGui::SetCursorScreenPos(ImVec2(o.x + r.x, o.y + r.y));
  // ImGui asserts on a button of zero size, hence the minimum of 1. The button comes before the
  // drawing because the active and hovered tests below refer to the last item.
  bool clicked = ImGui::InvisibleButton(IdFor("b", text, r).c_str(), ImVec2(std::max(1.0f, r.width), std::max(1.0f, r.height)));
  ImGuiCol which = ImGui::IsItemActive() ? ImGuiCol_ButtonActive : ImGui::IsItemHovered() ? ImGuiCol_ButtonHovered : ImGuiCol_Button;
  Background(*l, r, which);
  DrawText(*l, r, text, style, true);
  return clicked;
}

void Label(Rect r, std::string_view text) { Label(r, text, GUIStyle::Label()); }

void Label(Rect r, std::string_view text, const GUIStyle& style) {
  // Labels are not clipped, so text that does not fit runs past the rectangle.
  if (ImGuiLayer* l = Frame()) DrawText(*l, r, text, style, false);
}

void Box(Rect r, std::string_view text) { Box(r, text, GUIStyle::Box()); }

void Box(Rect r, std::string_view text, const GUIStyle& style) {
  ImGuiLayer* l = Frame();
  if (!l) return;
  Background(*l, r, ImGuiCol_FrameBg);
  DrawText(*l, r, text, style, true);
}

void DrawTexture(Rect r, const std::shared_ptr<Texture>& texture) {
  if (!texture) {
    Log::Error("GUI.DrawTexture: the texture is missing");
    return;
  }
  DrawTexture(r, *texture);
}

void DrawTexture(Rect r, const Texture& texture) {
  ImGuiLayer* l = Frame();
  if (!l) return;
  Vector2 o = l->Origin();
  // This also marks the texture as used in this frame, which keeps EndPass from discarding it.
  ImTextureID id = l->TextureFor(texture);
  ImGui::GetWindowDrawList()->AddImage(id, ImVec2(o.x + r.x, o.y + r.y), ImVec2(o.x + r.xMax(), o.y + r.yMax()), ImVec2(0, 0), ImVec2(1, 1),
                                       ToU32(l->color));
}

// Opens a child window of r's size and shifts the origin so that later rectangles are in content
// coordinates. Outside a frame it returns scroll unchanged.
Vector2 BeginScrollView(Rect r, Vector2 scroll, Rect view) {
  ImGuiLayer* l = Frame();
  if (!l) return scroll;
  Vector2 o = l->Origin();
  std::string id = IdFor("sv", {}, r);
  ImGui::SetCursorScreenPos(ImVec2(o.x + r.x, o.y + r.y));
  ImGui::SetNextWindowContentSize(ImVec2(view.width, view.height));
  // Stays pushed until EndScrollView, or EndPass for a view left open, pops it.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::BeginChild(id.c_str(), ImVec2(std::max(1.0f, r.width), std::max(1.0f, r.height)), false,
                    ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoSavedSettings);
  std::string key = std::to_string(l->OpenScrollViews()) + id;
  float curX = ImGui::GetScrollX(), curY = ImGui::GetScrollY();
  auto& state = l->ScrollState();
  auto it = state.find(key);
  Vector2 result = scroll;
  // A position that differs from the one stored last frame was changed by ImGui and wins. If it is
  // the same, the caller's value stands, so game code can scroll by passing a new one.
  if (it != state.end() && (curX != it->second.x || curY != it->second.y)) {
    result = {curX, curY};  // moved by its scroll bars or wheel since we last answered
  }
  // A finger (or mouse) dragged across the view scrolls it, unless the press went to a control in
  // it (a click on the background only makes the window "active" for moving, which it never does).
  ImGuiWindow* win = ImGui::GetCurrentWindow();
  ImGuiID active = ImGui::GetActiveID();
  bool free = active == 0 || active == win->MoveId || active == win->RootWindow->MoveId;
  if (free && ImGui::IsWindowHovered() && ImGui::IsMouseDragging(0)) {
    ImVec2 d = ImGui::GetIO().MouseDelta;
    // Content follows the finger: a drag 10 pixels up has d.y = -10 and raises the scroll by 10.
    result.x -= d.x;
    result.y -= d.y;
  }
  // A view 4000 high shown through 300 scrolls from 0 to 3700; content smaller than the window
  // stays at 0.
  result.x = Mathf::Clamp(result.x, 0.0f, std::max(0.0f, view.width - r.width));
  result.y = Mathf::Clamp(result.y, 0.0f, std::max(0.0f, view.height - r.height));
  if (result.x != curX) ImGui::SetScrollX(result.x);
  if (result.y != curY) ImGui::SetScrollY(result.y);
  state[key] = result;
  ImVec2 wp = ImGui::GetWindowPos();
  // Uses the scroll this frame is drawn with, not result, because SetScrollX and SetScrollY take
  // effect on the next frame. With the window at y 10 and a scroll of 100, the origin is -90 and
  // content at 150 shows at 60.
  l->PushOrigin({wp.x - curX - view.x, wp.y - curY - view.y});
  l->ScrollIds().push_back(id);
  return result;
}

void EndScrollView() {
  ImGuiLayer* l = Frame();
  if (!l) return;
  if (l->ScrollIds().empty()) {
    Log::Error("GUI.EndScrollView without BeginScrollView");
    return;
  }
  // Undoes BeginScrollView. The child must end first, since ImGui expects style pushes made
  // outside a child to be popped outside it.
  ImGui::EndChild();
  ImGui::PopStyleVar();
  l->PopOrigin();
  l->ScrollIds().pop_back();
}

// Tints start the frame first, so that the frame's reset to white does not undo them.
void SetColor(Color c) {
  if (ImGuiLayer* l = Frame()) l->color = c;
}
Color GetColor() {
  ImGuiLayer* l = Frame();
  return l ? l->color : Color::White();
}
void SetContentColor(Color c) {
  if (ImGuiLayer* l = Frame()) l->contentColor = c;
}
Color GetContentColor() {
  ImGuiLayer* l = Frame();
  return l ? l->contentColor : Color::White();
}
void SetBackgroundColor(Color c) {
  if (ImGuiLayer* l = Frame()) l->backgroundColor = c;
}
Color GetBackgroundColor() {
  ImGuiLayer* l = Frame();
  return l ? l->backgroundColor : Color::White();
}

}  // namespace GUI
}  // namespace engine
