// One strip of the select scene's endless backdrop: a sky, a water background and the colour of the
// shared sea mesh. Strips scroll left; one that passes x -40 fades its sky and water out and hands
// over to the strip behind it, which fades in and tints the sea; one that passes `_MoveMinX` jumps
// `addPos` behind `Front`, the last strip of the row.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class MapMoveScript : public engine::Behaviour {
  ENGINE_COMPONENT(MapMoveScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<MapMoveScript>& t);

  enum class MapState { None = 0, Hide = 1, Show = 2 };

  void Start() override;
  void Update() override;

  // Runs the state's entry (Show: fade in; Hide: fade out and wake the strip behind); a repeat does nothing.
  void SetState(MapState s);
  MapState GetState() const { return m_state; }
  // Sky and water background to transparent over 3 s, then hidden.
  void FadeOut();
  // Sky and water background on; the sea mesh to this strip's colour over 3 s, then drawn on top.
  void FadeIn();
  void HideSky();
  void HideWater();
  void RaiseOrders();
  void Nothing(float) {}

  engine::Ref<engine::GameObject> Front;
  float m_Speed = 1;
  float _MoveMinX = -120;
  engine::Ref<MapMoveScript> BackMapMoveScript;
  engine::Ref<engine::SpriteRenderer> spriteRenderers_Sky;
  engine::Ref<engine::SpriteRenderer> spriteRenderers_WaterBg;
  engine::Color color = engine::Color::White();
  engine::Ref<engine::MeshRenderer> meshRenderer;
  float addPos = 80;
  MapState m_state = MapState::None;
};

}  // namespace game
