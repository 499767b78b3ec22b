#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  MarkDirty(0, vertices_.size());
  ++version_;
}

void Mesh::SetVertices(size_t first, std::span<const Vector3> values) {
  if (first >= vertices_.size() || values.empty()) return;
  const size_t count = std::min(values.size(), vertices_.size() - first);
  std::copy_n(values.begin(), count, vertices_.begin() + static_cast<std::ptrdiff_t>(first));
  MarkDirty(first, first + count);
  ++version_;
}

void Mesh::MarkDirty(size_t first, size_t end) {
  const size_t blocks = (vertices_.size() + kBoundsBlock - 1) / kBoundsBlock;
  if (blockBounds_.size() != blocks) {
    // The vertex count changed: every block is new.
    blockBounds_.assign(blocks, Bounds{});
    first = 0;
    end = vertices_.size();
    dirtyFirst_ = dirtyEnd_ = 0;
  }
  const size_t b0 = first / kBoundsBlock, b1 = (end + kBoundsBlock - 1) / kBoundsBlock;
  if (b0 >= b1) return;
  if (dirtyFirst_ >= dirtyEnd_) {
    dirtyFirst_ = b0;
    dirtyEnd_ = b1;
  } else {
    dirtyFirst_ = std::min(dirtyFirst_, b0);
    dirtyEnd_ = std::max(dirtyEnd_, b1);
  }
  boundsDirty_ = true;
}

void Mesh::RefreshBlocks() const {
  for (size_t b = dirtyFirst_; b < dirtyEnd_ && b < blockBounds_.size(); ++b) {
    Bounds box;
    const size_t end = std::min(vertices_.size(), (b + 1) * kBoundsBlock);
    for (size_t i = b * kBoundsBlock; i < end; ++i) box.Encapsulate(vertices_[i]);
    blockBounds_[b] = box;
  }
  dirtyFirst_ = dirtyEnd_ = 0;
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
  if (submesh >= SubMeshCount()) SetSubMeshCount(submesh + 1);
  submeshes_[static_cast<size_t>(submesh)] = std::move(t);
  chunksValid_[static_cast<size_t>(submesh)] = 0;
  ++version_;
}

void Mesh::SetSubMeshCount(int n) {
  const size_t count = static_cast<size_t>(std::clamp(n, 1, 64));
  submeshes_.resize(count);
  chunks_.resize(count);
  chunksValid_.resize(count, 0);
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  uvs_.clear();
  colors_.clear();
  submeshes_.assign(1, {});
  chunks_.assign(1, {});
  chunksValid_.assign(1, 0);
  MarkDirty(0, 0);
  bounds_ = Bounds{};
  boundsDirty_ = false;
  ++version_;
}

const Bounds& Mesh::GetBounds() const {
  if (boundsDirty_) {
    RefreshBlocks();
    bounds_ = Bounds{};
    for (const Bounds& b : blockBounds_) bounds_.Encapsulate(b);
    boundsDirty_ = false;
  }
  return bounds_;
}

Bounds Mesh::RangeBounds(int first, int end) const {
  first = std::max(first, 0);
  end = std::min(end, static_cast<int>(vertices_.size()));
  Bounds box;
  if (first >= end) return box;
  if (boundsDirty_) GetBounds();
  const size_t b1 = (static_cast<size_t>(end) + kBoundsBlock - 1) / kBoundsBlock;
  for (size_t b = static_cast<size_t>(first) / kBoundsBlock; b < b1; ++b) box.Encapsulate(blockBounds_[b]);
  return box;
}

const std::vector<Mesh::TriangleChunk>& Mesh::Chunks(int submesh) const {
  static const std::vector<TriangleChunk> none;
  if (submesh < 0 || submesh >= SubMeshCount()) return none;
  const size_t s = static_cast<size_t>(submesh);
  if (!chunksValid_[s]) {
    const std::vector<int>& tris = submeshes_[s];
    std::vector<TriangleChunk>& out = chunks_[s];
    out.clear();
    const size_t step = 3 * static_cast<size_t>(kChunkTriangles);
    for (size_t i = 0; i < tris.size(); i += step) {
      const size_t end = std::min(tris.size(), i + step);
      const auto [lo, hi] = std::minmax_element(tris.begin() + static_cast<std::ptrdiff_t>(i), tris.begin() + static_cast<std::ptrdiff_t>(end));
      out.push_back({static_cast<int>(i), static_cast<int>(end), *lo, *hi + 1});
    }
    chunksValid_[s] = 1;
  }
  return chunks_[s];
}

}  // namespace engine
