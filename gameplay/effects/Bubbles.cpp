/*
 * The two components meet in SceneObjectPool: CreatePaoPao takes objects out on a repeating timer,
 * and PaoPaoScript, driven by enable and disable, hands its own object back when its fade ends.
 * Because objects are reused, state from the last life has to be cleared on both sides.
 */
#include "gameplay/effects/Bubbles.h"

#include "core/SceneObjectPool.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CreatePaoPao)
ENGINE_REGISTER_COMPONENT(PaoPaoScript)

void CreatePaoPao::Reflect(engine::TypeBuilder<CreatePaoPao>& t) {
  // Spawn is registered under the name that Start passes to InvokeRepeating, so the two must be
  // renamed together.
  t.Field("SpeedTime", &CreatePaoPao::SpeedTime).Field("spread", &CreatePaoPao::spread).Method("Spawn", &CreatePaoPao::Spawn);
}

void CreatePaoPao::Start() {
  // A zero or negative interval would spawn every frame without end.
  if (SpeedTime <= 0) {
    engine::Log::Warning("CreatePaoPao: SpeedTime must be above 0 on " + GetGameObject()->Name());
    return;
  }
  InvokeRepeating("Spawn", SpeedTime, SpeedTime);
}

void CreatePaoPao::Spawn() {
  engine::GameObject* bubble = SceneObjectPool::Instance().Spawn("paopao");
  if (!bubble) return;
  // One random factor scales the whole vector, so bubbles land on a line through the spawner:
  // spread (1, 0, 0) shifts x by up to 1 either way.
  bubble->GetTransform()->SetPosition(GetTransform()->Position() + spread * engine::Random::Range(-1.0f, 1.0f));
  // The last fade ended at alpha 0, so a reused bubble would stay invisible without this.
  if (auto* r = bubble->GetComponent<engine::SpriteRenderer>()) r->SetColor(engine::Color::White());
}

void PaoPaoScript::Reflect(engine::TypeBuilder<PaoPaoScript>& t) { t.Field("spriteRenderer", &PaoPaoScript::spriteRenderer).Method("FadeAway", &PaoPaoScript::FadeAway); }

void PaoPaoScript::OnEnable() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
  Invoke("FadeAway", 2);
}

// Back in the pool: no fade of the last life may reach the next one.
void PaoPaoScript::OnDisable() {
  CancelInvoke();
  if (spriteRenderer) engine::Tweens::Kill(spriteRenderer.Get());
}

void PaoPaoScript::FadeAway() {
  engine::Ref<engine::GameObject> go(GetGameObject());
  // Holds a Ref and tests it, because the tween may complete after the object is gone.
  auto back = [go] {
    if (go) SceneObjectPool::Instance().Despawn(go.Get());
  };
  if (!spriteRenderer) {
    back();
    return;
  }
  engine::Tweens::ColorTo(spriteRenderer.Get(), engine::Color{1, 1, 1, 0}, 1).OnComplete(back);
}

}  // namespace game
