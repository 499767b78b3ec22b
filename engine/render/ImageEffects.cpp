/*
 * Computes blurs, dissolves, strokes and cut-outs on the CPU, over four bytes per texel with alpha
 * last. Blur rewrites its texture through a scratch buffer, while the other effects build a new
 * texture and only read the source. The dissolve takes its pattern from hashed lattice noise that
 * depends on position alone, so equal settings burn equal holes. An edited texture is marked
 * changed after its last write.
 */
#include "engine/render/ImageEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::ImageEffects {
namespace {

uint8_t Byte(float f) { return static_cast<uint8_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); }

// Mixes in unsigned arithmetic, where overflow wraps by definition. The low 24 bits fit a float
// exactly, so the largest result is 16777215 / 16777216, still below 1.
float Hash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777216.0f;
}

float ValueNoise(float x, float y) {
  // floor, not a plain cast, keeps negative coordinates in the right cell: -0.5 belongs to cell
  // -1, not 0.
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float tx = x - x0, ty = y - y0;
  // This curve is flat at both ends, so neighbouring cells join without a crease; 0.25 becomes
  // 0.15625.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  float a = Hash(x0, y0), b = Hash(x0 + 1, y0), c = Hash(x0, y0 + 1), d = Hash(x0 + 1, y0 + 1);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

}  // namespace

float DissolveNoise(float u, float v) {
  // Two octaves over a 12-cell grid: blotches big enough to read as "burning away".
  float n = ValueNoise(u * 12, v * 12) * 0.65f + ValueNoise(u * 29 + 7.3f, v * 29 + 1.9f) * 0.35f;
  // The weights add up to 1, so rounding could reach 1; the cap keeps the result below it.
  return std::min(n, 0.99999f);
}

void Blur(Texture& texture, int passes, float spread) {
  const int w = texture.Width(), h = texture.Height();
  // Only texels within reach of a non-blank one can change: a blank neighbourhood blurs to blank.
  // So the passes run over the box of non-blank texels, grown by each pass's reach; the result is
  // the same as blurring the whole picture. Drops cover a small part of their target.
  const uint8_t* px = texture.Data();
  // Starts as an empty box; x1 still at -1 after the scan means that no texel was set.
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = px + static_cast<size_t>(y) * w * 4;
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
      if (row[x * 4] | row[x * 4 + 1] | row[x * 4 + 2] | row[x * 4 + 3]) {
        if (first < 0) first = x;
        last = x;
      }
    if (first < 0) continue;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0 || passes <= 0) return;  // blank: nothing to blur
  std::vector<uint8_t> out;
  for (int pass = 0; pass < passes; ++pass) {
    // With spread 1 the passes reach 1, 2 and 3 texels. The box grows before each pass because
    // colour can travel that far in it.
    int off = std::max(1, static_cast<int>(std::lround(spread + pass)));
    x0 = std::max(0, x0 - off);
    y0 = std::max(0, y0 - off);
    x1 = std::min(w - 1, x1 + off);
    y1 = std::min(h - 1, y1 + off);
    const int rw = x1 - x0 + 1;
    // Each pass is written here in full and copied back afterwards, so every tap reads the
    // previous pass and not a half-blurred neighbour.
    out.resize(static_cast<size_t>(rw) * (y1 - y0 + 1) * 4);
    const uint8_t* src = texture.Data();
    for (int y = y0; y <= y1; ++y) {
      // Taps beyond the border are clamped to it, which repeats the edge texels.
      int ya = std::max(0, y - off) * w, yb = std::min(h - 1, y + off) * w;
      for (int x = x0; x <= x1; ++x) {
        int xa = std::max(0, x - off), xb = std::min(w - 1, x + off);
        const uint8_t* p[4] = {src + (ya + xa) * 4, src + (ya + xb) * 4, src + (yb + xa) * 4, src + (yb + xb) * 4};
        uint8_t* o = out.data() + (static_cast<size_t>(y - y0) * rw + (x - x0)) * 4;
        // Colour weighted by alpha so clear texels do not darken the edges.
        int a = p[0][3] + p[1][3] + p[2][3] + p[3][3];
        if (a == 0) {  // between the drops: most of the box
          o[0] = o[1] = o[2] = o[3] = 0;
          continue;
        }
        for (int c = 0; c < 3; ++c) {
          // One opaque neighbour of value 200 beside three clear ones gives 200 * 255 / 255 = 200,
          // with alpha (255 + 2) / 4 = 64: the colour holds and only the coverage fades.
          int s = p[0][c] * p[0][3] + p[1][c] * p[1][3] + p[2][c] * p[2][3] + p[3][c] * p[3][3];
          o[c] = static_cast<uint8_t>(s / a);
        }
        o[3] = static_cast<uint8_t>((a + 2) / 4);
      }
    }
    const size_t span = static_cast<size_t>(rw) * 4;
    for (int y = y0; y <= y1; ++y)
      std::copy_n(out.data() + static_cast<size_t>(y - y0) * span, span, texture.Data() + (static_cast<size_t>(y) * w + x0) * 4);
  }
  texture.MarkChanged();
}

std::shared_ptr<Texture> Dissolve(const Texture& source, float amount, Color edge, float edgeWidth) {
  int w = source.Width(), h = source.Height();
  auto out = Texture::FromPixels(w, h, source.Pixels().data());
  if (amount <= 0) return out;
  uint8_t* px = out->Data();
  for (int y = 0; y < h; ++y) {
    // Rows run from the top while v points up, hence the flip; adding 0.5 samples at texel
    // centres.
    float v = 1.0f - (y + 0.5f) / h;
    for (int x = 0; x < w; ++x) {
      uint8_t* p = px + (static_cast<size_t>(y) * w + x) * 4;
      float n = DissolveNoise((x + 0.5f) / w, v);
      if (amount >= 1 || n < amount) {
        p[3] = 0;
      } else if (edgeWidth > 0 && n < amount + edgeWidth) {
        // With amount 0.5, edgeWidth 0.08 and noise 0.52, k is 1 - 0.02 / 0.08 = 0.75, so the
        // texel goes three quarters of the way to the edge colour. Its alpha stays.
        float k = 1.0f - (n - amount) / edgeWidth;  // 1 at the burning front
        p[0] = Byte(p[0] / 255.0f + (edge.r - p[0] / 255.0f) * k);
        p[1] = Byte(p[1] / 255.0f + (edge.g - p[1] / 255.0f) * k);
        p[2] = Byte(p[2] / 255.0f + (edge.b - p[2] / 255.0f) * k);
      }
    }
  }
  out->MarkChanged();
  return out;
}

std::shared_ptr<Texture> Stroke(const Texture& source, Color stroke, int width) {
  int w = source.Width(), h = source.Height();
  auto out = Texture::FromPixels(w, h, source.Pixels().data());
  // The search below visits up to (2 * width + 1) squared neighbours per opaque texel, so the
  // upper bound also limits the cost.
  width = std::clamp(width, 1, 32);
  const uint8_t* src = source.Pixels().data();
  uint8_t* px = out->Data();
  // Outside the picture counts as clear, which gives shapes touching the border a stroke there. It
  // tests the source, so texels already stroked in the output cannot affect their neighbours.
  auto opaque = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && src[(static_cast<size_t>(y) * w + x) * 4 + 3] >= 128; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!opaque(x, y)) continue;
      bool nearEdge = false;
      for (int dy = -width; dy <= width && !nearEdge; ++dy)
        for (int dx = -width; dx <= width; ++dx)
          if (dx * dx + dy * dy <= width * width && !opaque(x + dx, y + dy)) { nearEdge = true; break; }
      if (!nearEdge) continue;
      uint8_t* p = px + (static_cast<size_t>(y) * w + x) * 4;
      p[0] = Byte(stroke.r);
      p[1] = Byte(stroke.g);
      p[2] = Byte(stroke.b);
      p[3] = Byte(stroke.a * p[3] / 255.0f);
    }
  out->MarkChanged();
  return out;
}

std::shared_ptr<Texture> Cutout(const Texture& source, Color fill, Color stroke, float cutoff, float strokeCutoff) {
  int w = source.Width(), h = source.Height();
  auto out = std::make_shared<Texture>(w, h);
  const uint8_t* src = source.Pixels().data();
  uint8_t* px = out->Data();
  // Cutoffs 0.5 and 0.25 become 128 and 64: alpha 128 takes the fill, 100 the stroke, and 63 is
  // not written at all. The fill is tested first, so a strokeCutoff at or above cutoff leaves no
  // stroke band.
  int hi = static_cast<int>(cutoff * 255 + 0.5f), lo = static_cast<int>(strokeCutoff * 255 + 0.5f);
  uint8_t f[4] = {Byte(fill.r), Byte(fill.g), Byte(fill.b), Byte(fill.a)};
  uint8_t s[4] = {Byte(stroke.r), Byte(stroke.g), Byte(stroke.b), Byte(stroke.a)};
  size_t n = static_cast<size_t>(w) * h;
  for (size_t i = 0; i < n; ++i) {
    int a = src[i * 4 + 3];
    const uint8_t* c = a >= hi ? f : (a >= lo ? s : nullptr);
    uint8_t* o = px + i * 4;
    if (c) { o[0] = c[0]; o[1] = c[1]; o[2] = c[2]; o[3] = c[3]; }
  }
  out->MarkChanged();
  return out;
}

}  // namespace engine::ImageEffects
