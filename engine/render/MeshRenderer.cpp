#include "engine/render/MeshRenderer.h"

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

void MeshRenderer::Emit(DrawSink& sink) {
  Mesh* mesh = CurrentMesh();
  if (!mesh) return;
  const auto& verts = mesh->Vertices();
  const auto& uvs = mesh->Uvs();
  const auto& cols = mesh->Colors();
  if (verts.empty()) return;
  const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
  for (int s = 0; s < mesh->SubMeshCount(); ++s) {
    const auto& tris = mesh->Triangles(s);
    if (tris.empty()) continue;
    const Material* mat = MaterialFor(static_cast<size_t>(s));
    auto tex = mat ? mat->MainTexture() : nullptr;
    sink.Begin(tex.get(), mat);
    // Vertices are shared by every submesh; each group writes the ones it needs again.
    sink.Reserve(verts.size(), tris.size());
    for (size_t i = 0; i < verts.size(); ++i)
      sink.Vertex(m.MultiplyPoint3x4(verts[i]), i < cols.size() ? cols[i] : Color::White(), i < uvs.size() ? uvs[i] : Vector2{});
    int n = static_cast<int>(verts.size());
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      int a = tris[i], b = tris[i + 1], c = tris[i + 2];
      if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;  // bad content: skip the triangle
      sink.Triangle(a, b, c);
    }
  }
}

ENGINE_REGISTER_COMPONENT(MeshRenderer)

}  // namespace engine
