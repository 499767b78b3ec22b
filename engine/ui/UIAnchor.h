// Keeps its object at a side or corner of a camera's view (the UI camera that sees the object's
// layer unless `uiCamera` is set), moved by `relativeOffset` (fractions of the view) and
// `pixelOffset` (UI units). Applied when enabled and every frame, or once with `runOnlyOnce`.
#pragma once
#include "engine/core/Component.h"

namespace engine {

class Camera;

enum class UIAnchorSide { BottomLeft = 0, Left = 1, TopLeft = 2, Top = 3, TopRight = 4, Right = 5, BottomRight = 6, Bottom = 7, Center = 8 };

class UIAnchor : public Behaviour {
  ENGINE_COMPONENT(UIAnchor, Behaviour)
 public:
  static void Reflect(TypeBuilder<UIAnchor>& t);

  Ref<Camera> uiCamera;
  UIAnchorSide side = UIAnchorSide::Center;
  bool runOnlyOnce = false;
  Vector2 relativeOffset;
  Vector2 pixelOffset;

  // Places the object now.
  void Apply();
  // The camera used (set, else the event camera that sees the layer, else the main camera).
  Camera* ResolveCamera() const;

  void OnEnable() override;
  void Update() override;
};

}  // namespace engine
