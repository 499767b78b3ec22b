// Base of everything drawn: sprites, meshes, lines, trails, particles, skeletons, and UI widgets.
//
// A renderer reports its world bounds (for culling and the view-depth sort) and writes its triangles
// into a DrawSink when a camera draws it. Draw order: sorting layer, then order in layer, then depth
// along the view axis (far first), then creation order.
//
// Visibility: after the animation phase, each renderer is in view when any enabled camera whose
// culling mask holds its layer sees its bounds. On a change, every component of the renderer's object
// gets OnBecameVisible / OnBecameInvisible; a renderer in view when it first renders gets "became
// visible"; a disabled renderer (on an active object) becomes invisible.
//
// Subclasses (UI widgets too) override GetWorldBounds and Emit.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class DrawSink;
class RenderModule;

class Renderer : public Behaviour {
  ENGINE_COMPONENT(Renderer, Behaviour)
 public:
  static void Reflect(TypeBuilder<Renderer>& t);
  Renderer();
  ~Renderer() override;

  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(const std::string& name);
  // Draw rank of the sorting layer (its place in the project list).
  int SortingLayerRank() const;
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The first material shared with other users (may be null: the renderer's default is used).
  std::shared_ptr<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
  // This renderer's own copy of its first material, made on first call (never null).
  Material* GetMaterial();
  // Own copies of all materials.
  std::vector<Material*> GetMaterials();
  // The material slot i draws with: the set one or the renderer's default.
  const Material* MaterialFor(size_t i) const;

  // In view of some camera since the last visibility pass.
  bool IsVisible() const { return visible_; }

  // World bounds of what is drawn now; false when there is nothing to draw.
  virtual bool GetWorldBounds(Bounds& out) const = 0;
  // Writes the triangles for one camera.
  virtual void Emit(DrawSink& sink) = 0;

  uint64_t CreationSeq() const { return seq_; }

 protected:
  // The material used where none is set (default: a shared "Sprites/Default" material). It must
  // outlive the call (a static or a member), since drawing keeps only its address.
  virtual const std::shared_ptr<Material>& DefaultMaterial() const;
  // Renderers that set `simulates_` are stepped once a frame after animation (particles, trails),
  // while their object is active.
  virtual void Simulate(const TimeState& time) { (void)time; }
  bool simulates_ = false;
  // True when the world bounds change only with the transform and through BoundsChanged (a
  // sprite's): such a renderer that stands still leaves the per-frame work until it moves.
  virtual bool BoundsFollowTransform() const { return false; }
  // Tells the render module the bounds changed other than by a move of the transform.
  void BoundsChanged();

 private:
  friend class RenderModule;
  std::string GetSortingLayerNameForField() const { return sortingLayerName_; }
  void SetSortingLayerNameForField(std::string n) { SetSortingLayerName(n); }

  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  mutable int rank_ = 0;
  mutable int rankGeneration_ = 0;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> instanced_;
  bool visible_ = false;
  uint64_t seq_;
  RenderModule* module_ = nullptr;
  size_t registryIndex_ = 0;
  // Cache of the world bounds for culling: per frame, or while transform and shape stand (see
  // BoundsFollowTransform).
  int64_t boundsFrame_ = -1;
  bool boundsValid_ = false;
  Bounds bounds_;
  uint32_t shapeVersion_ = 1;   // bumped by BoundsChanged
  uint32_t boundsShape_ = 0;    // the shape and transform versions bounds_ was worked out for
  uint32_t boundsVersion_ = 0;
  // Standing still: passes unchanged so far, and the versions they were counted against.
  int stillPasses_ = 0;
  uint32_t stillShape_ = 0, stillVersion_ = 0;
  // Kept in the module's grid of still renderers (cells [cellX0, cellX1] x [cellY0, cellY1], or its
  // list of big ones), else in its list of dynamic renderers at dynamicIndex_.
  bool still_ = false;
  bool big_ = false;
  bool pendingMove_ = false;  // told of a change; goes back to the dynamic list at the next pass
  int cellX0_ = 0, cellY0_ = 0, cellX1_ = -1, cellY1_ = -1;
  size_t dynamicIndex_ = 0;
  size_t stillIndex_ = 0;
  uint64_t gatherMark_ = 0;
};

}  // namespace engine
