// A panel groups the widgets below it (down to the next panel): their draw order starts with its
// depth, their alpha is multiplied by its alpha, and with clipping on they are cut to its clip region.
//
// The clip region is given in the panel's space as centre and size, "baseClipRegion":
// [centreX, centreY, width, height], moved by "clipOffset" (scroll views move the panel and offset
// the region the other way, so that the content scrolls under a still window). Softness is accepted
// and drawn hard.
#pragma once
#include "engine/core/Component.h"

namespace engine {

enum class UIPanelClipping { None = 0, SoftClip = 1, ConstrainButDontClip = 2 };

class UIPanel : public Behaviour {
  ENGINE_COMPONENT(UIPanel, Behaviour)
 public:
  static void Reflect(TypeBuilder<UIPanel>& t);

  int Depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }
  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  UIPanelClipping Clipping() const { return clipping_; }
  void SetClipping(UIPanelClipping c) { clipping_ = c; }
  bool Clips() const { return clipping_ == UIPanelClipping::SoftClip; }
  // Centre x, centre y, width, height in the panel's space.
  Rect BaseClipRegion() const { return baseClipRegion_; }
  void SetBaseClipRegion(Rect r) { baseClipRegion_ = r; }
  Vector2 ClipOffset() const { return clipOffset_; }
  void SetClipOffset(Vector2 o) { clipOffset_ = o; }
  Vector2 ClipSoftness() const { return clipSoftness_; }

  // The clip region with its offset, as a rectangle in the panel's space (x, y of the bottom-left).
  Rect ClipRect() const;
  // The panel above this one (not this one).
  UIPanel* ParentPanel() const;
  float FinalAlpha() const;
  // False when a clipping panel (this one or one above) hides the world point.
  bool IsVisible(Vector3 worldPoint) const;
  // The size of the panel's view in UI units: the clip region's size when clipping, else the screen
  // size scaled by the UI root's pixel-size adjustment.
  Vector2 GetViewSize() const;

 private:
  int depth_ = 0;
  float alpha_ = 1;
  UIPanelClipping clipping_ = UIPanelClipping::None;
  Rect baseClipRegion_{0, 0, 300, 200};
  Vector2 clipOffset_;
  Vector2 clipSoftness_{4, 4};
};

}  // namespace engine
