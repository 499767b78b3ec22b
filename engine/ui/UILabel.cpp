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
      .Method("SetText", &UILabel::SetText);
}

void UILabel::SetText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  dirty_ = true;
}

void UILabel::SetFontSize(int s) {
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

namespace {
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Length of a markup tag at `i` (0 when the bracket is plain text); a colour code fills `color`.
size_t TagAt(const std::string& s, size_t i, Color* color, bool* isColor) {
  *isColor = false;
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
  tint_ = Color::White();
  std::string shown = supportEncoding_ ? StripMarkup(text_, &tint_) : text_;
  TextStyle style;
  style.pixelSize = fontSize_;
  style.wrapWidth = maxWidth_;
  style.align = static_cast<TextAlign>(alignment_);
  if (shown.empty()) {
    texture_.reset();
    SetDimensions(0, fontSize_);
    return;
  }
  texture_ = TextRenderer::Render(shown, style);
  SetDimensions(texture_->Width(), texture_->Height());
}

const std::shared_ptr<Texture>& UILabel::TextTexture() {
  UpdateGeometry();
  return texture_;
}

bool UILabel::Content(const Texture*& texture, Rect& uv) {
  if (!texture_) return false;
  texture = texture_.get();
  uv = {0, 0, 1, 1};
  return true;
}

}  // namespace engine
