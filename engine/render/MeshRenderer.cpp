#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh* MeshRenderer::CurrentMesh() const {
  if (mesh_) return mesh_.get();
  if (!filter_ && GetGameObject()) filter_ = GetGameObject()->GetComponent<MeshFilter>();
  MeshFilter* f = filter_.Get();
  return f ? f->SharedMesh().get() : nullptr;
}

bool MeshRenderer::GetWorldBounds(Bounds& out) const {
  Mesh* mesh = CurrentMesh();
  if (!mesh || mesh->Vertices().empty()) return false;
  out = mesh->GetBounds().Transformed(GetTransform()->LocalToWorldMatrix());
  return out.valid;
}

namespace {

// Submeshes with fewer triangles are drawn whole: culling their parts costs more than it saves.
constexpr size_t kCullPartsFrom = 4 * Mesh::kChunkTriangles * 3;

// Whether a local box may show: false only when all its corners lie beyond one side of the view
// (x or y; depth was tested for the whole mesh). A side's plane is linear in the corner, so its value
// at the centre, less the box's reach towards it, tells for all eight corners at once.
bool MayShow(const Bounds& b, const Matrix4x4& localToClip) {
  if (!b.valid) return false;
  const float* m = localToClip.m;  // column-major: row r is (m[r], m[4 + r], m[8 + r], m[12 + r])
  const Vector3 c = b.Center(), e = b.Extents();
  auto at = [&](int r) { return m[r] * c.x + m[4 + r] * c.y + m[8 + r] * c.z + m[12 + r]; };
  auto reach = [&](int r, float sign) {
    return std::fabs(sign * m[r] - m[3]) * e.x + std::fabs(sign * m[4 + r] - m[7]) * e.y + std::fabs(sign * m[8 + r] - m[11]) * e.z;
  };
  const float x = at(0), y = at(1), w = at(3);
  return !(x - w - reach(0, 1) > 0 || -x - w - reach(0, -1) > 0 || y - w - reach(1, 1) > 0 || -y - w - reach(1, -1) > 0);
}

}  // namespace

void MeshRenderer::EmitRange(DrawSink& sink, const Mesh& mesh, const Matrix4x4& m, const std::vector<int>& tris, size_t firstIndex,
                             size_t endIndex, int firstVertex, int endVertex) {
  const auto& verts = mesh.Vertices();
  const auto& uvs = mesh.Uvs();
  const auto& cols = mesh.Colors();
  const int n = static_cast<int>(verts.size());
  firstVertex = std::max(firstVertex, 0);
  endVertex = std::min(endVertex, n);
  if (firstVertex >= endVertex) return;
  sink.Reserve(static_cast<size_t>(endVertex - firstVertex), endIndex - firstIndex);
  for (int i = firstVertex; i < endVertex; ++i) {
    const size_t k = static_cast<size_t>(i);
    sink.Vertex(m.MultiplyPoint3x4(verts[k]), k < cols.size() ? cols[k] : Color::White(), k < uvs.size() ? uvs[k] : Vector2{});
  }
  for (size_t i = firstIndex; i + 2 < endIndex; i += 3) {
    int a = tris[i], b = tris[i + 1], c = tris[i + 2];
    // Bad content (an index out of the vertex list) skips the triangle.
    if (a < firstVertex || b < firstVertex || c < firstVertex || a >= endVertex || b >= endVertex || c >= endVertex) continue;
    sink.Triangle(a - firstVertex, b - firstVertex, c - firstVertex);
  }
}

void MeshRenderer::Emit(DrawSink& sink) {
  Mesh* mesh = CurrentMesh();
  if (!mesh) return;
  const int n = static_cast<int>(mesh->Vertices().size());
  if (n == 0) return;
  const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
  Matrix4x4 localToClip;
  bool haveClip = false;
  for (int s = 0; s < mesh->SubMeshCount(); ++s) {
    const auto& tris = mesh->Triangles(s);
    if (tris.empty()) continue;
    const Material* mat = MaterialFor(static_cast<size_t>(s));
    auto tex = mat ? mat->MainTexture() : nullptr;
    if (tris.size() < kCullPartsFrom) {
      // Vertices are shared by every submesh; each group writes the ones it needs again.
      sink.Begin(tex.get(), mat);
      EmitRange(sink, *mesh, m, tris, 0, tris.size(), 0, n);
      continue;
    }
    // A large submesh (a long water, a level's ground) is drawn by the runs of triangles in view,
    // each run writing only the vertices it spans.
    if (!haveClip) {
      localToClip = sink.ToClip() * m;
      haveClip = true;
    }
    const auto& chunks = mesh->Chunks(s);
    const auto& groups = mesh->ChunkGroups(s);
    size_t runFirst = 0, runEnd = 0;
    int runV0 = 0, runV1 = 0;
    auto flush = [&] {
      if (runFirst >= runEnd) return;
      sink.Begin(tex.get(), mat);
      EmitRange(sink, *mesh, m, tris, runFirst, runEnd, runV0, runV1);
      runFirst = runEnd = 0;
    };
    auto visible = [&](const Mesh::TriangleChunk& c) { return MayShow(mesh->RangeBounds(c.firstVertex, c.endVertex), localToClip); };
    for (size_t g = 0; g < groups.size(); ++g) {
      if (!visible(groups[g])) {
        flush();
        continue;
      }
      const size_t end = std::min(chunks.size(), (g + 1) * Mesh::kChunksPerGroup);
      for (size_t k = g * Mesh::kChunksPerGroup; k < end; ++k) {
        const auto& c = chunks[k];
        if (!visible(c)) {
          flush();
          continue;
        }
        const bool extends = runFirst < runEnd && static_cast<size_t>(c.firstIndex) == runEnd && c.firstVertex <= runV1 &&
                             c.endVertex >= runV0;
        if (!extends) {
          flush();
          runFirst = static_cast<size_t>(c.firstIndex);
          runV0 = c.firstVertex;
          runV1 = c.endVertex;
        }
        runEnd = static_cast<size_t>(c.endIndex);
        runV0 = std::min(runV0, c.firstVertex);
        runV1 = std::max(runV1, c.endVertex);
      }
    }
    flush();
  }
}

ENGINE_REGISTER_COMPONENT(MeshRenderer)

}  // namespace engine
