// Dynamic triangle meshes: vertices, texture coordinates, vertex colours and triangles, in the local
// space of the renderer's object. Several index lists (submeshes) draw with one material each.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh {
 public:
  // Submeshes are laid out in runs of this many triangles for drawing part of a large mesh.
  static constexpr int kChunkTriangles = 32;
  // A run of triangles of one submesh: indices [firstIndex, endIndex) of its list, and the range of
  // vertices [firstVertex, endVertex) they use (not checked against the vertex count).
  struct TriangleChunk {
    int firstIndex = 0, endIndex = 0;
    int firstVertex = 0, endVertex = 0;
  };

  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> v);
  // Rewrites vertices from `first` on (the part past the end is ignored); only the bounds of the
  // stretch they are in are worked out again, so a long mesh that moves in one place stays cheap.
  void SetVertices(size_t first, std::span<const Vector3> values);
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

  // Local bounds, recomputed on demand after vertex changes (only where vertices changed).
  const Bounds& GetBounds() const;
  void RecalculateBounds() { MarkDirty(0, vertices_.size()); }
  // Local bounds of at least the vertices [first, end) (a little more where blocks of vertices
  // straddle the ends); invalid for an empty range.
  Bounds RangeBounds(int first, int end) const;
  // The submesh's triangles in runs of kChunkTriangles, worked out again after its triangles change.
  const std::vector<TriangleChunk>& Chunks(int submesh) const;
  // The same runs taken kChunksPerGroup at a time (a group's vertex range spans its runs'), so a
  // renderer can pass over a stretch out of view at once.
  static constexpr int kChunksPerGroup = 16;
  const std::vector<TriangleChunk>& ChunkGroups(int submesh) const;
  // A hint kept for game code that marks meshes it rewrites every frame; no effect.
  void MarkDynamic() {}
  // Bumped by every change.
  uint32_t Version() const { return version_; }

 private:
  std::string name_;
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  // Vertices are bounded in blocks, so a partial rewrite refreshes only the blocks it touched.
  static constexpr size_t kBoundsBlock = 64;
  void MarkDirty(size_t first, size_t end);
  void RefreshBlocks() const;

  void BuildChunks(size_t submesh) const;

  std::vector<std::vector<int>> submeshes_{1};
  mutable std::vector<std::vector<TriangleChunk>> chunks_{1};
  mutable std::vector<std::vector<TriangleChunk>> groups_{1};
  mutable std::vector<char> chunksValid_ = std::vector<char>(1, 0);
  mutable Bounds bounds_;
  // A tree of bounds over the blocks: leaf b at treeLeaves_ + b, each node the union of its two
  // children, so a rewrite and a range's bounds cost the log of the block count.
  mutable std::vector<Bounds> tree_;
  size_t treeLeaves_ = 0;
  // Blocks whose bounds need working out again, and a flag per block for being in that list.
  mutable std::vector<uint32_t> dirtyBlocks_;
  mutable std::vector<char> blockDirty_;
  mutable bool boundsDirty_ = true;
  uint32_t version_ = 1;
};

}  // namespace engine
