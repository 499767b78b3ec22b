// A joint with an anchor on each body: "anchor" in the own object's space, "connectedAnchor" in the
// connected object's space (in the world when there is no connected body). Both follow the objects'
// scale. With "autoConfigureConnectedAnchor" (the default) the connected anchor is taken where the
// own anchor lies when the joint is made, and written back to the field.
#pragma once
#include <box2d/box2d.h>

#include "engine/physics/Joint2D.h"

namespace engine {

class AnchoredJoint2D : public Joint2D {
  ENGINE_COMPONENT(AnchoredJoint2D, Joint2D)
 public:
  static void Reflect(TypeBuilder<AnchoredJoint2D>& t);

  Vector2 Anchor() const { return anchor_; }
  void SetAnchor(Vector2 a);
  Vector2 ConnectedAnchor() const { return connectedAnchor_; }
  // Setting it turns automatic configuration off, so the value given stays.
  void SetConnectedAnchor(Vector2 a);
  bool AutoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool on);

  // Both anchors in the world (the own anchor where it is now, the connected one where it is now).
  Vector2 WorldAnchor() const;
  Vector2 WorldConnectedAnchor() const;

 protected:
  // The anchors in Box2D's body frames; resolves the automatic connected anchor (and stores it).
  b2Vec2 LocalAnchorOwn() const;
  b2Vec2 LocalAnchorConnected(b2Body* own, b2Body* connected);
  // The part every joint definition shares: the two bodies, both anchors and whether they collide.
  template <class Def>
  void FillBodiesAndAnchors(Def& d, b2Body* own, b2Body* connected) {
    d.bodyA = own;
    d.bodyB = connected;
    d.localAnchorA = LocalAnchorOwn();
    d.localAnchorB = LocalAnchorConnected(own, connected);
    d.collideConnected = EnableCollision();
  }

 private:
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  bool autoConfigureConnectedAnchor_ = true;
};

}  // namespace engine
