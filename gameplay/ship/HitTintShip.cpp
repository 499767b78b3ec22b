/*
 * Runs the hit state around one flag: OnHit sets it, Recover clears it, and both fade the colours
 * through TintAll. Sprites get their own tweens, while the skeletal parts copy the reference
 * sprite's colour each time its tween updates.
 */
#include "gameplay/ship/HitTintShip.h"

#include "core/App.h"
#include "core/MgrTool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/captain/CaptainScript.h"

namespace game {

void HitTintShip::Reflect(engine::TypeBuilder<HitTintShip>& t) {
  t.Field("spriteRenderers", &HitTintShip::spriteRenderers).Field("sprHelp", &HitTintShip::sprHelp).Field("BeiJi_Bool", &HitTintShip::BeiJi_Bool);
  t.Method("OnHit", &HitTintShip::OnHit).Method("OnHitEnd", &HitTintShip::OnHitEnd).Method("SyncPartTint", &HitTintShip::SyncPartTint);
}

void HitTintShip::OnHit() {
  if (BeiJi_Bool) return;
  BeiJi_Bool = true;
  if (CaptainScript* c = Captain()) c->GetDizzy();
  TintAll(kHitTint);
}

void HitTintShip::OnHitEnd() {
  if (!BeiJi_Bool) {
    // The end of a hit may come before the hit itself (a tower's timing): look once more later.
    // On the manager: every drive change stops the boat's own routines (its engine sounds).
    if (MgrTool* tool = App::GetMgrTool()) tool->After(kRetryDelay, this, [this] { RecoverLater(); });
    return;
  }
  Recover();
}

void HitTintShip::RecoverLater() {
  // The flag is tested again because the hit may still not have come; in that case the retry ends
  // here without queueing another.
  if (BeiJi_Bool) Recover();
}

void HitTintShip::Recover() {
  // Cleared before the fade to white begins, so a new hit during that second is accepted and greys
  // the boat again.
  BeiJi_Bool = false;
  if (CaptainScript* c = Captain()) c->RecoverFromDizzy();
  OnRecovered();
  TintAll(engine::Color::White());
}

void HitTintShip::TintAll(engine::Color to) {
  for (auto& r : spriteRenderers)
    if (engine::SpriteRenderer* s = r.Get()) engine::Tweens::ColorTo(s, to, kTintSeconds);
  engine::SpriteRenderer* help = sprHelp.Get();
  if (!help) {
    engine::Log::Warningf("{} \"{}\": sprHelp is not set; the skeletal parts keep their tint", GetType().name, Name());
    return;
  }
  // The tween can outlive the boat, so the callback keeps a reference and looks the boat up at
  // each update instead of holding a bare pointer.
  engine::Ref<HitTintShip> self(this);
  engine::Tweens::ColorTo(help, to, kTintSeconds).OnUpdate([self] {
    if (HitTintShip* s = self.Get()) s->SyncPartTint();
  });
}

void HitTintShip::SyncPartTint() {
  engine::SpriteRenderer* help = sprHelp.Get();
  // Needed although TintAll checks too: this method is also registered by name and can be called
  // without a running tween.
  if (!help) return;
  engine::Color c = help->GetColor();
  for (const auto* part : TintedParts())
    if (engine::SkeletonAnimation* s = part->Get()) s->SetColor(c);
}

ENGINE_REGISTER_COMPONENT(HitTintShip)

}  // namespace game
