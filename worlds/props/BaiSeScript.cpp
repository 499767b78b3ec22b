#include "worlds/props/BaiSeScript.h"

#include "engine/physics/Collision2D.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "worlds/frame/StageProtocol.h"
#include "worlds/props/PropSounds.h"

namespace game {

void BaiSeScript::Reflect(engine::TypeBuilder<BaiSeScript>& t) { t.Field("busy", &BaiSeScript::busy); }

void BaiSeScript::Awake() {
  if (auto* relay = Collider2DEvent::Get(GetGameObject())) relay->Event_ColliderEnter2D.Add(this, &BaiSeScript::OnHit);
}

void BaiSeScript::OnHit(engine::GameObject*, const engine::Collision2D& c) {
  if (busy) return;
  busy = true;
  if (props::Tagged(c.Collider(), "JiGuangPao") || props::Tagged(c.Collider(), "hitobj"))
    props::Play(props::Variant("white_hit_small", 1, 2));
  StageProtocol::After(this, kDeafFor, &BaiSeScript::ClearBusy);
}

ENGINE_REGISTER_COMPONENT(BaiSeScript)

}  // namespace game
