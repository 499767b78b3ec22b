/*
 * Update scrolls the strip, wraps it round and asks for the Hide state once it is far enough left.
 * SetState starts the fades, and the tweens' completion callbacks finish the change by hiding the
 * old sprites or raising the new ones. Sorting orders tie the two strips together: the incoming
 * one sits one step below the outgoing one until its sea tint is done.
 */
#include "frontend/MapMoveScript.h"

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

using engine::SpriteRenderer;

void MapMoveScript::Reflect(engine::TypeBuilder<MapMoveScript>& t) {
  t.Field("Front", &MapMoveScript::Front)
      .Field("m_Speed", &MapMoveScript::m_Speed)
      .Field("_MoveMinX", &MapMoveScript::_MoveMinX)
      .Field("BackMapMoveScript", &MapMoveScript::BackMapMoveScript)
      .Field("spriteRenderers_Sky", &MapMoveScript::spriteRenderers_Sky)
      .Field("spriteRenderers_WaterBg", &MapMoveScript::spriteRenderers_WaterBg)
      .Field("color", &MapMoveScript::color)
      .Field("meshRenderer", &MapMoveScript::meshRenderer)
      .Field("addPos", &MapMoveScript::addPos)
      .Field("m_state", &MapMoveScript::m_state)
      .Method("FadeOut", &MapMoveScript::FadeOut)
      .Method("FadeIn", &MapMoveScript::FadeIn)
      .Method("HideSky", &MapMoveScript::HideSky)
      .Method("HideWater", &MapMoveScript::HideWater)
      .Method("RaiseOrders", &MapMoveScript::RaiseOrders);
}

void MapMoveScript::Start() {
  // SetState would ignore a strip configured as Hide from the outset, because the state already
  // matches, so the fade is started directly.
  if (m_state == MapState::Hide) FadeOut();
}

void MapMoveScript::Update() {
  engine::Transform* t = GetTransform();
  t->Translate({-m_Speed * static_cast<float>(engine::Time::DeltaTime()), 0, 0}, false);
  engine::Vector3 local = t->LocalPosition();
  if (local.x < _MoveMinX) {
    float frontX = Front ? Front->GetTransform()->Position().x : local.x;
    // With Front at x 300 and the default addPos, the strip lands at 380. Without a Front it moves
    // addPos to the right of its own position.
    t->SetLocalPosition({frontX + addPos, local.y, 0});
  }
  // True on every frame past the mark; SetState drops the repeats, so the fade starts once.
  if (t->Position().x < -40) SetState(MapState::Hide);
}

void MapMoveScript::SetState(MapState s) {
  if (s == m_state) return;
  if (s == MapState::Show) {
    FadeIn();
  } else if (s == MapState::Hide) {
    FadeOut();
    // A strip already showing is left alone, or its sea tint would start over.
    if (MapMoveScript* back = BackMapMoveScript.Get(); back && back->m_state != MapState::Show) {
      back->FadeIn();
      back->m_state = MapState::Show;
    }
  }
  m_state = s;
}

namespace {
// Fades a sprite out and runs `done` on this strip when the fade ends.
void FadeAway(SpriteRenderer* r, MapMoveScript* owner, void (MapMoveScript::*done)()) {
  if (!r) return;
  // The tween may outlast the strip, so the callback holds a Ref and does nothing if the strip is
  // gone.
  engine::Ref<MapMoveScript> self(owner);
  engine::Tweens::FadeTo(r, 0, 3).OnComplete([self, done] {
    if (MapMoveScript* m = self.Get()) (m->*done)();
  });
}
void Restore(SpriteRenderer* r, int order) {
  if (!r) return;
  // Hidden before the alpha goes back to 1, so the faded sprite doesn't flash up opaque.
  r->GetGameObject()->SetActive(false);
  engine::Color c = r->GetColor();
  c.a = 1;
  r->SetColor(c);
  r->SetSortingOrder(order);
}
}  // namespace

void MapMoveScript::FadeOut() {
  FadeAway(spriteRenderers_Sky.Get(), this, &MapMoveScript::HideSky);
  FadeAway(spriteRenderers_WaterBg.Get(), this, &MapMoveScript::HideWater);
}

// Orders 0 and 21 are one below those RaiseOrders gives, so on its next turn the strip comes in at
// full alpha beneath the one fading out.
void MapMoveScript::HideSky() { Restore(spriteRenderers_Sky.Get(), 0); }
void MapMoveScript::HideWater() { Restore(spriteRenderers_WaterBg.Get(), 21); }

void MapMoveScript::FadeIn() {
  for (SpriteRenderer* r : {spriteRenderers_WaterBg.Get(), spriteRenderers_Sky.Get()}) {
    if (!r) continue;
    // A fade-out still under way would hide the strip again just after it came in.
    engine::Tweens::Kill(r);
    engine::Color c = r->GetColor();
    c.a = 1;
    r->SetColor(c);
    r->GetGameObject()->SetActive(true);
  }
  engine::MeshRenderer* sea = meshRenderer.Get();
  // With no sea to tint there is no tween to wait for, so the orders rise at once.
  if (!sea) {
    RaiseOrders();
    return;
  }
  sea->GetMaterial();
  engine::Ref<MapMoveScript> self(this);
  engine::Tweens::ColorTo(sea->SharedMaterial(), color, 3).OnComplete([self] {
    if (MapMoveScript* m = self.Get()) m->RaiseOrders();
  });
}

void MapMoveScript::RaiseOrders() {
  if (SpriteRenderer* sky = spriteRenderers_Sky.Get()) sky->SetSortingOrder(1);
  if (SpriteRenderer* water = spriteRenderers_WaterBg.Get()) water->SetSortingOrder(22);
}

ENGINE_REGISTER_COMPONENT(MapMoveScript)

}  // namespace game
