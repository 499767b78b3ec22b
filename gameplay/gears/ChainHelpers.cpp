/*
 * Two independent helpers for chain parts: one switches a joint's sprites on or off by its height
 * each frame, the other pushes a body once at start.
 */
#include "gameplay/gears/ChainHelpers.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(JiaoLianHelp)
ENGINE_REGISTER_COMPONENT(TieLianHelp)

void JiaoLianHelp::Reflect(engine::TypeBuilder<JiaoLianHelp>& t) {
  t.Field("m_state", &JiaoLianHelp::m_state)
      .Field("spriteRenderer_guanjie", &JiaoLianHelp::spriteRenderer_guanjie)
      .Field("spriteRenderer_kuang", &JiaoLianHelp::spriteRenderer_kuang);
}

void JiaoLianHelp::Update() {
  SetState(GetTransform()->Position().y > kHideAboveY ? ShowState::Hide : ShowState::Show);
}

void JiaoLianHelp::SetState(ShowState s) {
  // Renderers are touched only on a change, so the sprites keep their scene setting until the
  // state first changes.
  if (s == m_state) return;
  const bool on = s == ShowState::Show;
  for (auto* r : {spriteRenderer_guanjie.Get(), spriteRenderer_kuang.Get()})
    if (r) r->SetEnabled(on);
  m_state = s;
}

void TieLianHelp::Reflect(engine::TypeBuilder<TieLianHelp>& t) {
  t.Field("rigidbody2D_AddFoce", &TieLianHelp::rigidbody2D_AddFoce);
}

void TieLianHelp::Start() {
  // An impulse acts at once and is divided by mass: a body of mass 2 gains 2.5 units per second to
  // the left.
  if (engine::Rigidbody2D* body = rigidbody2D_AddFoce.Get()) body->AddForce({-5, 0}, engine::ForceMode2D::Impulse);
  else engine::Log::Warningf("TieLianHelp \"{}\": rigidbody2D_AddFoce is not set", Name());
}

}  // namespace game
