/*
 * Builds the drop camera, its blurred target and the quad that shows it, then keeps the quad's
 * size in step with the view. Start does the one-time wiring: it takes the drop layer away from
 * the main camera, gives it to a child camera, and settles on one material with the spawner.
 * FitQuad runs at the end of Start and again every LateUpdate, and does nothing until all three
 * objects exist.
 */
#include "gameplay/watergun/MetaballWaterView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "gameplay/watergun/Water2D_Spawner.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MetaballWaterView)

namespace {
constexpr float kPlaneDepth = 14;  // the play plane, where the drops fly
}

void MetaballWaterView::Reflect(engine::TypeBuilder<MetaballWaterView>& t) {
  t.Field("spawner", &MetaballWaterView::spawner)
      .Field("dropLayer", &MetaballWaterView::dropLayer)
      .Field("downscale", &MetaballWaterView::downscale)
      .Field("blurIterations", &MetaballWaterView::blurIterations)
      .Field("cutoff", &MetaballWaterView::cutoff)
      .Field("strokeCutoff", &MetaballWaterView::strokeCutoff)
      .Field("sortingOrder", &MetaballWaterView::sortingOrder);
}

void MetaballWaterView::Start() {
  engine::Camera* cam = GetComponent<engine::Camera>();
  if (!cam) {
    engine::Log::Errorf("MetaballWaterView \"{}\": needs a Camera on its object; the drops stay unseen", Name());
    return;
  }
  // The layer becomes one bit of a 32-bit mask, so only 0 to 31 can be shifted. main_ is set after
  // this check, which leaves FitQuad idle when Start gives up here.
  if (dropLayer < 0 || dropLayer > 31) {
    engine::Log::Errorf("MetaballWaterView \"{}\": dropLayer {} is not a layer", Name(), dropLayer);
    return;
  }
  main_ = cam;
  cam->SetCullingMask(cam->CullingMask() & ~(1 << dropLayer));

  // A downscale of 0 or less counts as 1. A 1920x1080 view at 4 gives a 480x270 target, and
  // neither side goes below 16.
  const int scale = std::max(1, downscale);
  const int w = std::max(16, cam->PixelWidth() / scale);
  const int h = std::max(16, cam->PixelHeight() / scale);
  target_ = std::make_shared<engine::RenderTexture>(w, h);

  engine::GameObject* camObject = engine::GameObject::Create("Drop Camera", GetTransform());
  engine::Camera* drops = camObject->AddComponent<engine::Camera>();
  drops->SetOrthographic(cam->Orthographic());
  drops->SetOrthographicSize(cam->OrthographicSize());
  drops->SetCullingMask(1 << dropLayer);
  drops->SetBackgroundColor(engine::Color::Clear());
  drops->SetDepth(cam->Depth() - 1);
  drops->SetTargetTexture(target_);
  camObject->AddComponent<engine::BlurEffect>()->iterations = blurIterations;
  dropCamera_ = drops;

  // Quad and spawner have to share one material, or the spawner's later SetColors calls would not
  // reach the quad. The spawner's own is preferred; if it has none, the new one is handed to it.
  // The colours are also set here because its SetColors skips them while it has no material.
  Water2D_Spawner* sp = spawner.Get();
  if (sp && sp->WaterMaterial) material_ = sp->WaterMaterial;
  else material_ = std::make_shared<engine::Material>(engine::Shader::Find("Custom/Metaball"));
  if (sp && !sp->WaterMaterial) sp->WaterMaterial = material_;
  if (sp) {
    material_->SetColor("_Color", sp->FillColor);
    material_->SetColor("_StrokeColor", sp->StrokeColor);
  }
  material_->SetFloat("_Cutoff", cutoff);
  material_->SetFloat("_StrokeCutoff", strokeCutoff);
  material_->SetMainTexture(target_->GetTexture());

  engine::GameObject* q = engine::GameObject::Create("Water Body", GetTransform());
  // A child of the camera, so the quad follows its moves without a new mesh.
  q->GetTransform()->SetLocalPosition({0, 0, kPlaneDepth});
  q->AddComponent<engine::MeshFilter>();
  auto* r = q->AddComponent<engine::MeshRenderer>();
  r->SetSharedMaterial(material_);
  r->SetSortingOrder(sortingOrder);
  quad_ = q;
  FitQuad();
}

void MetaballWaterView::FitQuad() {
  engine::Camera* cam = main_.Get();
  engine::Camera* drops = dropCamera_.Get();
  engine::GameObject* q = quad_.Get();
  if (!cam || !drops || !q) return;
  const float fov = cam->FieldOfView(), aspect = cam->Aspect();
  // The fitted values start at -1, so the first call gets past this; later calls build a mesh only
  // after the field of view or aspect has changed.
  if (fov == fittedFov_ && aspect == fittedAspect_) return;
  drops->SetFieldOfView(fov);
  drops->SetAspect(aspect);
  // The quad covers exactly what both cameras see at the play plane, so target texel and screen
  // pixel line up.
  const float halfH = cam->Orthographic() ? cam->OrthographicSize() : kPlaneDepth * std::tan(fov * 0.5f * engine::Mathf::Deg2Rad);
  // With a 60 degree perspective view at 16:9, halfH is 14 * tan(30) = 8.08 and halfW is 14.37.
  const float halfW = halfH * aspect;
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices({{-halfW, -halfH, 0}, {halfW, -halfH, 0}, {halfW, halfH, 0}, {-halfW, halfH, 0}});
  mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  q->GetComponent<engine::MeshFilter>()->SetMesh(mesh);
  fittedFov_ = fov;
  fittedAspect_ = aspect;
}

// Late in the frame, so a zoom made in an Update is matched before drawing.
void MetaballWaterView::LateUpdate() { FitQuad(); }

}  // namespace game
