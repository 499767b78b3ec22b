// A sprite: a region of a texture with a pivot and a pixel density, or a generated shape.
//
// In scene documents a sprite field takes a resource path, "Textures/sun" (the whole picture) or
// "Textures/atlas#name" (a region listed in Textures/atlas.json as
// {"pixelsPerUnit": 100, "sprites": {"name": {"rect": [x, y, w, h], "pivot": [0.5, 0.5]}}}, rect in
// pixels from the top-left), or an inline shape:
//   "sprite": {"shape": "roundedBox", "size": [2, 1], "radius": 0.2, "color": "#FFCC00"}
#pragma once
#include <memory>
#include <string>

#include "engine/core/FieldCodecs.h"
#include "engine/core/Math.h"
#include "engine/render/ShapeRaster.h"

namespace engine {

class Texture;

class Sprite {
 public:
  // A region of `texture` in pixels with the origin at the bottom-left; pivot is normalised.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect pixelRect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);
  // The whole texture.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);
  // A generated shape of spec.size world units.
  static std::shared_ptr<Sprite> FromShape(const ShapeSpec& spec, Vector2 pivot = {0.5f, 0.5f});

  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  // Region in pixels, origin bottom-left.
  Rect TextureRect() const { return rect_; }
  // Region in texture coordinates, v up.
  Rect UvRect() const;
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units.
  Vector2 Size() const { return size_; }
  bool IsShape() const { return shape_.kind != ShapeKind::None; }
  const ShapeSpec& Shape() const { return shape_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
  Vector2 size_{1, 1};
  ShapeSpec shape_ = [] { ShapeSpec s; s.kind = ShapeKind::None; return s; }();
  std::string name_;
};

template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
  static void Read(std::shared_ptr<Sprite>& v, const Json& j, LoadContext& ctx);
  static void Copy(std::shared_ptr<Sprite>& d, const std::shared_ptr<Sprite>& s, CloneContext&) { d = s; }
};

}  // namespace engine
