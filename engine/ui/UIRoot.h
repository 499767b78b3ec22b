// The UI root: the top of a scene's UI, normally the object named "UI Root" with an orthographic UI
// camera below it. It fixes the size of a UI unit: its orthographic cameras are sized so that the
// screen is `ActiveHeight()` UI units tall (the root's own scale stays 1).
//
// Scaling: Flexible keeps one UI unit per screen pixel (height clamped to minimumHeight..maximumHeight);
// Constrained fits the manual size: by width (manualWidth units across), by height (manualHeight
// units up), or both (whichever keeps the whole manual size on screen). ConstrainedOnMobiles is
// Constrained here.
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class UIRootScaling { Flexible = 0, Constrained = 1, ConstrainedOnMobiles = 2 };

class UIRoot : public Behaviour {
  ENGINE_COMPONENT(UIRoot, Behaviour)
 public:
  static void Reflect(TypeBuilder<UIRoot>& t);

  // Every enabled root on an active object, in creation order.
  static std::vector<UIRoot*> List();
  // The pixel-size adjustment of the root above the object (1 when none).
  static float GetPixelSizeAdjustment(const GameObject* go);

  // The screen height in UI units.
  float ActiveHeight() const;
  // UI units per screen pixel.
  float PixelSizeAdjustment() const;
  // Sizes the orthographic cameras below the root (the module does this every frame).
  void UpdateScale();

  UIRootScaling scalingStyle = UIRootScaling::Constrained;
  int manualWidth = 1280;
  int manualHeight = 720;
  int minimumHeight = 320;
  int maximumHeight = 1536;
  bool fitWidth = false;
  bool fitHeight = true;

 protected:
  void OnEnable() override { UpdateScale(); }
};

}  // namespace engine
