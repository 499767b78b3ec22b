/*
 * Gives a widget its rectangle, collider and clipped quad. PivotOffset and LocalRect define the
 * rectangle in the widget's own space, and the collider, the world corners and Emit all start from
 * it. When drawn, a derived class names its texture through Content, the panels above supply alpha
 * and clip regions, and Emit sends what remains to the sink as one quad.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIPanel.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIWidget)

void UIWidget::Reflect(TypeBuilder<UIWidget>& t) {
  // Width and height are properties so that a reflected write also gets the clamping and collider
  // update of SetDimensions.
  t.Property("width", &UIWidget::Width, &UIWidget::SetWidth)
      .Property("height", &UIWidget::Height, &UIWidget::SetHeight)
      .Field("depth", &UIWidget::depth_)
      .Field("color", &UIWidget::color_)
      .Property("alpha", &UIWidget::GetAlphaField, &UIWidget::SetAlphaField)
      .Field("pivot", &UIWidget::pivot_)
      .Property("autoResizeBoxCollider", &UIWidget::AutoResizeBoxCollider, &UIWidget::SetAutoResizeBoxCollider);
}

void UIWidget::SetWidth(int w) { SetDimensions(w, height_); }
void UIWidget::SetHeight(int h) { SetDimensions(width_, h); }

// Negative sizes become 0, and an unchanged size returns before touching the collider.
void UIWidget::SetDimensions(int w, int h) {
  w = std::max(0, w);
  h = std::max(0, h);
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  if (autoResizeBoxCollider_) ResizeCollider();
}

void UIWidget::SetAutoResizeBoxCollider(bool on) {
  autoResizeBoxCollider_ = on;
  if (on) ResizeCollider();
}

void UIWidget::ResizeCollider() {
  if (!GetGameObject()) return;
  auto* box = GetGameObject()->GetComponent<BoxCollider2D>();
  if (!box) return;
  Rect r = LocalRect();
  box->SetSize({r.width, r.height});
  // The offset follows the pivot: a 200 x 80 widget with its pivot at the top left has its box
  // centre at (100, -40).
  box->SetOffset(r.Center());
}

// Pivots count row by row from the top left: 0 gives (0, 1), 5 gives (1, 0.5), 8 gives (1, 0). A
// value out of range falls back to the centre.
Vector2 UIWidget::PivotOffset() const {
  int p = static_cast<int>(pivot_);
  if (p < 0 || p > 8) p = 4;
  float x = (p % 3) * 0.5f;
  float y = 1.0f - (p / 3) * 0.5f;
  return {x, y};
}

Rect UIWidget::LocalRect() const {
  Vector2 po = PivotOffset();
  float w = static_cast<float>(width_), h = static_cast<float>(height_);
  return {-po.x * w, -po.y * h, w, h};
}

// Order: bottom-left, top-left, top-right, bottom-right. Emit numbers its vertices the other way
// round.
void UIWidget::WorldCorners(Vector3 out[4]) const {
  Rect r = LocalRect();
  const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
  out[0] = m.MultiplyPoint3x4({r.x, r.y, 0});
  out[1] = m.MultiplyPoint3x4({r.x, r.yMax(), 0});
  out[2] = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
  out[3] = m.MultiplyPoint3x4({r.xMax(), r.y, 0});
}

UIPanel* UIWidget::Panel() const { return GetGameObject() ? GetGameObject()->GetComponentInParent<UIPanel>() : nullptr; }

float UIWidget::FinalAlpha() const {
  UIPanel* p = Panel();
  return color_.a * (p ? p->FinalAlpha() : 1.0f);
}

// Panel depth 2 and widget depth 5 give 2005. The panel decides first only while widget depths
// stay less than 1000 apart.
int UIWidget::RaycastDepth() const {
  UIPanel* p = Panel();
  return (p ? p->Depth() : 0) * 1000 + depth_;
}

void UIWidget::OnEnable() {
  Renderer::OnEnable();
  if (autoResizeBoxCollider_) ResizeCollider();
}

// The corners are filled in even for an empty widget; the result tells whether it has an area.
bool UIWidget::GetWorldBounds(Bounds& out) const {
  const_cast<UIWidget*>(this)->UpdateGeometry();
  Vector3 c[4];
  WorldCorners(c);
  out = Bounds{};
  for (auto& p : c) out.Encapsulate(p);
  return width_ > 0 && height_ > 0;
}

void UIWidget::Emit(DrawSink& sink) {
  UpdateGeometry();
  const Texture* tex = nullptr;
  Rect uv{0, 0, 1, 1};
  if (!Content(tex, uv) || width_ <= 0 || height_ <= 0) return;
  UIPanel* panel = Panel();
  Color c = color_ * ContentTint();
  c.a *= panel ? panel->FinalAlpha() : 1.0f;
  if (c.a <= 0) return;

  Rect r = LocalRect();
  float x0 = r.x, y0 = r.y, x1 = r.xMax(), y1 = r.yMax();
  float u0 = uv.x, v0 = uv.y, u1 = uv.xMax(), v1 = uv.yMax();
  const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
  // Clipping on the CPU in the widget's own space: exact for widgets that are not rotated against
  // their panel (all of a scroll list); a rotated one is kept or dropped whole by its centre.
  for (UIPanel* p = Panel(); p; p = p->ParentPanel()) {
    if (!p->Clips()) continue;
    // Panel space to world to widget space, so the cut can be done on plain x and y ranges.
    Matrix4x4 toWidget = m.Inverse() * p->GetTransform()->LocalToWorldMatrix();
    Rect cr = p->ClipRect();
    Vector3 a = toWidget.MultiplyPoint3x4({cr.x, cr.y, 0});
    Vector3 b = toWidget.MultiplyPoint3x4({cr.xMax(), cr.yMax(), 0});
    Vector3 k = toWidget.MultiplyPoint3x4({cr.x, cr.yMax(), 0});
    // The region's top-left corner must share x with the bottom-left and y with the top-right, or
    // its sides are not parallel to the widget's.
    bool aligned = std::fabs(k.x - a.x) < 1e-3f && std::fabs(k.y - b.y) < 1e-3f;
    if (!aligned) {
      if (!p->IsVisible(m.MultiplyPoint3x4({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0}))) return;
      continue;
    }
    // Sorted because a flipped scale can swap the corners.
    float cx0 = std::min(a.x, b.x), cx1 = std::max(a.x, b.x), cy0 = std::min(a.y, b.y), cy1 = std::max(a.y, b.y);
    float nx0 = std::max(x0, cx0), nx1 = std::min(x1, cx1), ny0 = std::max(y0, cy0), ny1 = std::min(y1, cy1);
    if (nx0 >= nx1 || ny0 >= ny1) return;
    // Texture units per widget unit, taken before the edges move. Cutting 25 off the left of a
    // 100-wide widget with u 0..1 moves u0 to 0.25, so the picture is cropped, not squeezed.
    float du = (u1 - u0) / (x1 - x0), dv = (v1 - v0) / (y1 - y0);
    u0 += (nx0 - x0) * du;
    u1 -= (x1 - nx1) * du;
    v0 += (ny0 - y0) * dv;
    v1 -= (y1 - ny1) * dv;
    x0 = nx0; x1 = nx1; y0 = ny0; y1 = ny1;
  }
  sink.Begin(tex, MaterialFor(0));
  int i0 = sink.Vertex(m.MultiplyPoint3x4({x0, y0, 0}), c, {u0, v0});
  int i1 = sink.Vertex(m.MultiplyPoint3x4({x1, y0, 0}), c, {u1, v0});
  int i2 = sink.Vertex(m.MultiplyPoint3x4({x1, y1, 0}), c, {u1, v1});
  int i3 = sink.Vertex(m.MultiplyPoint3x4({x0, y1, 0}), c, {u0, v1});
  sink.Quad(i0, i1, i2, i3);
  // Reached only when a quad was sent; fully clipped or transparent widgets return earlier and are
  // not noted.
  sink.NoteDrawn(this);
}

}  // namespace engine
