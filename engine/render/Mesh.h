// Dynamic triangle meshes: vertices, texture coordinates, vertex colours and triangles, in the local
// space of the renderer's object. Several index lists (submeshes) draw with one material each.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> v);
  // Texture coordinates per vertex, v up; missing ones read as (0, 0).
  const std::vector<Vector2>& Uvs() const { return uvs_; }
  void SetUvs(std::vector<Vector2> uv);
  // Colours per vertex; missing ones read as white.
  const std::vector<Color>& Colors() const { return colors_; }
  void SetColors(std::vector<Color> c);
  // Index triples of submesh 0.
  const std::vector<int>& Triangles() const { return Triangles(0); }
  void SetTriangles(std::vector<int> t) { SetTriangles(std::move(t), 0); }
  const std::vector<int>& Triangles(int submesh) const;
  void SetTriangles(std::vector<int> t, int submesh);
  int SubMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int n);
  // Empties everything.
  void Clear();

  // Local bounds, recomputed on demand after vertex changes.
  const Bounds& GetBounds() const;
  void RecalculateBounds() { boundsDirty_ = true; }
  // A hint kept for game code that marks meshes it rewrites every frame; no effect.
  void MarkDynamic() {}
  // Bumped by every change.
  uint32_t Version() const { return version_; }

 private:
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<std::vector<int>> submeshes_{1};
  mutable Bounds bounds_;
  mutable bool boundsDirty_ = true;
  uint32_t version_ = 1;
};

}  // namespace engine
