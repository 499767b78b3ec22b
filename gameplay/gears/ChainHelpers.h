// Chain details: a joint whose pictures hide once it rises above y 21 (out of the view's top), and a
// chain body given one push to the left when the stage starts so it hangs alive, not dead straight.
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class JiaoLianHelp : public engine::Behaviour {
  ENGINE_COMPONENT(JiaoLianHelp, engine::Behaviour)
 public:
  enum class ShowState { Show = 0, Hide = 1 };
  static void Reflect(engine::TypeBuilder<JiaoLianHelp>& t);

  static constexpr float kHideAboveY = 21;

  void Update() override;
  void SetState(ShowState s);
  ShowState GetState() const { return m_state; }

  ShowState m_state = ShowState::Show;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_guanjie;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_kuang;
};

class TieLianHelp : public engine::Behaviour {
  ENGINE_COMPONENT(TieLianHelp, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<TieLianHelp>& t);
  void Start() override;

  engine::Ref<engine::Rigidbody2D> rigidbody2D_AddFoce;
};

}  // namespace game
