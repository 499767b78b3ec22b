#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  boundsDirty_ = true;
  ++version_;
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
  if (submesh >= SubMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  submeshes_[static_cast<size_t>(submesh)] = std::move(t);
  ++version_;
}

void Mesh::SetSubMeshCount(int n) {
  submeshes_.resize(static_cast<size_t>(std::clamp(n, 1, 64)));
  ++version_;
}

void Mesh::Clear() {
  vertices_.clear();
  uvs_.clear();
  colors_.clear();
  submeshes_.assign(1, {});
  boundsDirty_ = true;
  ++version_;
}

const Bounds& Mesh::GetBounds() const {
  if (boundsDirty_) {
    bounds_ = Bounds{};
    for (auto& v : vertices_) bounds_.Encapsulate(v);
    boundsDirty_ = false;
  }
  return bounds_;
}

}  // namespace engine
