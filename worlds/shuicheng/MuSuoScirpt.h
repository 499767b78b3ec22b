// A lock the claw can grab. It holds a wooden frame in the level; grabbed, it tears the frame loose
// half a second later (a rope lock never does) and raises Brake_Leave 0.7 s after the grab, which the
// scene binds to the stage's goal.
//
//   untouched --MarkTargeted--> drawn on top --OnGrabbed--> 0.5 s: BreakFree (not LaSuo) --> 0.7 s: Brake_Leave
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneEvent.h"

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MuSuoScirpt : public engine::Behaviour {
  ENGINE_COMPONENT(MuSuoScirpt, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MuSuoScirpt>& t);

  // The marker the claw aims at.
  engine::Ref<engine::GameObject> gameObjectTargetPos;
  // The frame's body.
  engine::Ref<engine::Rigidbody2D> rigidbody2D_MuJia;
  // Anchors of the claw's two hinges (claw side) and on the frame (connected side).
  engine::Vector2 anchor1;
  engine::Vector2 anchor2;
  engine::Vector2 connectedanchor1;
  engine::Vector2 connectedanchor2;
  // Hinges that hold the frame in the level, and a third one let go later; all optional.
  engine::Ref<engine::HingeJoint2D> hingeJoint2D;
  engine::Ref<engine::HingeJoint2D> hingeJoint2D2;
  engine::Ref<engine::HingeJoint2D> ZhuaSuoHelp;
  engine::SceneEvent Brake_Leave;
  // Raised in drawing order when the lock is targeted.
  engine::Ref<engine::SpriteRenderer> spriteRenderer_200;
  std::vector<engine::Ref<engine::SpriteRenderer>> ChangespriteRenderers_170;
  std::vector<engine::Ref<engine::SpriteRenderer>> ChangespriteRenderers_169;
  std::vector<engine::Ref<engine::SpriteRenderer>> ChangespriteRenderers_168;
  // A rope lock: held, never torn loose.
  bool LaSuo = false;

  void MarkTargeted();
  void OnGrabbed();
  void BreakFree();

  static constexpr int kTornLayer = 12;
};

}  // namespace game
