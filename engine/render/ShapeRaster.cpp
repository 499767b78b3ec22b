/*
 * Turns a shape description into RGBA pixels by measuring, at each pixel centre, the signed
 * distance to the outline and converting it to alpha. FromJson fills a ShapeSpec; Rasterize then
 * normalises a copy, builds its text key and looks in a shared cache before drawing. The cache has
 * no lock, so calls to Rasterize must not overlap across threads.
 */
#include "engine/render/ShapeRaster.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Signed distances in world units (negative inside), evaluated at pixel centres.
float BoxDistance(Vector2 p, Vector2 half, float r) {
  // The box is shrunk by r, measured with sharp corners, then grown back by r, which rounds them.
  // With half (2, 1) and r 0.5, the corner point (2, 1) gives qx = qy = 0.5 and a distance of
  // 0.707 - 0.5 = 0.207, so it lies outside; the centre gives -0.5 - 0.5 = -1.
  float qx = std::fabs(p.x) - (half.x - r), qy = std::fabs(p.y) - (half.y - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float EllipseDistance(Vector2 p, Vector2 half) {
  // Scaled-circle approximation; exact for circles and close enough at the edge for ellipses.
  float k = std::min(half.x, half.y);
  float nx = p.x / std::max(half.x, 1e-6f), ny = p.y / std::max(half.y, 1e-6f);
  return (std::sqrt(nx * nx + ny * ny) - 1.0f) * k;
}

float PolygonDistance(Vector2 p, const std::vector<Vector2>& pts) {
  size_t n = pts.size();
  // Without an area, every pixel counts as far outside, which leaves the picture fully
  // transparent.
  if (n < 3) return 1e9f;
  float d = 1e30f;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vector2 a = pts[j], b = pts[i];
    Vector2 e = b - a, w = p - a;
    // Nearest point on the edge, clamped to its ends. The floor on the divisor lets a repeated
    // point act as a single point instead of dividing zero by zero.
    float t = Mathf::Clamp01(Vector2::Dot(w, e) / std::max(Vector2::Dot(e, e), 1e-12f));
    Vector2 q = w - e * t;
    d = std::min(d, q.SqrMagnitude());
    // Even-odd test: each edge crossed to the right of p flips the state, so winding direction
    // does not matter. Comparing both ends with the same strict > counts a shared corner once,
    // skips horizontal edges and so keeps b.y - a.y from being zero.
    if (((a.y > p.y) != (b.y > p.y)) && (p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)) inside = !inside;
  }
  d = std::sqrt(d);
  return inside ? -d : d;
}

std::unordered_map<std::string, std::weak_ptr<Texture>>& Cache() {
  // Weak pointers let a texture die with its last user; its entry stays behind, expired, until it
  // is overwritten or pruned in Rasterize.
  static std::unordered_map<std::string, std::weak_ptr<Texture>> c;
  return c;
}

}  // namespace

std::string ShapeSpec::Key() const {
  // Rounding decides what shares a texture: widths 1.00001 and 1.00002 both print as 1.0000. The
  // radius counts even for kinds that ignore it, so circles differing only there are drawn
  // separately.
  std::string k = fmt::format("{}:{:.4f}x{:.4f}:{:.4f}:{:08x}:{:.2f}", static_cast<int>(kind), size.x, size.y, radius, color.ToRGBA32(),
                              pixelsPerUnit);
  for (auto& p : points) k += fmt::format(":{:.4f},{:.4f}", p.x, p.y);
  return k;
}

namespace ShapeRaster {

ShapeKind ParseKind(const std::string& name) {
  std::string n;
  // The cast matters because tolower is undefined for negative char values other than EOF.
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n == "box" || n == "rect" || n == "square") return ShapeKind::Box;
  if (n == "roundedbox" || n == "rounded_box" || n == "roundbox") return ShapeKind::RoundedBox;
  if (n == "circle" || n == "ellipse") return ShapeKind::Circle;
  if (n == "polygon") return ShapeKind::Polygon;
  if (n == "capsule") return ShapeKind::Capsule;
  return ShapeKind::None;
}

// Values go straight into `out` as keys are met, so absent keys keep what the caller had set, and
// an error can leave `out` partly changed.
std::string FromJson(const nlohmann::json& j, ShapeSpec& out, std::initializer_list<const char*> extraKeys) {
  if (!j.is_object()) return "a shape must be an object like {\"shape\": \"circle\"}";
  auto num = [](const nlohmann::json& v, float& f) {
    if (!v.is_number()) return false;
    f = v.get<float>();
    return true;
  };
  auto vec = [&](const nlohmann::json& v, Vector2& o) {
    return v.is_array() && v.size() == 2 && num(v[0], o.x) && num(v[1], o.y);
  };
  bool hasSize = false;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const auto& v = it.value();
    if (k == "shape") {
      if (!v.is_string() || (out.kind = ParseKind(v.get<std::string>())) == ShapeKind::None)
        return "\"shape\" must be box, roundedBox, circle, polygon or capsule";
    } else if (k == "size") {
      if (!vec(v, out.size)) return "\"size\" must be [width, height]";
      hasSize = true;
    } else if (k == "radius") {
      if (!num(v, out.radius)) return "\"radius\" must be a number";
    } else if (k == "pixelsPerUnit") {
      if (!num(v, out.pixelsPerUnit) || out.pixelsPerUnit <= 0) return "\"pixelsPerUnit\" must be a positive number";
    } else if (k == "points") {
      if (!v.is_array() || v.size() < 3) return "\"points\" must list at least three [x, y] points";
      out.points.clear();
      for (auto& p : v) {
        Vector2 q;
        if (!vec(p, q)) return "each polygon point must be [x, y]";
        out.points.push_back(q);
      }
    } else if (k == "color") {
      if (v.is_string()) {
        if (!Color::FromHex(v.get<std::string>().c_str(), out.color)) return "\"color\" must look like \"#RRGGBB\"";
      } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Alpha starts at 1, so a three-number colour is opaque. Components are not range-checked
        // here; Rasterize clamps them to 0..1.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size(); ++i)
          if (!num(v[i], c[i])) return "\"color\" must be [r, g, b, a]";
        out.color = {c[0], c[1], c[2], c[3]};
      } else {
        return "\"color\" must be \"#RRGGBB\" or [r, g, b, a]";
      }
    } else if (std::find_if(extraKeys.begin(), extraKeys.end(), [&](const char* e) { return k == e; }) == extraKeys.end()) {
      return "unknown shape key '" + k + "'";
    }
  }
  if (!j.contains("shape")) return "a shape needs \"shape\"";
  // Checked after the loop because \"points\" may be visited before \"shape\" has set the kind.
  if (out.kind == ShapeKind::Polygon) {
    if (out.points.size() < 3) return "a polygon needs \"points\"";
    if (!hasSize) out.size = PolygonSize(out.points);
  }
  return {};
}

Vector2 PolygonSize(const std::vector<Vector2>& points) {
  if (points.empty()) return {0, 0};
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (auto& p : points) {
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  }
  return {x1 - x0, y1 - y0};
}

std::shared_ptr<Texture> Rasterize(const ShapeSpec& specIn) {
  ShapeSpec spec = specIn;
  if (spec.kind == ShapeKind::Polygon && spec.points.size() >= 3) {
    // A polygon is drawn in the box of its points, centred.
    Vector2 lo = spec.points[0], hi = lo;
    for (auto& p : spec.points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Size and centre come from the points, whatever size the caller gave. Points (1, 1), (3, 1),
    // (2, 3) become a 2x2 box with points (-1, -1), (1, -1), (0, 1). Doing this before the key is
    // built lets the same outline share a texture wherever it was placed.
    spec.size = hi - lo;
    Vector2 c = (lo + hi) * 0.5f;
    for (auto& p : spec.points) p -= c;
  }
  spec.size = {std::max(spec.size.x, 1e-3f), std::max(spec.size.y, 1e-3f)};
  std::string key = spec.Key();
  auto& cache = Cache();
  // An expired entry fails to lock and falls through to a redraw, which replaces it below.
  if (auto it = cache.find(key); it != cache.end())
    if (auto t = it->second.lock()) return t;

  float ppu = std::max(spec.pixelsPerUnit, 1.0f);
  float longest = std::max(spec.size.x, spec.size.y) * ppu;
  // Scaling the density, not one side, keeps the proportions: 10x5 units at 64 would need 640
  // pixels, so the density drops to 51.2 and the texture is 512x256.
  if (longest > 512) ppu *= 512 / longest;
  int w = std::clamp(static_cast<int>(std::ceil(spec.size.x * ppu)), 4, 512);
  int h = std::clamp(static_cast<int>(std::ceil(spec.size.y * ppu)), 4, 512);
  // Taken from the final pixel counts, so the shape still spans the whole texture after rounding
  // up or the 4-pixel minimum. The two axes can then differ, and the softer edge uses the larger
  // step.
  float sx = spec.size.x / w, sy = spec.size.y / h;  // units per pixel
  float aa = std::max(sx, sy);                        // one pixel of soft edge
  Vector2 half = spec.size * 0.5f;
  auto tex = std::make_shared<Texture>(w, h);
  uint8_t* px = tex->Data();
  uint8_t cr = static_cast<uint8_t>(Mathf::Clamp01(spec.color.r) * 255 + 0.5f);
  uint8_t cg = static_cast<uint8_t>(Mathf::Clamp01(spec.color.g) * 255 + 0.5f);
  uint8_t cb = static_cast<uint8_t>(Mathf::Clamp01(spec.color.b) * 255 + 0.5f);
  float ca = Mathf::Clamp01(spec.color.a);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Row 0 is the top of the picture.
      Vector2 p{(x + 0.5f) * sx - half.x, half.y - (y + 0.5f) * sy};
      float d;
      switch (spec.kind) {
        // A radius beyond the shorter half would turn the shrunken box inside out, so it is capped
        // there; a capsule uses exactly that cap, giving round ends.
        case ShapeKind::RoundedBox: d = BoxDistance(p, half, std::clamp(spec.radius, 0.0f, std::min(half.x, half.y))); break;
        case ShapeKind::Circle: d = EllipseDistance(p, half); break;
        case ShapeKind::Polygon: d = PolygonDistance(p, spec.points); break;
        case ShapeKind::Capsule: d = BoxDistance(p, half, std::min(half.x, half.y)); break;
        case ShapeKind::Box:
        case ShapeKind::None:
        default: d = -1; break;  // a box fills its texture; its edges are the quad's
      }
      // Half covered on the outline, fading to full half a step inside and to none half a step
      // outside.
      float cover = Mathf::Clamp01(0.5f - d / aa);
      uint8_t* o = px + (static_cast<size_t>(y) * w + x) * 4;
      // Colour is written even where alpha is 0 and is not multiplied by it, so linear filtering
      // at the edge does not blend in a dark fringe.
      o[0] = cr;
      o[1] = cg;
      o[2] = cb;
      o[3] = static_cast<uint8_t>(cover * ca * 255 + 0.5f);
    }
  }
  tex->MarkChanged();
  tex->SetName("shape:" + key);
  // Only dead entries go, so the map can exceed 512 while that many textures are in use.
  if (cache.size() > 512) std::erase_if(cache, [](auto& e) { return e.second.expired(); });
  cache[key] = tex;
  return tex;
}

}  // namespace ShapeRaster
}  // namespace engine
