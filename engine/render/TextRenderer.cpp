/*
 * Lays out UTF-8 text and draws it into a texture with two fonts. Lines splits the text, Runs cuts
 * a line into stretches of one font, and FontFor opens and caches fonts per size. Measure and
 * Render share these steps, so the texture fits what is drawn into it. The font state is shared by
 * all callers and has no lock.
 */
#include "engine/render/TextRenderer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Owns the opened fonts. They have to be closed before TTF_Quit, which is why the destructor runs
// in that order.
struct FontState {
  std::string primary = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string fallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  bool init = false;
  bool warned = false;
  std::map<std::pair<int, int>, TTF_Font*> fonts;  // (which, size)
  ~FontState() {
    for (auto& [k, f] : fonts)
      if (f) TTF_CloseFont(f);
    if (init) TTF_Quit();
  }
};
FontState& S() {
  static FontState s;
  return s;
}

TTF_Font* FontFor(int which, int size) {
  FontState& s = S();
  if (!s.init) {
    // A failed start is tried again on the next call, but warned keeps the log to one line.
    if (TTF_Init() != 0) {
      if (!s.warned) Log::Errorf("Fonts unavailable: {}", TTF_GetError());
      s.warned = true;
      return nullptr;
    }
    s.init = true;
  }
  auto key = std::make_pair(which, size);
  if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
  const std::string& path = which == 0 ? s.primary : s.fallback;
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f && !s.warned) {
    Log::Errorf("Font '{}' could not be opened: {}", path, TTF_GetError());
    s.warned = true;
  }
  // A null result is cached too, so a missing file is not reopened for every glyph; SetFonts
  // clears it.
  s.fonts[key] = f;
  return f;
}

// Decodes one code point; bad bytes become U+FFFD so text never stops short.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The top bits of the first byte give the length: 0xE4 >> 4 is 14, so 3 bytes. A stray
  // continuation byte matches nothing and gives 0.
  int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > s.size()) { ++i; return 0xFFFD; }
  // Keeps the payload bits, then adds 6 per following byte: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
  uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    // Skips just the first byte, so a valid character that follows a broken one is still decoded.
    if ((d >> 6) != 2) { ++i; return 0xFFFD; }
    cp = (cp << 6) | (d & 0x3F);
  }
  i += n;
  return cp;
}

// Used for line breaking; the choice of font depends on the glyphs a font has, not on these
// ranges.
bool IsCjk(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

struct Run {
  int font;  // 0 primary, 1 fallback
  std::string text;
};

// Splits a line into runs of one font each: the primary font where it has the glyph.
std::vector<Run> Runs(std::string_view line, int size) {
  std::vector<Run> runs;
  TTF_Font* primary = FontFor(0, size);
  TTF_Font* fallback = FontFor(1, size);
  size_t i = 0;
  while (i < line.size()) {
    size_t start = i;
    uint32_t cp = NextCodePoint(line, i);
    int which = 0;
    // A glyph that both fonts lack stays with the primary font, which draws its own placeholder.
    if (!primary || (!TTF_GlyphIsProvided32(primary, cp) && fallback && TTF_GlyphIsProvided32(fallback, cp))) which = 1;
    if (which == 1 && !fallback) which = 0;
    if (runs.empty() || runs.back().font != which) runs.push_back({which, {}});
    // Copies the source bytes rather than re-encoding cp.
    runs.back().text.append(line.substr(start, i - start));
  }
  return runs;
}

// A run that cannot be measured counts as zero width.
int RunsWidth(const std::vector<Run>& runs, int size) {
  int w = 0;
  for (auto& r : runs) {
    TTF_Font* f = FontFor(r.font, size);
    int rw = 0, rh = 0;
    if (f && !r.text.empty() && TTF_SizeUTF8(f, r.text.c_str(), &rw, &rh) == 0) w += rw;
  }
  return w;
}

int LineWidth(std::string_view line, int size) { return RunsWidth(Runs(line, size), size); }

// Breaks at "\n", then (with a wrap width) before words or CJK characters that would overflow.
std::vector<std::string> Lines(std::string_view text, const TextStyle& st) {
  std::vector<std::string> out;
  size_t pos = 0;
  // The test is <= so that a trailing newline yields one more, empty line: "a\n" gives "a" and "".
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view para = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (st.wrapWidth <= 0) {
      out.emplace_back(para);
    } else {
      // Break candidates: after spaces and around CJK characters.
      std::string line;
      size_t i = 0;
      while (i < para.size()) {
        size_t start = i;
        uint32_t cp = NextCodePoint(para, i);
        std::string token(para.substr(start, i - start));
        // A token is one space, one CJK character, or a word running up to the next of either.
        if (!IsCjk(cp) && cp != ' ')
          while (i < para.size()) {
            size_t j = i;
            uint32_t next = NextCodePoint(para, j);
            if (IsCjk(next) || next == ' ') break;
            token.append(para.substr(i, j - i));
            i = j;
          }
        std::string candidate = line + token;
        // A token wider than the limit still goes on a line of its own, since an empty line
        // accepts anything. The whole candidate is measured, not token by token, because widths
        // need not add up.
        if (!line.empty() && LineWidth(candidate, st.pixelSize) > st.wrapWidth) {
          while (!line.empty() && line.back() == ' ') line.pop_back();
          out.push_back(line);
          // A space that overflows is dropped, so it does not indent the next line.
          line = token == " " ? std::string() : token;
        } else {
          line = candidate;
        }
      }
      // Pushed even when empty, so blank paragraphs keep their height.
      out.push_back(line);
    }
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return out;
}

// The primary font sets the height even for lines in the fallback font, which keeps spacing even.
// A skip of 28 at spacing 1.5 gives 42. Without fonts the pixel size stands in.
int LineHeight(const TextStyle& st) {
  TTF_Font* f = FontFor(0, st.pixelSize);
  if (!f) f = FontFor(1, st.pixelSize);
  int h = f ? TTF_FontLineSkip(f) : st.pixelSize;
  return std::max(1, static_cast<int>(h * st.lineSpacing + 0.5f));
}

}  // namespace

void TextRenderer::SetFonts(const std::string& primary, const std::string& fallback) {
  FontState& s = S();
  for (auto& [k, f] : s.fonts)
    if (f) TTF_CloseFont(f);
  // The cache key holds no path, so entries left here would keep serving the old files.
  s.fonts.clear();
  if (!primary.empty()) s.primary = primary;
  if (!fallback.empty()) s.fallback = fallback;
  s.warned = false;
}

bool TextRenderer::Available() { return FontFor(0, 16) || FontFor(1, 16); }

Vector2 TextRenderer::Measure(std::string_view utf8, const TextStyle& st) {
  if (utf8.empty()) return {0, 0};
  auto lines = Lines(utf8, st);
  int w = 0;
  for (auto& l : lines) w = std::max(w, LineWidth(l, st.pixelSize));
  return {static_cast<float>(w), static_cast<float>(LineHeight(st) * static_cast<int>(lines.size()))};
}

std::shared_ptr<Texture> TextRenderer::Render(std::string_view utf8, const TextStyle& st) {
  Vector2 size = Measure(utf8, st);
  int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
  auto tex = std::make_shared<Texture>(w, h);
  // Nothing to draw: the texture is still all zeros, thus transparent.
  if (size.x <= 0 || size.y <= 0) return tex;
  tex->SetName("text");
  uint8_t* out = tex->Data();
  int lineH = LineHeight(st);
  TTF_Font* base = FontFor(0, st.pixelSize);
  if (!base) base = FontFor(1, st.pixelSize);
  int baseAscent = base ? TTF_FontAscent(base) : st.pixelSize;
  uint8_t cr = static_cast<uint8_t>(Mathf::Clamp01(st.color.r) * 255 + 0.5f);
  uint8_t cg = static_cast<uint8_t>(Mathf::Clamp01(st.color.g) * 255 + 0.5f);
  uint8_t cb = static_cast<uint8_t>(Mathf::Clamp01(st.color.b) * 255 + 0.5f);
  float ca = Mathf::Clamp01(st.color.a);
  auto lines = Lines(utf8, st);
  for (size_t li = 0; li < lines.size(); ++li) {
    auto runs = Runs(lines[li], st.pixelSize);
    int lw = RunsWidth(runs, st.pixelSize);
    // A 60 pixel line in a 100 pixel texture starts at 0, 20 or 40.
    int x = st.align == TextAlign::Left ? 0 : st.align == TextAlign::Center ? (w - lw) / 2 : w - lw;
    int top = static_cast<int>(li) * lineH;
    for (auto& r : runs) {
      TTF_Font* f = FontFor(r.font, st.pixelSize);
      if (!f || r.text.empty()) continue;
      // Drawn in white because just the alpha is used below; the colour comes from the style.
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, r.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!glyphs) continue;
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(glyphs);
      if (!rgba) continue;
      // Runs of both fonts share the line's baseline.
      int dy = top + baseAscent - TTF_FontAscent(f);
      SDL_LockSurface(rgba);
      for (int y = 0; y < rgba->h; ++y) {
        int ty = dy + y;
        // A fallback font with a taller ascent starts above the line: 22 - 26 puts 4 rows at
        // negative ty on the first line, and they are clipped.
        if (ty < 0 || ty >= h) continue;
        const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int xx = 0; xx < rgba->w; ++xx) {
          int tx = x + xx;
          if (tx < 0 || tx >= w) continue;
          uint8_t a = static_cast<uint8_t>(src[xx * 4 + 3] * ca + 0.5f);
          uint8_t* o = out + (static_cast<size_t>(ty) * w + tx) * 4;
          // Where boxes overlap, as with line spacing below 1, the stronger alpha wins, so a later
          // box's empty pixels do not erase earlier glyphs. Equal zeros also pass, giving
          // transparent pixels the text colour and sparing filtered edges a dark fringe.
          if (a >= o[3]) { o[0] = cr; o[1] = cg; o[2] = cb; o[3] = a; }
        }
      }
      SDL_UnlockSurface(rgba);
      // The width has to be read before the surface is freed.
      x += rgba->w;
      SDL_FreeSurface(rgba);
    }
  }
  tex->MarkChanged();
  return tex;
}

}  // namespace engine
