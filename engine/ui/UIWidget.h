// Base of the UI widgets (sprites, textures, labels): a rectangle of width by height UI units
// around its pivot, with a depth, a colour and an alpha, drawn by the UI camera that sees its layer.
//
// Draw order among widgets: the depth of their panel (the nearest UIPanel above them), then their
// own depth. Their alpha is multiplied by their panels' alphas, and a clipping panel cuts them to
// its clip region. A widget is a renderer, so it also gets visibility callbacks.
#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class Texture;
class UIPanel;

enum class UIWidgetPivot { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8 };

class UIWidget : public Renderer {
  ENGINE_COMPONENT(UIWidget, Renderer)
 public:
  static void Reflect(TypeBuilder<UIWidget>& t);

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWidth(int w);
  void SetHeight(int h);
  void SetDimensions(int w, int h);
  int Depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  UIWidgetPivot Pivot() const { return pivot_; }
  void SetPivot(UIWidgetPivot p) { pivot_ = p; }
  // The pivot as a fraction of the rectangle from its bottom-left corner (TopLeft is (0, 1)).
  Vector2 PivotOffset() const;
  // Resizes a BoxCollider2D on the object to the rectangle whenever the size changes.
  bool AutoResizeBoxCollider() const { return autoResizeBoxCollider_; }
  void SetAutoResizeBoxCollider(bool on);
  // Sets the object's BoxCollider2D (if any) to the rectangle now.
  void ResizeCollider();

  // The rectangle in the object's space: x, y of its bottom-left corner, width, height.
  Rect LocalRect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void WorldCorners(Vector3 out[4]) const;

  // The nearest panel above (this object included); null when none.
  UIPanel* Panel() const;
  // Alpha with every panel above applied.
  float FinalAlpha() const;
  // Panel depth * 1000 + depth: the event system's order for hits.
  int RaycastDepth() const;

  bool GetWorldBounds(Bounds& out) const override;
  void Emit(DrawSink& sink) override;

 protected:
  // The picture a widget draws over its rectangle and the part of it (texture coordinates, v up);
  // null draws a flat colour, false draws nothing.
  virtual bool Content(const Texture*& texture, Rect& uv) { texture = nullptr; uv = {0, 0, 1, 1}; return true; }
  // Widgets that size themselves (labels) refresh their size here before drawing and hit tests.
  virtual void UpdateGeometry() {}
  // A colour multiplied into the widget colour (a label's markup colour).
  virtual Color ContentTint() const { return Color::White(); }
  void OnEnable() override;

 private:
  friend class UIModule;
  int width_ = 100;
  int height_ = 100;
  int depth_ = 0;
  Color color_ = Color::White();
  UIWidgetPivot pivot_ = UIWidgetPivot::Center;
  bool autoResizeBoxCollider_ = false;
  // Alpha property for documents and tweens.
  float GetAlphaField() const { return color_.a; }
  void SetAlphaField(float a) { color_.a = a; }
};

}  // namespace engine
