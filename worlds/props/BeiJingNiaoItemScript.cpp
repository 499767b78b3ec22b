/*
 * Flies one bird across the screen. Launch stores the side, places the bird and sets a single
 * timed tilt, then FixedUpdate moves it from the stored side and Speed until the invisible event
 * switches the object off.
 */
#include "worlds/props/BeiJingNiaoItemScript.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay/relays/VisibleEvent.h"

namespace game {

using BD = BeiJingNiaoItemScript::BirdDirection;

void BeiJingNiaoItemScript::Reflect(engine::TypeBuilder<BeiJingNiaoItemScript>& t) {
  t.Field("m_fangXiang", &BeiJingNiaoItemScript::m_fangXiang).Field("Speed", &BeiJingNiaoItemScript::Speed).Method("Launch", &BeiJingNiaoItemScript::LaunchNumber);
}

void BeiJingNiaoItemScript::Awake() {
  if (auto* relay = VisibleEvent::Get(GetGameObject())) relay->Event_BecameInvisible.Add(this, &BeiJingNiaoItemScript::OnInvisible);
}

// The object is kept, not destroyed, so that the flock script can show and launch it again.
void BeiJingNiaoItemScript::OnInvisible() { GetGameObject()->SetActive(false); }

void BeiJingNiaoItemScript::Launch(BirdDirection direction) {
  m_fangXiang = direction;
  // LaunchNumber casts any int, so a 7 is stored but refused here and in FixedUpdate, and the bird
  // stands still.
  if (direction != BD::Left && direction != BD::Right) return;
  Speed = kSpeed;
  engine::Camera* cam = engine::Camera::Main();
  // Side and Speed are already set here, so without a camera the bird still flies, but from where
  // it stands and with no later tilt.
  if (!cam) {
    engine::Log::Warningf("BeiJingNiaoItemScript \"{}\": no main camera; the bird is not placed", Name());
    return;
  }
  engine::Transform* t = GetTransform();
  // The upper bound is exclusive, so the height is a whole number from 15 to 19.
  float y = static_cast<float>(engine::Random::Range(15, 20));
  if (direction == BD::Left) {
    float left = cam->ScreenToWorldPoint({0, 0, kPlaneDepth}).x;
    t->SetPosition({left - kOutside, y, 0});
    t->SetLocalScale({1, 1, 1});
    t->SetEulerAngles({0, 0, static_cast<float>(engine::Random::Range(-5, 5))});
    After(static_cast<float>(engine::Random::Range(2, 6)), [this] { TiltUp(); });
  } else {
    float right = cam->ScreenToWorldPoint({static_cast<float>(cam->PixelWidth()), 0, kPlaneDepth}).x;
    t->SetPosition({right + kOutside, y, 0});
    t->SetLocalScale({-1, 1, 1});
    t->SetEulerAngles({0, 0, static_cast<float>(engine::Random::Range(-4, 6))});
    After(static_cast<float>(engine::Random::Range(2, 6)), [this] { TiltDown(); });
  }
}

void BeiJingNiaoItemScript::TiltUp() {
  engine::Tweens::Rotate(GetTransform(), {0, 0, static_cast<float>(engine::Random::Range(0, 20))},
                         static_cast<float>(engine::Random::Range(1, 5)));
}

void BeiJingNiaoItemScript::TiltDown() {
  // This bird travels along minus Right, so a negative z makes it climb: at -19 degrees it heads
  // for about (-0.95, 0.33).
  engine::Tweens::Rotate(GetTransform(), {0, 0, static_cast<float>(engine::Random::Range(-19, 1))},
                         static_cast<float>(engine::Random::Range(1, 5)));
}

void BeiJingNiaoItemScript::FixedUpdate() {
  // An unlaunched bird already counts as Left by default; it stays put as long as Speed is 0.
  if (m_fangXiang != BD::Left && m_fangXiang != BD::Right) return;
  engine::Transform* t = GetTransform();
  // The path follows the bird's own axis, so the tilt tween bends the flight as well as the
  // picture.
  engine::Vector3 along = m_fangXiang == BD::Left ? t->Right() : t->Right() * -1.0f;
  t->SetPosition(t->Position() + along * (Speed * static_cast<float>(engine::Time::FixedDeltaTime())));
}

ENGINE_REGISTER_COMPONENT(BeiJingNiaoItemScript)

}  // namespace game
