// Holds the mesh its object's MeshRenderer draws.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  ENGINE_COMPONENT(MeshFilter, Component)
 public:
  static void Reflect(TypeBuilder<MeshFilter>&) {}
  // The mesh, made empty on first call when none is set.
  const std::shared_ptr<Mesh>& GetMesh();
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
