/*
 * Maps one transform's position or turn onto another's angle or position, frame by frame. Each
 * Update asks the shared base for the target's transform, returns if there is none, then feeds a
 * fraction to Lerp and writes one axis of its own transform. Fractions that come from the base are
 * divided by dis, so Start must have run before the first Update.
 */
#include "gameplay/gears/GearFollowers.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GearFollowerBase)
ENGINE_REGISTER_COMPONENT(ChiLun5)
ENGINE_REGISTER_COMPONENT(ChiLunJoint6)
ENGINE_REGISTER_COMPONENT(MuBanMove6)
ENGINE_REGISTER_COMPONENT(MuBanMove7)
ENGINE_REGISTER_COMPONENT(LianTiaoUpScript)

using engine::Mathf::Lerp;

// Callers must test the result for null on every call. Only the warning is remembered, so a target
// set later is followed at once.
engine::Transform* GearFollowerBase::Target(engine::GameObject* target) {
  if (target) return target->GetTransform();
  if (!warnedTarget_) {
    // Once: the followers ask every frame.
    engine::Log::Warningf("{} \"{}\": target is not set or gone; it holds still", GetType().name, Name());
    warnedTarget_ = true;
  }
  return nullptr;
}

// Measures the distance from `from` on either side, so a range can be counted downward as well as
// upward. With from 2 and span 4, input 3 gives 0.25.
float GearFollowerBase::Fraction(float input, float from, float span) {
  if (span == 0) {
    if (!warnedSpan_) {
      engine::Log::Warningf("{} \"{}\": the input range is empty; it stays at the start of its range", GetType().name, Name());
      warnedSpan_ = true;
    }
    return 0;
  }
  return std::fabs(input - from) / span;
}

namespace {
void SetAngleZ(engine::Transform* t, float angle) {
  // x and y are read and written back so that only the z angle changes.
  const engine::Vector3 e = t->LocalEulerAngles();
  t->SetLocalEulerAngles({e.x, e.y, angle});
}
void SetWorldX(engine::Transform* t, float x) {
  engine::Vector3 p = t->Position();
  p.x = x;
  t->SetPosition(p);
}
void SetWorldY(engine::Transform* t, float y) {
  engine::Vector3 p = t->Position();
  p.y = y;
  t->SetPosition(p);
}
}  // namespace

// ---------------------------------------------------------------- ChiLun5

void ChiLun5::Reflect(engine::TypeBuilder<ChiLun5>& t) {
  t.Field("target", &ChiLun5::target)
      .Field("minY", &ChiLun5::minY)
      .Field("maxY", &ChiLun5::maxY)
      .Field("minAngles", &ChiLun5::minAngles)
      .Field("maxAngles", &ChiLun5::maxAngles)
      .Field("dis", &ChiLun5::dis);
}
// Replaces any value set in the scene; whoever changes a bound later must update dis too.
void ChiLun5::Start() { dis = maxY - minY; }
void ChiLun5::Update() {
  engine::Transform* t = Target(target.Get());
  if (!t) return;
  // The ends are swapped, so the angle falls as the target rises: with y from 2 to 6 and angles
  // from 0 to 90, a target at 3 gives 67.5.
  SetAngleZ(GetTransform(), Lerp(maxAngles, minAngles, Fraction(t->Position().y, minY, dis)));
}

// ---------------------------------------------------------------- ChiLunJoint6

void ChiLunJoint6::Reflect(engine::TypeBuilder<ChiLunJoint6>& t) {
  t.Field("target", &ChiLunJoint6::target)
      .Field("minX", &ChiLunJoint6::minX)
      .Field("maxY", &ChiLunJoint6::maxY)
      .Field("minAngles", &ChiLunJoint6::minAngles)
      .Field("maxAngles", &ChiLunJoint6::maxAngles)
      .Field("dis", &ChiLunJoint6::dis);
}
void ChiLunJoint6::Start() { dis = maxY - minX; }
void ChiLunJoint6::Update() {
  engine::Transform* t = Target(target.Get());
  if (!t) return;
  SetAngleZ(GetTransform(), Lerp(minAngles, maxAngles, Fraction(t->Position().x, minX, dis)));
}

// ---------------------------------------------------------------- MuBanMove6

void MuBanMove6::Reflect(engine::TypeBuilder<MuBanMove6>& t) {
  t.Field("target", &MuBanMove6::target)
      .Field("minX", &MuBanMove6::minX)
      .Field("maxY", &MuBanMove6::maxY)
      .Field("thismin", &MuBanMove6::thismin)
      .Field("thismax", &MuBanMove6::thismax)
      .Field("dis", &MuBanMove6::dis);
}
void MuBanMove6::Start() { dis = maxY - minX; }
void MuBanMove6::Update() {
  engine::Transform* t = Target(target.Get());
  if (!t) return;
  // With input 10 to 20 and output 1 to 5, a target at x 12.5 gives 4.
  SetWorldX(GetTransform(), Lerp(thismax, thismin, Fraction(t->Position().x, minX, dis)));
}

// ---------------------------------------------------------------- MuBanMove7

void MuBanMove7::Reflect(engine::TypeBuilder<MuBanMove7>& t) {
  t.Field("tartget", &MuBanMove7::tartget)
      .Field("timeAll", &MuBanMove7::timeAll)
      .Field("thisminX", &MuBanMove7::thisminX)
      .Field("thismaxX", &MuBanMove7::thismaxX);
}
void MuBanMove7::Update() {
  engine::Transform* t = Target(tartget.Get());
  if (!t) return;
  float a = std::fmod(t->LocalEulerAngles().z, 360.0f);
  // fmod keeps the sign, so -10 degrees becomes 350 here and the clamp then makes it 69.98.
  if (a < 0) a += 360;
  a = engine::Mathf::Clamp(std::max(a, 0.0f), 0.02f, 69.98f);
  // 35 degrees gives 0.5, which is x 397.365 with the default range.
  SetWorldX(GetTransform(), Lerp(thisminX, thismaxX, a / 70));
}

// ---------------------------------------------------------------- LianTiaoUpScript

void LianTiaoUpScript::Reflect(engine::TypeBuilder<LianTiaoUpScript>& t) {
  t.Field("target", &LianTiaoUpScript::target)
      .Field("maxY", &LianTiaoUpScript::maxY)
      .Field("minY", &LianTiaoUpScript::minY)
      .Field("dis", &LianTiaoUpScript::dis)
      .Field("thismaxY", &LianTiaoUpScript::thismaxY)
      .Field("thisminY", &LianTiaoUpScript::thisminY);
}
void LianTiaoUpScript::Start() { dis = maxY - minY; }
void LianTiaoUpScript::Update() {
  engine::Transform* t = Target(target.Get());
  if (!t) return;
  // Counted down from maxY: with the defaults dis is 5.95112, so a target at 15.48244 gives 0.5
  // and puts the chain at 22.1682.
  SetWorldY(GetTransform(), Lerp(thisminY, thismaxY, Fraction(t->Position().y, maxY, dis)));
}

}  // namespace game
