// Text to texture through SDL2_ttf: UTF-8 with per-glyph fallback from the Latin font (DejaVu Sans)
// to the CJK font (WenQuanYi Micro Hei), so Chinese, Japanese and Korean show. Lines break at "\n"
// and, with a wrap width, between words (anywhere inside CJK runs).
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class TextAlign { Left = 0, Center = 1, Right = 2 };

struct TextStyle {
  int pixelSize = 24;            // font size in pixels
  Color color = Color::White();  // multiplied into the white glyphs
  int wrapWidth = 0;             // pixels; 0 = no wrapping
  TextAlign align = TextAlign::Left;
  float lineSpacing = 1.0f;      // times the font's line height
};

class TextRenderer {
 public:
  // A texture just large enough for the text (1 by 1 transparent for empty text or missing fonts).
  static std::shared_ptr<Texture> Render(std::string_view utf8, const TextStyle& style = {});
  // The size in pixels Render would make.
  static Vector2 Measure(std::string_view utf8, const TextStyle& style = {});
  // Replaces the font files (tests, other editions); empty keeps the current one.
  static void SetFonts(const std::string& primary, const std::string& fallback);
  // False when no font could be opened (the text would not show).
  static bool Available();
};

}  // namespace engine
