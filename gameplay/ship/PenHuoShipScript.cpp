/*
 * Gives the base class this boat's sound profile and three animated parts, and turns a hit into a
 * sound, a physical knock and a shout. The knock acts on the same body that Ship drives, so the
 * tilt correction there works against it afterwards.
 */
#include "gameplay/ship/PenHuoShipScript.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/captain/CaptainScript.h"

namespace game {

void PenHuoShipScript::Reflect(engine::TypeBuilder<PenHuoShipScript>& t) {
  t.Field("skeletonAnimation_WeiGan", &PenHuoShipScript::skeletonAnimation_WeiGan)
      .Field("skeletonAnimation_ChuanSheng", &PenHuoShipScript::skeletonAnimation_ChuanSheng)
      .Field("skeletonAnimation_ChuanWei", &PenHuoShipScript::skeletonAnimation_ChuanWei)
      .Field("spriteRenderers", &PenHuoShipScript::spriteRenderers)
      .Field("BeiJi_Bool", &PenHuoShipScript::BeiJi_Bool);
  t.Method("OnHit", &PenHuoShipScript::OnHit);
}

const VariantShip::Profile& PenHuoShipScript::GetProfile() const {
  static const Profile p{SoundFamily::FireBomb,
                         {0.05f, "boat_fire_bomb_speed_up", 0.5f, "boat_fire_bomb_high_speed", 1},
                         {0.05f, "boat_fire_bomb_speed_down"},
                         {0.05f, "boat_fire_bomb_speed_down"},
                         ForceStopSound::Brake};
  return p;
}

std::vector<VariantShip::Part> PenHuoShipScript::Parts() const {
  return {{&skeletonAnimation_WeiGan, "fan_idle", true},
          {&skeletonAnimation_ChuanSheng, "chuansheng_idle", true},
          {&skeletonAnimation_ChuanWei, "chuanwei", false}};
}

void PenHuoShipScript::OnHit() {
  PlayOneShot("bird_hit_ship" + std::to_string(engine::Random::Range(1, 3)));
  // A missing body drops the knock alone; the sound and the shout still happen.
  if (engine::Rigidbody2D* body = ShipBody.Get()) {
    // An impulse acts at once and is divided by the mass: a body of mass 2 gains 5 units per
    // second downwards.
    body->AddForce({0, -10}, engine::ForceMode2D::Impulse);
    // Once the hull passes 5 degrees, Ship::FixedUpdate pulls it back; at 8 degrees it applies a
    // torque of -16 times the mass.
    body->AddTorque(15, engine::ForceMode2D::Impulse);
  }
  if (CaptainScript* c = Captain()) c->ShoutAngry();
}

ENGINE_REGISTER_COMPONENT(PenHuoShipScript)

}  // namespace game
