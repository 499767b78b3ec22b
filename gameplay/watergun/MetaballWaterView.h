// Shows the water gun's drops as one body of water: a camera that matches the main camera draws only
// the drop layer into a small offscreen target, blurs it, and a quad in the play plane shows that
// target through the "Custom/Metaball" cut-out (fill "_Color", outline "_StrokeColor"), so touching
// drops read as one stream. Placed on the main camera; the drops themselves are hidden from it.
#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

namespace game {

class Water2D_Spawner;

class MetaballWaterView : public engine::Behaviour {
  ENGINE_COMPONENT(MetaballWaterView, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MetaballWaterView>& t);

  void Start() override;
  void LateUpdate() override;

  engine::Ref<Water2D_Spawner> spawner;
  // Physics and render layer of the drops.
  int dropLayer = 30;
  // Target pixels per screen pixel, inverted: 4 draws the drops at a quarter of the screen size.
  int downscale = 4;
  int blurIterations = 3;
  float cutoff = 0.45f;
  float strokeCutoff = 0.2f;
  int sortingOrder = 30;

  engine::Camera* DropCamera() const { return dropCamera_.Get(); }
  const std::shared_ptr<engine::RenderTexture>& Target() const { return target_; }

 private:
  void FitQuad();

  engine::Ref<engine::Camera> main_;
  engine::Ref<engine::Camera> dropCamera_;
  engine::Ref<engine::GameObject> quad_;
  std::shared_ptr<engine::RenderTexture> target_;
  std::shared_ptr<engine::Material> material_;
  float fittedFov_ = -1, fittedAspect_ = -1;
};

}  // namespace game
