/*
 * Turns trigger entries into splashes: OnEnter finds where the body is, picks the sound by tag,
 * and Splash makes the ripple and the pooled effect. Objects with other tags pass without a trace.
 */
#include "worlds/props/ShiTouLuoShuiHelp.h"

#include "core/SoundVariant.h"
#include "core/SceneObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/relays/Collider2DEvent.h"
#include "gameplay/water/WaterSurface.h"
#include "worlds/props/PropSounds.h"

namespace game {

void ShiTouLuoShuiHelp::Reflect(engine::TypeBuilder<ShiTouLuoShuiHelp>& t) {
  t.Field("waterSurface", &ShiTouLuoShuiHelp::waterSurface).Field("hight", &ShiTouLuoShuiHelp::hight).Field("width", &ShiTouLuoShuiHelp::width);
}

void ShiTouLuoShuiHelp::Awake() {
  if (auto* relay = Collider2DEvent::Get(GetGameObject())) relay->Event_TriggerEnter2D.Add(this, &ShiTouLuoShuiHelp::OnEnter);
}

void ShiTouLuoShuiHelp::OnEnter(engine::GameObject*, engine::Collider2D* other) {
  if (!other) return;
  engine::Rigidbody2D* body = other->AttachedRigidbody();
  // The collider may sit on a child object, so the position of the body that carries it is
  // preferred; a collider without a body uses its own. The tags below are still read from the
  // collider.
  engine::Vector3 at = body ? body->GetTransform()->Position() : other->GetTransform()->Position();
  if (props::Tagged(other, "ShiTou")) {
    Splash(at);
    props::Play("stone_fall_water");
  } else if (props::Tagged(other, "hitobj2") || props::Tagged(other, "DiaoXiang")) {
    Splash(at);
    props::Play(SoundVariant("laser_cannon_fall_water", 1, 3));
  } else if (props::Tagged(other, "PaoDan")) {
    props::Play("statue_fall_water1");
    Splash(at);
  }
}

void ShiTouLuoShuiHelp::Splash(engine::Vector3 position) {
  // The two effects are independent: with no water surface set the pooled splash still appears,
  // and if the pool gives nothing the ripple still runs.
  if (WaterSurface* water = waterSurface.Get()) water->Ripple(position, width, hight, false);
  if (engine::GameObject* splash = SceneObjectPool::Instance().Spawn("lizidiaoluo")) splash->GetTransform()->SetPosition(position);
}

ENGINE_REGISTER_COMPONENT(ShiTouLuoShuiHelp)

}  // namespace game
