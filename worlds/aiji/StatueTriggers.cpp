// The two statue triggers that break a pillar when the water reaches them.
#include "core/GameTags.h"
#include "engine/physics/Collider2D.h"
#include "worlds/aiji/ANuBiSiScript.h"
#include "worlds/aiji/AiJiBreakZhuZi.h"
#include "worlds/aiji/AiJiLeave6.h"
#include "worlds/aiji/FengShenScript.h"

namespace game {

void FengShenScript::Reflect(engine::TypeBuilder<FengShenScript>& t) { t.Field("aiJiBreakZhuZi", &FengShenScript::aiJiBreakZhuZi); }

// Keeps no record of an earlier entry, so another collider tagged Water calls Break again.
void FengShenScript::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag(GameTags::Water)) return;
  if (AiJiBreakZhuZi* pillar = aiJiBreakZhuZi.Get()) pillar->Break();
}

void ANuBiSiScript::Reflect(engine::TypeBuilder<ANuBiSiScript>& t) {
  t.Field("aiJiBreakZhuZi", &ANuBiSiScript::aiJiBreakZhuZi).Field("aiJiLeave6", &ANuBiSiScript::aiJiLeave6);
}

// Breaks the pillar and then reports to the stage, so the pillar has had its Break call by the
// time the stage hears of the water. The two references are tested separately: a missing pillar
// does not hold back the report, nor a missing stage the break.
void ANuBiSiScript::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag(GameTags::Water)) return;
  if (AiJiBreakZhuZi* pillar = aiJiBreakZhuZi.Get()) pillar->Break();
  if (AiJiLeave6* stage = aiJiLeave6.Get()) stage->OnDiaoXiangInWater();
}

ENGINE_REGISTER_COMPONENT(FengShenScript)
ENGINE_REGISTER_COMPONENT(ANuBiSiScript)

}  // namespace game
