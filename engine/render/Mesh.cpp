/*
 * Stores mesh data and keeps two lazily built caches over it: a tree of bounds over blocks of
 * vertices, and runs of triangles with the vertex range each one uses. Setters change the data,
 * mark what they made stale and bump the version. The const getters bring a cache up to date
 * before reading it, so they write mutable state. Moving vertices leaves the runs valid, because
 * those hold indices and no positions.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  MarkDirty(0, vertices_.size());
  ++version_;
}

// Never grows the mesh, and input that lands on no vertex leaves even the version alone. With 100
// vertices, first = 90 and 20 values, ten are written and only block 1 is marked.
void Mesh::SetVertices(size_t first, std::span<const Vector3> values) {
  if (first >= vertices_.size() || values.empty()) return;
  const size_t count = std::min(values.size(), vertices_.size() - first);
  std::copy_n(values.begin(), count, vertices_.begin() + static_cast<std::ptrdiff_t>(first));
  MarkDirty(first, first + count);
  ++version_;
}

// Queues the blocks that overlap [first, end) for RefreshBlocks(). Call it after vertices_ has its
// new size, since the block count is taken from there.
void Mesh::MarkDirty(size_t first, size_t end) {
  const size_t blocks = (vertices_.size() + kBoundsBlock - 1) / kBoundsBlock;
  if (blockDirty_.size() != blocks) {
    // The vertex count changed: every block is new.
    treeLeaves_ = 1;
    while (treeLeaves_ < blocks) treeLeaves_ *= 2;
    // Node 1 is the root and slot 0 is unused: 130 vertices give 3 blocks, 4 leaves and 8 slots.
    tree_.assign(2 * treeLeaves_, Bounds{});
    blockDirty_.assign(blocks, 0);
    dirtyBlocks_.clear();
    first = 0;
    end = vertices_.size();
  }
  const size_t b1 = (end + kBoundsBlock - 1) / kBoundsBlock;
  for (size_t b = first / kBoundsBlock; b < b1; ++b) {
    // The flag keeps a block rewritten several times between reads from being queued twice.
    if (blockDirty_[b]) continue;
    blockDirty_[b] = 1;
    dirtyBlocks_.push_back(static_cast<uint32_t>(b));
  }
  if (!dirtyBlocks_.empty()) boundsDirty_ = true;
}

void Mesh::RefreshBlocks() const {
  for (uint32_t b : dirtyBlocks_) {
    Bounds box;
    const size_t end = std::min(vertices_.size(), (static_cast<size_t>(b) + 1) * kBoundsBlock);
    for (size_t i = static_cast<size_t>(b) * kBoundsBlock; i < end; ++i) box.Encapsulate(vertices_[i]);
    size_t node = treeLeaves_ + b;
    tree_[node] = box;
    // Rejoins each parent up to the root. With a single leaf, that leaf is the root and the loop
    // does not run.
    for (node /= 2; node >= 1; node /= 2) {
      Bounds joined = tree_[2 * node];
      joined.Encapsulate(tree_[2 * node + 1]);
      tree_[node] = joined;
    }
    blockDirty_[b] = 0;
  }
  dirtyBlocks_.clear();
}

void Mesh::SetUvs(std::vector<Vector2> uv) { uvs_ = std::move(uv); ++version_; }
void Mesh::SetColors(std::vector<Color> c) { colors_ = std::move(c); ++version_; }

const std::vector<int>& Mesh::Triangles(int submesh) const {
  static const std::vector<int> none;
  if (submesh < 0 || submesh >= SubMeshCount()) return none;
  return submeshes_[static_cast<size_t>(submesh)];
}

void Mesh::SetTriangles(std::vector<int> t, int submesh) {
  if (submesh < 0 || submesh > 63) {
    Log::Errorf("Mesh '{}': submesh index {} out of range", name_, submesh);
    return;
  }
  if (t.size() % 3 != 0) {
    Log::Warningf("Mesh '{}': {} triangle indices is not a multiple of 3; the extra ones are dropped", name_, t.size());
    t.resize(t.size() / 3 * 3);
  }
  // Grow first, so the slot and its cache entries exist before they are indexed.
  if (submesh >= SubMeshCount()) SetSubMeshCount(submesh + 1);
  submeshes_[static_cast<size_t>(submesh)] = std::move(t);
  chunksValid_[static_cast<size_t>(submesh)] = 0;
  ++version_;
}

// The four lists share one index, so they are resized together; surviving submeshes keep their
// runs and new ones start as not built.
void Mesh::SetSubMeshCount(int n) {
  const size_t count = static_cast<size_t>(std::clamp(n, 1, 64));
  submeshes_.resize(count);
  chunks_.resize(count);
  groups_.resize(count);
  chunksValid_.resize(count, 0);
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  uvs_.clear();
  colors_.clear();
  submeshes_.assign(1, {});
  chunks_.assign(1, {});
  groups_.assign(1, {});
  chunksValid_.assign(1, 0);
  MarkDirty(0, 0);
  bounds_ = Bounds{};
  boundsDirty_ = false;
  ++version_;
}

const Bounds& Mesh::GetBounds() const {
  if (boundsDirty_) {
    RefreshBlocks();
    bounds_ = tree_.size() > 1 ? tree_[1] : Bounds{};
    boundsDirty_ = false;
  }
  return bounds_;
}

Bounds Mesh::RangeBounds(int first, int end) const {
  first = std::max(first, 0);
  end = std::min(end, static_cast<int>(vertices_.size()));
  Bounds box;
  if (first >= end) return box;
  // Queued blocks must reach the tree before its nodes are read.
  if (boundsDirty_) GetBounds();
  // Up the tree from both ends of the block range, taking the nodes wholly inside it.
  size_t lo = treeLeaves_ + static_cast<size_t>(first) / kBoundsBlock;
  size_t hi = treeLeaves_ + (static_cast<size_t>(end) + kBoundsBlock - 1) / kBoundsBlock;
  // An odd lo is a right child whose parent reaches outside the range, so it is taken alone; hi
  // mirrors this. With 4 leaves and vertices 70 to 200, lo = 5 and hi = 8, and nodes 5 and 3 cover
  // blocks 1 to 3.
  for (; lo < hi; lo /= 2, hi /= 2) {
    if (lo & 1) box.Encapsulate(tree_[lo++]);
    if (hi & 1) box.Encapsulate(tree_[--hi]);
  }
  return box;
}

// Cuts the list every 96 indices: 198 of them give [0, 96), [96, 192) and [192, 198).
void Mesh::BuildChunks(size_t s) const {
  const std::vector<int>& tris = submeshes_[s];
  std::vector<TriangleChunk>& chunks = chunks_[s];
  chunks.clear();
  const size_t step = 3 * static_cast<size_t>(kChunkTriangles);
  for (size_t i = 0; i < tris.size(); i += step) {
    const size_t end = std::min(tris.size(), i + step);
    const auto [lo, hi] = std::minmax_element(tris.begin() + static_cast<std::ptrdiff_t>(i), tris.begin() + static_cast<std::ptrdiff_t>(end));
    chunks.push_back({static_cast<int>(i), static_cast<int>(end), *lo, *hi + 1});
  }
  std::vector<TriangleChunk>& groups = groups_[s];
  groups.clear();
  // Group g covers the runs from 16 * g on, so a caller can get from a group to its runs by index
  // alone.
  for (size_t c = 0; c < chunks.size(); c += kChunksPerGroup) {
    TriangleChunk g = chunks[c];
    for (size_t k = c + 1; k < std::min(chunks.size(), c + kChunksPerGroup); ++k) {
      g.endIndex = chunks[k].endIndex;
      g.firstVertex = std::min(g.firstVertex, chunks[k].firstVertex);
      g.endVertex = std::max(g.endVertex, chunks[k].endVertex);
    }
    groups.push_back(g);
  }
  chunksValid_[s] = 1;
}

const std::vector<Mesh::TriangleChunk>& Mesh::Chunks(int submesh) const {
  static const std::vector<TriangleChunk> none;
  if (submesh < 0 || submesh >= SubMeshCount()) return none;
  const size_t s = static_cast<size_t>(submesh);
  if (!chunksValid_[s]) BuildChunks(s);
  return chunks_[s];
}

const std::vector<Mesh::TriangleChunk>& Mesh::ChunkGroups(int submesh) const {
  static const std::vector<TriangleChunk> none;
  if (submesh < 0 || submesh >= SubMeshCount()) return none;
  const size_t s = static_cast<size_t>(submesh);
  if (!chunksValid_[s]) BuildChunks(s);
  return groups_[s];
}

}  // namespace engine
