/*
 * Stores both anchors in unscaled object units and multiplies by the objects' scale to get Box2D
 * body coordinates. Setters store first and then call Recreate.
 */
#include "engine/physics/AnchoredJoint2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void AnchoredJoint2D::Reflect(TypeBuilder<AnchoredJoint2D>& t) {
  t.Field("anchor", &AnchoredJoint2D::anchor_)
      .Field("connectedAnchor", &AnchoredJoint2D::connectedAnchor_)
      .Field("autoConfigureConnectedAnchor", &AnchoredJoint2D::autoConfigureConnectedAnchor_);
}

void AnchoredJoint2D::SetAnchor(Vector2 a) {
  anchor_ = a;
  Recreate();
}

void AnchoredJoint2D::SetConnectedAnchor(Vector2 a) {
  connectedAnchor_ = a;
  // Cleared before Recreate, since LocalAnchorConnected overwrites the stored value while this
  // flag is on.
  autoConfigureConnectedAnchor_ = false;
  Recreate();
}

void AnchoredJoint2D::SetAutoConfigureConnectedAnchor(bool on) {
  if (on == autoConfigureConnectedAnchor_) return;
  autoConfigureConnectedAnchor_ = on;
  Recreate();
}

b2Vec2 AnchoredJoint2D::LocalAnchorOwn() const {
  Vector2 s = OwnScale();
  return {anchor_.x * s.x, anchor_.y * s.y};
}

b2Vec2 AnchoredJoint2D::LocalAnchorConnected(b2Body* own, b2Body* connected) {
  // Without a connected body the anchor is in world units, so no scale applies.
  Vector2 s = HasConnectedBody() ? ConnectedScale() : Vector2{1, 1};
  if (autoConfigureConnectedAnchor_) {
    b2Vec2 local = connected->GetLocalPoint(own->GetWorldPoint(LocalAnchorOwn()));
    // Stored in the connected object's own (unscaled) units, like a designer would give it.
    connectedAnchor_ = {s.x != 0 ? local.x / s.x : local.x, s.y != 0 ? local.y / s.y : local.y};
    return local;
  }
  return {connectedAnchor_.x * s.x, connectedAnchor_.y * s.y};
}

Vector2 AnchoredJoint2D::WorldAnchor() const {
  Rigidbody2D* rb = AttachedRigidbody();
  // A live body gives its current simulated pose; without one the transform answers.
  if (rb && rb->Body()) {
    b2Vec2 w = rb->Body()->GetWorldPoint(LocalAnchorOwn());
    return {w.x, w.y};
  }
  Transform* t = GetTransform();
  return t ? Vector2(t->TransformPoint(anchor_)) : anchor_;
}

Vector2 AnchoredJoint2D::WorldConnectedAnchor() const {
  Rigidbody2D* rb = ConnectedBody();
  if (!rb) return connectedAnchor_;
  Vector2 s = ConnectedScale();
  if (rb->Body()) {
    b2Vec2 w = rb->Body()->GetWorldPoint({connectedAnchor_.x * s.x, connectedAnchor_.y * s.y});
    return {w.x, w.y};
  }
  return rb->GetTransform()->TransformPoint(connectedAnchor_);
}

ENGINE_REGISTER_COMPONENT(AnchoredJoint2D)

}  // namespace engine
