/*
 * Turns a string into a texture, and does so lazily. The setters store a value and raise dirty_
 * when it really changes; UpdateGeometry then strips the markup, renders the text, bakes in the
 * effect and sets the widget's size. TextTexture forces that work, while Content just hands out
 * the texture that the last layout left.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UILabel)

void UILabel::Reflect(TypeBuilder<UILabel>& t) {
  t.Property("text", &UILabel::GetTextField, &UILabel::SetTextField)
      .Property("fontSize", &UILabel::FontSize, &UILabel::SetFontSize)
      .Property("alignment", &UILabel::Alignment, &UILabel::SetAlignment)
      .Property("maxWidth", &UILabel::MaxWidth, &UILabel::SetMaxWidth)
      .Property("supportEncoding", &UILabel::SupportEncoding, &UILabel::SetSupportEncoding)
      .Property("effectStyle", &UILabel::EffectStyle, &UILabel::SetEffectStyle)
      .Property("effectColor", &UILabel::EffectColor, &UILabel::SetEffectColor)
      .Property("effectDistance", &UILabel::EffectDistance, &UILabel::SetEffectDistance)
      .Method("SetText", &UILabel::SetText);
}

void UILabel::SetText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  dirty_ = true;
}

void UILabel::SetFontSize(int s) {
  // Clamped before the comparison, so asking for 0 on a label already at size 1 does not trigger a
  // new render.
  s = std::max(1, s);
  if (s == fontSize_) return;
  fontSize_ = s;
  dirty_ = true;
}

void UILabel::SetAlignment(UILabelAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  dirty_ = true;
}

void UILabel::SetMaxWidth(int w) {
  w = std::max(0, w);
  if (w == maxWidth_) return;
  maxWidth_ = w;
  dirty_ = true;
}

void UILabel::SetSupportEncoding(bool on) {
  if (on == supportEncoding_) return;
  supportEncoding_ = on;
  dirty_ = true;
}

void UILabel::SetEffectStyle(UILabelEffect e) {
  if (e == effect_) return;
  effect_ = e;
  dirty_ = true;
}

void UILabel::SetEffectColor(Color c) {
  if (c == effectColor_) return;
  effectColor_ = c;
  dirty_ = true;
}

void UILabel::SetEffectDistance(int d) {
  // The upper bound also limits the work in WithEffect: an outline of 16 looks at up to 33 * 33 =
  // 1089 neighbours for a single pixel.
  d = std::clamp(d, 0, 16);
  if (d == effectDistance_) return;
  effectDistance_ = d;
  dirty_ = true;
}

namespace {
// The glyphs (white, coverage in alpha) over their outline or shadow in `color`, on a picture
// grown by `d` on every side the effect reaches.
std::shared_ptr<Texture> WithEffect(const Texture& text, UILabelEffect effect, Color color, int d) {
  const int w = text.Width(), h = text.Height();
  // A shadow falls right and down, so just those sides grow. A 10 by 8 text with d = 2 becomes 12
  // by 10 with a shadow and 14 by 12 with an outline.
  const int padL = effect == UILabelEffect::Outline ? d : 0, padT = padL, padR = d, padB = d;
  const int W = w + padL + padR, H = h + padT + padB;
  const uint8_t* src = text.Pixels().data();
  auto glyph = [&](int x, int y) -> float {  // coverage at a pixel of the grown picture
    x -= padL;
    y -= padT;
    return x < 0 || y < 0 || x >= w || y >= h ? 0.0f : src[(size_t(y) * w + x) * 4 + 3] / 255.0f;
  };
  auto out = std::make_shared<Texture>(W, H);
  uint8_t* px = out->Data();
  // The half pixel makes the soft rim. With d = 2, a neighbour 1 away weighs 1 (1.5 clamped), one
  // 2 away weighs 0.5, and the corner at 2.83 weighs 0.
  const float r = float(d) + 0.5f;
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      float a = glyph(x, y), e = 0;
      if (effect == UILabelEffect::Shadow) {
        e = glyph(x - d, y - d);
      } else {
        // Dilation by a disc, soft over its last half pixel.
        for (int dy = -d; dy <= d && e < 1; ++dy)
          for (int dx = -d; dx <= d; ++dx) {
            float k = Mathf::Clamp01(r - std::sqrt(float(dx * dx + dy * dy)));
            if (k > 0) e = std::max(e, glyph(x + dx, y + dy) * k);
          }
      }
      e *= color.a;
      // The glyph is composited over its effect. Half-covered white (a = 0.5) over a solid black
      // outline (e = 1) gives alpha 1 and a channel of 0.5, stored as 128.
      const float alpha = a + e * (1 - a);
      uint8_t* o = px + (size_t(y) * W + x) * 4;
      // Dividing by alpha stores straight, not premultiplied, colour; a fully transparent pixel
      // would divide by zero and gets 0 instead.
      auto channel = [&](float c) { return uint8_t(std::lround(alpha > 0 ? Mathf::Clamp01((a + c * e * (1 - a)) / alpha) * 255 : 0)); };
      o[0] = channel(color.r);
      o[1] = channel(color.g);
      o[2] = channel(color.b);
      o[3] = uint8_t(std::lround(alpha * 255));
    }
  }
  out->MarkChanged();
  out->SetName(text.Name() + "+effect");
  return out;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Length of a markup tag at `i` (0 when the bracket is plain text); a colour code fills `color`.
size_t TagAt(const std::string& s, size_t i, Color* color, bool* isColor) {
  *isColor = false;
  // The caller guarantees that s[i] is '['. Without a closing bracket the '[' is ordinary text.
  size_t end = s.find(']', i);
  if (end == std::string::npos) return 0;
  std::string tag = s.substr(i + 1, end - i - 1);
  size_t len = end - i + 1;
  if ((tag.size() == 6 || tag.size() == 8) && std::all_of(tag.begin(), tag.end(), IsHex)) {
    Color c;
    if (Color::FromHex(("#" + tag).c_str(), c)) {
      *color = c;
      *isColor = true;
      return len;
    }
  }
  // Matching is exact and case-sensitive, so "[B]" or "[note]" stays visible in the text.
  static const char* plain[] = {"-", "b", "/b", "i", "/i", "u", "/u", "s", "/s", "sub", "/sub", "sup", "/sup", "c", "/c", "/url"};
  for (const char* p : plain)
    if (tag == p) return len;
  if (tag.rfind("url=", 0) == 0) return len;
  return 0;
}
}  // namespace

std::string UILabel::StripMarkup(const std::string& text, Color* firstColor, bool* hasColor) {
  std::string out;
  out.reserve(text.size());
  bool found = false;
  // Each pass skips a whole tag or copies one byte, so "[FF0000]Hi[-]" gives "Hi" and red. Going
  // by bytes is fine for UTF-8, where '[' never occurs inside a multi-byte character.
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '[') {
      Color c;
      bool isColor = false;
      if (size_t n = TagAt(text, i, &c, &isColor)) {
        if (isColor && !found) {
          found = true;
          if (firstColor) *firstColor = c;
        }
        i += n;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  if (hasColor) *hasColor = found;
  return out;
}

std::string UILabel::ProcessedText() const { return supportEncoding_ ? StripMarkup(text_) : text_; }

void UILabel::UpdateGeometry() {
  if (!dirty_) return;
  dirty_ = false;
  // Reset here because StripMarkup leaves firstColor untouched when there is no colour code;
  // otherwise the tint of the previous text would stay.
  tint_ = Color::White();
  std::string shown = supportEncoding_ ? StripMarkup(text_, &tint_) : text_;
  TextStyle style;
  style.pixelSize = fontSize_;
  style.wrapWidth = maxWidth_;
  // Relies on both enums using the same numbers for the same alignment.
  style.align = static_cast<TextAlign>(alignment_);
  if (shown.empty()) {
    texture_.reset();
    // Empty text has no texture but keeps the height of a line, so the widget's height does not
    // collapse.
    SetDimensions(0, fontSize_);
    return;
  }
  texture_ = TextRenderer::Render(shown, style);
  // Comes before SetDimensions, so the widget's size includes the margin added for the effect.
  if (effect_ != UILabelEffect::None && effectDistance_ > 0) texture_ = WithEffect(*texture_, effect_, effectColor_, effectDistance_);
  SetDimensions(texture_->Width(), texture_->Height());
}

const std::shared_ptr<Texture>& UILabel::TextTexture() {
  UpdateGeometry();
  return texture_;
}

bool UILabel::Content(const Texture*& texture, Rect& uv) {
  // No texture means there is nothing to draw, as with empty text.
  if (!texture_) return false;
  texture = texture_.get();
  uv = {0, 0, 1, 1};
  return true;
}

}  // namespace engine
