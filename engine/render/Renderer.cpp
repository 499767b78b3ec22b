/*
 * Keeps a renderer's registration, sorting rank and materials. The constructor registers with the
 * current engine's render module, and the same pointer later carries bounds changes and the
 * unregistration. Materials start shared; GetMaterial and GetMaterials swap them for own copies,
 * while MaterialFor only reads.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
uint64_t g_rendererSeq = 0;
}

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
  t.Property("sortingLayerName", &Renderer::GetSortingLayerNameForField, &Renderer::SetSortingLayerNameForField)
      .Field("sortingOrder", &Renderer::sortingOrder_)
      .Property("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
      .Field("materials", &Renderer::materials_);
}

Renderer::Renderer() : seq_(++g_rendererSeq) {
  if (Engine* e = Engine::CurrentOrNull())
    if ((module_ = e->Render())) module_->RegisterRenderer(this);
}

Renderer::~Renderer() {
  if (module_) module_->UnregisterRenderer(this);
}

void Renderer::BoundsChanged() {
  ++shapeVersion_;
  if (module_) module_->NoteMoved(this);
}

void Renderer::SetSortingLayerName(const std::string& name) {
  sortingLayerName_ = name;
  // Marks the cached rank stale, so SortingLayerRank looks up the new name; this relies on
  // Generation() not being 0.
  rankGeneration_ = 0;
}

int Renderer::SortingLayerRank() const {
  int g = SortingLayers::Generation();
  if (rankGeneration_ != g) {
    rank_ = SortingLayers::Rank(sortingLayerName_);
    rankGeneration_ = g;
  }
  return rank_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty()) materials_.resize(1);
  materials_[0] = std::move(m);
  // The new material is shared again, so the next GetMaterials must clone it rather than hand it
  // out for changes.
  if (!instanced_.empty()) instanced_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  instanced_.clear();
}

Material* Renderer::GetMaterial() {
  if (materials_.empty()) materials_.resize(1);
  auto v = GetMaterials();
  return v.empty() ? nullptr : v[0];
}

std::vector<Material*> Renderer::GetMaterials() {
  if (materials_.empty()) materials_.resize(1);
  // Keeps the flags of slots already copied; added slots start false and are cloned below.
  instanced_.resize(materials_.size(), false);
  std::vector<Material*> out;
  for (size_t i = 0; i < materials_.size(); ++i) {
    // The first touch gives this renderer its own copy, so changes stay on it.
    if (!instanced_[i]) {
      // An empty slot copies the default, not slot 0's material as MaterialFor would choose.
      std::shared_ptr<Material> base = materials_[i] ? materials_[i] : DefaultMaterial();
      auto copy = base->Clone();
      copy->SetName(base->Name() + " (Instance)");
      materials_[i] = copy;
      instanced_[i] = true;
    }
    out.push_back(materials_[i].get());
  }
  return out;
}

// With materials {A, null}, slots 1 and 5 both give A; with {null, B}, slot 0 gives the default
// and slot 1 gives B.
const Material* Renderer::MaterialFor(size_t i) const {
  if (i < materials_.size() && materials_[i]) return materials_[i].get();
  if (!materials_.empty() && materials_[0]) return materials_[0].get();
  return DefaultMaterial().get();
}

const std::shared_ptr<Material>& Renderer::DefaultMaterial() const {
  static const std::shared_ptr<Material> def = [] {
    auto m = std::make_shared<Material>(Shader::Default());
    m->SetName("Sprites-Default");
    return m;
  }();
  return def;
}

ENGINE_REGISTER_COMPONENT(Renderer)

}  // namespace engine
