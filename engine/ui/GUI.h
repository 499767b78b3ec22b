// The immediate-mode GUI that game code calls from OnGUI: buttons, labels, boxes, textures and
// scroll views at rectangles in screen pixels with the origin at the top-left (inside a scroll view,
// relative to its content). Drawn by Dear ImGui over everything else, once per frame.
//
// Texts are UTF-8; with `richText` (on by default) "<color=#RRGGBBAA>...</color>" (or #RRGGBB, or a
// colour name such as green) colours a run, and <b>, <i>, <size=n> tags are dropped.
//
//   void OnGUI() override {
//     GUIStyle big = GUIStyle::Button(); big.fontSize = 40;
//     if (GUI::Button({20, 20, 100, 50}, "Clear", big)) Clear();
//     scroll_ = GUI::BeginScrollView({25, 10, 800, 300}, scroll_, {0, 0, 780, 4000});
//     GUI::Label({0, 50, 780, 30}, "<color=#A90404FF>错误</color> text");
//     GUI::EndScrollView();
//   }
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class TextAnchor { UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct GUIStyle {
  int fontSize = 0;  // pixels; 0 is the default size (16)
  Color textColor = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  bool richText = true;

  // The default label (word-wrapped), button (centred) and box (centred at the top) styles.
  static GUIStyle Label();
  static GUIStyle Button();
  static GUIStyle Box();
  // Height of the text laid out `width` pixels wide (wrapped when the style wraps).
  float CalcHeight(std::string_view text, float width) const;
  // Size of the text on one line per "\n".
  Vector2 CalcSize(std::string_view text) const;
  float PixelSize() const { return fontSize > 0 ? static_cast<float>(fontSize) : 16.0f; }
};

// One run of text in one colour, as rich text splits it.
struct GUITextRun {
  std::string text;
  Color color;
  bool operator==(const GUITextRun&) const = default;
};

namespace GUI {
// True in the frame a press that began on the button is released over it.
bool Button(Rect position, std::string_view text);
bool Button(Rect position, std::string_view text, const GUIStyle& style);
void Label(Rect position, std::string_view text);
void Label(Rect position, std::string_view text, const GUIStyle& style);
// A framed background with a title.
void Box(Rect position, std::string_view text = {});
void Box(Rect position, std::string_view text, const GUIStyle& style);
// Stretches the texture over the rectangle, tinted by the GUI colour.
void DrawTexture(Rect position, const Texture& texture);
void DrawTexture(Rect position, const std::shared_ptr<Texture>& texture);
// A scrolled region showing `view` (content coordinates) through `position`; returns the scroll
// position after this frame's input (scroll bars, dragging a finger). Calls until EndScrollView
// place rectangles in content coordinates.
Vector2 BeginScrollView(Rect position, Vector2 scrollPosition, Rect view);
void EndScrollView();

// Tints: `color` multiplies everything, `contentColor` texts, `backgroundColor` button and box
// backgrounds. Reset to white at the start of each frame's GUI pass.
void SetColor(Color c);
Color GetColor();
void SetContentColor(Color c);
Color GetContentColor();
void SetBackgroundColor(Color c);
Color GetBackgroundColor();

// Splits rich text into coloured runs (tags removed); `base` colours text outside colour tags.
std::vector<GUITextRun> ParseRichText(std::string_view text, Color base);
}  // namespace GUI

}  // namespace engine
