// A text widget: UTF-8 text drawn through the render layer's fonts (Latin with CJK fallback), at
// `fontSize` UI units, tinted by the widget colour. The widget takes the size of the text; lines
// break at "\n" and, with `maxWidth` set, wrap to it. `alignment` places lines within the text.
//
// Markup (`supportEncoding`, on by default): "[RRGGBB]" / "[RRGGBBAA]" set a colour (the first one
// tints the whole text), "[-]" ends it, and [b] [i] [u] [s] [sub] [sup] [c] [url=...] with their
// closing tags are removed. With markup off every character is shown as it stands (feed texts).
//
// An effect keeps text readable on any background: `effectStyle` Outline rings every glyph with
// `effectColor` `effectDistance` pixels wide, Shadow puts a copy that far down and right. Both are
// part of the text's picture (which grows by the distance) and take the widget's tint like the text.
#pragma once
#include <memory>
#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/ui/UIWidget.h"

namespace engine {

enum class UILabelAlignment { Left = 0, Center = 1, Right = 2 };
enum class UILabelEffect { None = 0, Shadow = 1, Outline = 2 };

class UILabel : public UIWidget {
  ENGINE_COMPONENT(UILabel, UIWidget)
 public:
  static void Reflect(TypeBuilder<UILabel>& t);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& t);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int s);
  UILabelAlignment Alignment() const { return alignment_; }
  void SetAlignment(UILabelAlignment a);
  int MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int w);
  bool SupportEncoding() const { return supportEncoding_; }
  void SetSupportEncoding(bool on);
  UILabelEffect EffectStyle() const { return effect_; }
  void SetEffectStyle(UILabelEffect e);
  Color EffectColor() const { return effectColor_; }
  void SetEffectColor(Color c);
  int EffectDistance() const { return effectDistance_; }
  void SetEffectDistance(int d);
  // The colour a markup code gives the whole text (white without one).
  Color MarkupTint() const { return tint_; }

  // The text as drawn (markup removed when it is on).
  std::string ProcessedText() const;
  // The drawn text's texture (made when needed; null before the first layout).
  const std::shared_ptr<Texture>& TextTexture();
  // Removes the markup above; the first colour code, if any, goes to `firstColor`.
  static std::string StripMarkup(const std::string& text, Color* firstColor = nullptr, bool* hasColor = nullptr);

 protected:
  bool Content(const Texture*& texture, Rect& uv) override;
  void UpdateGeometry() override;
  Color ContentTint() const override { return tint_; }

 private:
  std::string GetTextField() const { return text_; }
  void SetTextField(std::string t) { SetText(t); }

  std::string text_;
  int fontSize_ = 24;
  UILabelAlignment alignment_ = UILabelAlignment::Left;
  int maxWidth_ = 0;
  bool supportEncoding_ = true;
  UILabelEffect effect_ = UILabelEffect::None;
  Color effectColor_ = Color::Black();
  int effectDistance_ = 2;
  bool dirty_ = true;
  std::shared_ptr<Texture> texture_;
  Color tint_ = Color::White();
};

}  // namespace engine
