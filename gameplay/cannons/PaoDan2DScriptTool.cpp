/*
 * Start derives a climb speed and a tilt from the straight distance to the target, and Update
 * plays them back frame by frame once moving_ is set. Direction and rates are fixed at Start, so a
 * target that moves later is not followed.
 */
#include "gameplay/cannons/PaoDan2DScriptTool.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PaoDan2DScriptTool)

namespace {
constexpr float kGravity = 9.8f;
}

void PaoDan2DScriptTool::Reflect(engine::TypeBuilder<PaoDan2DScriptTool>& t) {
  t.Field("g", &PaoDan2DScriptTool::g)
      .Field("target", &PaoDan2DScriptTool::target)
      .Field("speed", &PaoDan2DScriptTool::speed)
      .Field("riseSpeed", &PaoDan2DScriptTool::riseSpeed)
      .Field("direction", &PaoDan2DScriptTool::direction)
      .Field("tiltRate", &PaoDan2DScriptTool::tiltRate)
      .Field("tiltAngle", &PaoDan2DScriptTool::tiltAngle)
      .Field("elapsed", &PaoDan2DScriptTool::elapsed);
}

void PaoDan2DScriptTool::Start() {
  engine::GameObject* to = target.Get();
  const engine::Vector3 from = GetTransform()->Position();
  const float distance = to ? engine::Vector3::Distance(from, to->GetTransform()->Position()) : 0;
  // Without a target, a speed or a distance there is no flight time to divide by: stay put.
  if (!to || !(speed > 0) || !(distance > 1e-5f)) {
    engine::Log::Warningf("PaoDan2DScriptTool \"{}\": {}; it does not fly", Name(),
                          to ? "its target is where it stands or its speed is not positive" : "target is not set");
    return;
  }
  // Half the flight climbs and half falls, which cancels out at the target: 20 units at speed 10
  // take 2 s, half is 1 s, and riseSpeed becomes 9.8.
  const float flight = distance / speed;
  const float half = flight / 2;
  riseSpeed = kGravity * half;
  tiltAngle = std::atan(riseSpeed / speed) * 57.29578f;
  GetTransform()->SetEulerAngles({0, 0, tiltAngle});
  // Level is reached at half time and the mirrored angle at the end: in the same example about
  // 44.4 degrees are lost per second.
  tiltRate = tiltAngle / half;
  direction = to->GetTransform()->Position() - from;
  // Set last, so after an early exit above Update does nothing.
  moving_ = true;
}

void PaoDan2DScriptTool::Update() {
  if (!moving_) return;
  const float dt = static_cast<float>(engine::Time::DeltaTime());
  elapsed += dt;
  engine::Transform* t = GetTransform();
  // direction keeps its full length, so it is normalised here to make speed mean units per second
  // along the line.
  t->SetPosition(t->Position() + direction.Normalized() * (speed * dt) + engine::Vector3{0, 1, 0} * ((riseSpeed - kGravity * elapsed) * dt));
  t->SetEulerAngles({0, 0, tiltAngle - tiltRate * elapsed});
}

}  // namespace game
