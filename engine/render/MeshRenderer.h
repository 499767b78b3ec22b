// Draws a mesh: the one of its object's MeshFilter, or one set on the renderer itself. Submesh i
// draws with material i (the last material when there are fewer), textured by its "_MainTex".
// A large submesh is drawn by its runs of triangles in the camera's view only, so a level-long mesh
// costs what is on screen.
#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Renderer {
  ENGINE_COMPONENT(MeshRenderer, Renderer)
 public:
  static void Reflect(TypeBuilder<MeshRenderer>&) {}

  // A mesh drawn instead of the MeshFilter's (skeletons and generated geometry use this).
  void SetMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
  // The mesh drawn now (own, else the MeshFilter's), or null.
  Mesh* CurrentMesh() const;

  bool GetWorldBounds(Bounds& out) const override;
  void Emit(DrawSink& sink) override;

 private:
  // Writes vertices [firstVertex, endVertex) and the triangles of indices [firstIndex, endIndex)
  // that lie wholly among them.
  static void EmitRange(DrawSink& sink, const Mesh& mesh, const Matrix4x4& m, const std::vector<int>& tris, size_t firstIndex,
                        size_t endIndex, int firstVertex, int endVertex);

  std::shared_ptr<Mesh> mesh_;
  mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
