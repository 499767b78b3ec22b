// A texture on a quad whose one edge stays while the opposite edge follows a moving point, cutting
// the texture instead of stretching it (a filling bar, a rising liquid). 100 texture pixels per unit.
//   _FixedBorder 0: left edge stays; 1: right; 2: top; 3: bottom; other values do nothing.
// A rebuild (new texture or border mode) rewrites the one mesh and the one material the component
// owns; it never makes new ones, so a bar rebuilt every frame does not grow.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Mesh;
class Texture;
class Transform;
}  // namespace engine

namespace game {

class FillSprite : public engine::Behaviour {
  ENGINE_COMPONENT(FillSprite, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FillSprite>& t);

  int _FixedBorder = 0;
  std::shared_ptr<engine::Texture> _Tex;
  engine::Ref<engine::Transform> _Pos;
  float fraction = 1;
  std::vector<engine::Vector3> m_Vs = std::vector<engine::Vector3>(4);
  std::vector<engine::Vector2> m_UVs = std::vector<engine::Vector2>(4);
  float m_Width = 0;
  float m_Height = 0;

  void Start() override;
  void Update() override;
  // Builds the quad for the current texture and border mode (what Update does when they change).
  void Build();
  const std::shared_ptr<engine::Mesh>& GetMesh() const { return mesh_; }
  const std::shared_ptr<engine::Material>& GetOwnMaterial() const { return material_; }

 private:
  int builtBorder_ = 0;
  std::shared_ptr<engine::Texture> builtTex_;
  engine::Vector3 clamped_;
  std::shared_ptr<engine::Mesh> mesh_;
  std::shared_ptr<engine::Material> material_;
};

}  // namespace game
