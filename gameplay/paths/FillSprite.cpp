/*
 * Shows a texture on a four-vertex quad and moves one edge of it to follow another object,
 * shifting that edge's texture coordinates by the same share so the picture is cut and not
 * squeezed. Update drives everything: it calls Build when the border mode, texture or mesh no
 * longer match the last build, clamps the followed position to the full quad, then rewrites two
 * vertices and their UVs. Build and Update share m_Vs and m_UVs, and their vertex order ties the
 * two together.
 */
#include "gameplay/paths/FillSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FillSprite)

void FillSprite::Reflect(engine::TypeBuilder<FillSprite>& t) {
  t.Field("_FixedBorder", &FillSprite::_FixedBorder)
      .Field("_Tex", &FillSprite::_Tex)
      .Field("_Pos", &FillSprite::_Pos)
      .Field("m_Vs", &FillSprite::m_Vs)
      .Field("m_UVs", &FillSprite::m_UVs)
      .Field("m_Width", &FillSprite::m_Width)
      .Field("m_Height", &FillSprite::m_Height);
}

void FillSprite::Start() {
  if (engine::MeshFilter* f = GetComponent<engine::MeshFilter>()) mesh_ = f->GetMesh();
  // With these values a first build in mode 0 depends on the mesh alone: Update builds if it is
  // absent or does not have four vertices.
  builtBorder_ = 0;
  builtTex_ = _Tex;
  m_Vs.resize(4);
  m_UVs.resize(4);
}

void FillSprite::Build() {
  if (!_Tex) return;
  m_Width = _Tex->Width() * 0.01f;
  m_Height = _Tex->Height() * 0.01f;
  const float w = m_Width / 2, h = m_Height / 2;
  // Order: 0 top left, 1 bottom left, 2 top right, 3 bottom right. Update picks edges by these
  // indices and the triangles use them too, so all three must change together. A 200 by 100 pixel
  // texture gives corners at 1 and 0.5 from the centre.
  m_Vs = {{-w, h, 0}, {-w, -h, 0}, {w, h, 0}, {w, -h, 0}};
  m_UVs = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
  // One mesh and one material for the component's life: a rebuild rewrites them in place.
  if (!mesh_) mesh_ = std::make_shared<engine::Mesh>();
  mesh_->Clear();
  mesh_->SetVertices(m_Vs);
  mesh_->SetUvs(m_UVs);
  mesh_->SetTriangles({0, 2, 1, 2, 3, 1});
  if (engine::MeshFilter* f = GetComponent<engine::MeshFilter>()) f->SetMesh(mesh_);
  else if (engine::MeshRenderer* r = GetComponent<engine::MeshRenderer>()) r->SetMesh(mesh_);
  if (!material_) material_ = std::make_shared<engine::Material>(engine::Shader::Default());
  material_->SetMainTexture(_Tex);
  if (engine::MeshRenderer* r = GetComponent<engine::MeshRenderer>())
    if (r->SharedMaterial() != material_) r->SetSharedMaterial(material_);
  builtBorder_ = _FixedBorder;
  builtTex_ = _Tex;
}

void FillSprite::Update() {
  engine::Transform* pos = _Pos.Get();
  if (!pos) return;
  // Build also puts back the full quad, which a mode change needs: the edge the old mode moved may
  // be the fixed edge of the new one.
  if (_FixedBorder != builtBorder_ || _Tex != builtTex_ || !mesh_ || mesh_->Vertices().size() != 4) Build();
  // Both sizes are divisors below; without a texture Build returns early and can leave them at 0.
  if (m_Width <= 0 || m_Height <= 0) return;
  const engine::Vector3 own = GetTransform()->Position();
  engine::Vector3 p = pos->Position();
  p.x = engine::Mathf::Clamp(p.x, own.x - m_Width / 2, own.x + m_Width / 2);
  p.y = engine::Mathf::Clamp(p.y, own.y - m_Height / 2, own.y + m_Height / 2);
  clamped_ = p;
  const engine::Vector3 local = p - own;
  switch (_FixedBorder) {
    case 0:
      // Vertex 0 is on the edge this mode leaves alone, so it still holds minus half the width.
      // With width 2, own x 5 and point x 5.5, fraction is (5.5 + 1 - 5) / 2 = 0.75 and the right
      // edge goes to local x 0.5.
      fraction = (p.x - m_Vs[0].x - own.x) / m_Width;
      m_UVs[2].x = m_UVs[3].x = fraction;
      m_Vs[2].x = m_Vs[3].x = local.x;
      break;
    case 1:
      fraction = (m_Vs[2].x - p.x + own.x) / m_Width;
      // The fraction is the visible part measured from the right edge, so the left UV is its
      // complement: 0.25 visible starts the texture at 0.75.
      m_UVs[0].x = m_UVs[1].x = 1 - fraction;
      m_Vs[0].x = m_Vs[1].x = local.x;
      break;
    case 2:
      fraction = (m_Vs[0].y - p.y + own.y) / m_Height;
      m_UVs[1].y = m_UVs[3].y = 1 - fraction;
      m_Vs[1].y = m_Vs[3].y = local.y;
      break;
    case 3:
      fraction = (p.y - m_Vs[1].y - own.y) / m_Height;
      m_UVs[0].y = m_UVs[2].y = fraction;
      m_Vs[0].y = m_Vs[2].y = local.y;
      break;
    default:
      return;
  }
  if (mesh_) {
    mesh_->SetVertices(m_Vs);
    mesh_->SetUvs(m_UVs);
  }
}

}  // namespace game
