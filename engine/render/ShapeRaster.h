// Generated art: box, rounded box, circle (ellipse), polygon and capsule shapes drawn into textures
// with anti-aliased edges, so scenes can be authored without an art pipeline.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class ShapeKind { None = 0, Box = 1, RoundedBox = 2, Circle = 3, Polygon = 4, Capsule = 5 };

struct ShapeSpec {
  ShapeKind kind = ShapeKind::Box;
  Vector2 size{1, 1};           // world units
  float radius = 0.2f;          // corner radius of a rounded box
  std::vector<Vector2> points;  // polygon outline, units, relative to the shape's centre
  Color color = Color::White(); // baked into the pixels
  float pixelsPerUnit = 64;     // raster density; the longest side is capped at 512 pixels

  // Stable text key of every parameter (the texture cache's key).
  std::string Key() const;
};

namespace ShapeRaster {
// Parses "box", "roundedBox", "circle", "polygon", "capsule" (case-insensitive); None otherwise.
ShapeKind ParseKind(const std::string& name);
// The polygon outline's extent, for shapes sized by their points.
Vector2 PolygonSize(const std::vector<Vector2>& points);
// Reads {"shape": "circle", "size": [w, h], "radius": r, "points": [[x, y], ...], "color": "#RRGGBB",
// "pixelsPerUnit": n} (plus any keys listed in `extraKeys`, which are skipped). Returns an error
// message, or empty on success. A polygon without "size" takes the extent of its points.
std::string FromJson(const nlohmann::json& j, ShapeSpec& out, std::initializer_list<const char*> extraKeys = {});
// Draws the shape; identical specs share one texture while anything holds it.
std::shared_ptr<Texture> Rasterize(const ShapeSpec& spec);
}  // namespace ShapeRaster

}  // namespace engine
