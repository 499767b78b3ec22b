/*
 * Builds the mesh lazily: SharedMesh() can stay null until GetMesh() is called.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::GetMesh() {
  if (!mesh_) mesh_ = std::make_shared<Mesh>();
  return mesh_;
}

ENGINE_REGISTER_COMPONENT(MeshFilter)

}  // namespace engine
