/*
 * Builds a Skeleton from its data and turns the slots into one mesh of textured quads for the
 * MeshRenderer base to draw. Awake or a later change of data leads to Initialize, which poses the
 * skeleton and calls RebuildMesh; code that changes the pose afterwards must call RebuildMesh
 * again, as SkeletonAnimation does.
 */
#include "engine/anim/SkeletonRenderer.h"

#include <cmath>

#include "engine/anim/AnimationModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

void SkeletonRenderer::Reflect(TypeBuilder<SkeletonRenderer>& t) {
  t.Property("skeletonDataAsset", &SkeletonRenderer::DataForField, &SkeletonRenderer::SetSkeletonDataAsset)
      .Field("initialSkinName", &SkeletonRenderer::initialSkinName_)
      .Field("color", &SkeletonRenderer::startColor_)
      .Method("Initialize", &SkeletonRenderer::Reinitialize);
}

SkeletonRenderer::SkeletonRenderer() {
  // The module is remembered so that the destructor unregisters from the same one; it has to
  // outlive this component.
  if (Engine* e = Engine::CurrentOrNull())
    if ((animModule_ = e->Animation())) animModule_->Register(this);
}

SkeletonRenderer::~SkeletonRenderer() {
  if (animModule_) animModule_->Unregister(this);
}

void SkeletonRenderer::SetSkeletonDataAsset(std::shared_ptr<SkeletonData> d) {
  data_ = std::move(d);
  // Before waking the data is just stored, and Awake builds from it. Initialize is virtual, so a
  // SkeletonAnimation rebuilds its state here too.
  if (HasAwoken()) Initialize(true);
}

void SkeletonRenderer::Awake() { Initialize(false); }

void SkeletonRenderer::Initialize(bool overwrite) {
  if (skeleton_ && !overwrite) return;
  if (!data_) {
    skeleton_.reset();
    return;
  }
  skeleton_ = std::make_unique<Skeleton>(data_);
  if (!initialSkinName_.empty() && initialSkinName_ != "default") skeleton_->SetSkin(initialSkinName_);
  skeleton_->SetColor(startColor_);
  skeleton_->SetToSetupPose();
  // RebuildMesh reads the bones' world values, so they must be worked out after the pose is set
  // and before meshing.
  skeleton_->UpdateWorldTransform();
  if (!mesh_) {
    mesh_ = std::make_shared<Mesh>();
    mesh_->SetName(data_->Name());
  }
  SetMesh(mesh_);
  RebuildMesh();
}

const std::shared_ptr<Material>& SkeletonRenderer::DefaultMaterial() const {
  if (data_ && data_->DefaultMaterial()) return data_->DefaultMaterial();
  return MeshRenderer::DefaultMaterial();
}

Vector3 SkeletonRenderer::BoneWorldPosition(const std::string& bone) {
  Bone* b = skeleton_ ? skeleton_->FindBone(bone) : nullptr;
  if (!b) {
    Log::Errorf("'{}': no bone '{}' in the skeleton", Name(), bone);
    return GetTransform()->Position();
  }
  // Bone positions are relative to this object, so its transform takes them into the scene.
  return GetTransform()->TransformPoint({b->worldX, b->worldY, 0});
}

void SkeletonRenderer::SetColor(Color c) {
  // Kept as well as applied, so a rebuilt skeleton starts with the latest colour.
  startColor_ = c;
  if (skeleton_) skeleton_->SetColor(c);
}

Color SkeletonRenderer::GetColor() const { return skeleton_ ? skeleton_->GetColor() : startColor_; }

void SkeletonRenderer::RebuildMesh() {
  if (!skeleton_ || !mesh_) return;
  std::vector<Vector3> verts;
  std::vector<Vector2> uvs;
  std::vector<Color> cols;
  std::vector<int> tris;
  Color tint = skeleton_->GetColor();
  // Quads are appended in slot order, which puts later slots over earlier ones.
  for (const engine::Slot& s : skeleton_->Slots()) {
    const AttachmentData* a = s.attachment;
    if (!a) continue;
    const Bone& b = skeleton_->Bones()[static_cast<size_t>(s.data->bone)];
    Color c = tint * s.color * a->color;
    // A fully transparent slot adds no geometry.
    if (c.a <= 0) continue;
    float r = a->rotation * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    float hw = a->width * 0.5f * a->scaleX, hh = a->height * 0.5f * a->scaleY;
    const Vector2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    const Vector2 uv[4] = {{a->uv.x, a->uv.y}, {a->uv.x + a->uv.width, a->uv.y}, {a->uv.x + a->uv.width, a->uv.y + a->uv.height},
                           {a->uv.x, a->uv.y + a->uv.height}};
    int base = static_cast<int>(verts.size());
    for (int k = 0; k < 4; ++k) {
      // Scale is already in the corners; rotation and offset follow, then the bone. An unrotated
      // 0.3 x 1 attachment at y = 0.5 spans -0.15..0.15 and 0..1 in bone space.
      Vector2 p{corners[k].x * cs - corners[k].y * sn + a->x, corners[k].x * sn + corners[k].y * cs + a->y};
      Vector2 w = b.LocalToWorld(p);
      verts.push_back({w.x, w.y, 0});
      uvs.push_back(uv[k]);
      cols.push_back(c);
    }
    // Two triangles share the diagonal; the second quad has base 4 and uses 4, 5, 6 and 6, 7, 4.
    tris.insert(tris.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
  mesh_->SetVertices(std::move(verts));
  mesh_->SetUvs(std::move(uvs));
  mesh_->SetColors(std::move(cols));
  mesh_->SetTriangles(std::move(tris));
}

ENGINE_REGISTER_COMPONENT(SkeletonRenderer)

}  // namespace engine
