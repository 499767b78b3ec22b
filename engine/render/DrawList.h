// One camera's prepared geometry: screen-space vertices, indices and batches of one texture and
// blend mode each, in draw order. Renderers fill it through a DrawSink; backends draw it.
#pragma once
#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;
class Renderer;

struct DrawBatch {
  const Texture* texture = nullptr;  // null: untextured
  BlendMode blend = BlendMode::Alpha;
  int firstIndex = 0;
  int indexCount = 0;
  bool clipped = false;
  SDL_Rect clip{0, 0, 0, 0};
};

class DrawList {
 public:
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
  // Renderers in the order they were drawn (tests and tools look at it).
  std::vector<const Renderer*> drawn;
  // Per vertex: behind the camera (its triangles are dropped).
  std::vector<uint8_t> behind;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    drawn.clear();
    behind.clear();
  }
  size_t TriangleCount() const { return indices.size() / 3; }
};

// What a renderer writes its triangles into: world-space vertices go in, screen-space vertices come
// out. Triangles with a corner behind the camera are dropped.
class DrawSink {
 public:
  // `toClip` maps world points to (x, y, depth, w) with -w..w across the target; the target is
  // `width` by `height` pixels with the origin top-left.
  DrawSink(DrawList& list, const Matrix4x4& toClip, int width, int height, Vector3 cameraRight, Vector3 cameraUp,
           Vector3 cameraForward, bool orthographic);

  // Starts a group of triangles: `texture` (null for none) drawn under `material` (null: the default
  // sprite shader), every vertex colour multiplied by the material's tint.
  void Begin(const Texture* texture, const Material* material);
  // Restricts the following groups to a rectangle in target pixels (origin top-left); null lifts it.
  void SetClip(const SDL_Rect* rect);
  // Adds a vertex (world position, colour, texture coordinates with v up); returns its index in the group.
  int Vertex(Vector3 world, Color color, Vector2 uv) { return Vertex(world, Tinted(color), uv); }
  // The same with a colour already tinted by the group's material (Tinted): for quads of one colour.
  int Vertex(Vector3 world, SDL_Color tinted, Vector2 uv);
  SDL_Color Tinted(Color c) const;
  void Triangle(int a, int b, int c);
  // Two triangles over four group vertices in order around the quad.
  void Quad(int a, int b, int c, int d) { Triangle(a, b, c); Triangle(c, d, a); }
  // Four vertices in order around a quad, one colour, and its two triangles at once (sprites, particles).
  void QuadOf(const Vector3 corners[4], SDL_Color tinted, const Vector2 uvs[4]);
  // Reserves room for n more vertices (a hint).
  void Reserve(size_t vertices, size_t indices);

  Vector3 CameraRight() const { return right_; }
  Vector3 CameraUp() const { return up_; }
  Vector3 CameraForward() const { return forward_; }
  bool Orthographic() const { return ortho_; }
  // World to clip space, as given: renderers of large geometry cull their parts with it.
  const Matrix4x4& ToClip() const { return toClip_; }
  // Marks the renderer as drawn (for the draw order record).
  void NoteDrawn(const Renderer* r) { list_.drawn.push_back(r); }

 private:
  DrawList& list_;
  Matrix4x4 toClip_;
  float halfW_, halfH_;
  Vector3 right_, up_, forward_;
  bool ortho_;
  int base_ = 0;
  size_t batchIndex_ = SIZE_MAX;
  Material::Resolved current_;
  bool clipped_ = false;
  SDL_Rect clip_{0, 0, 0, 0};
};

}  // namespace engine
