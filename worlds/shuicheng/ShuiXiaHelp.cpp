/*
 * Starts the arm's delayed reel-in when an object with the claw's tag collides with this one.
 */
#include "worlds/shuicheng/ShuiXiaHelp.h"

#include "core/GameTags.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "worlds/shuicheng/ZhuaShouScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShuiXiaHelp)

void ShuiXiaHelp::Reflect(engine::TypeBuilder<ShuiXiaHelp>& t) {
  t.Field("zhuaShouScript", &ShuiXiaHelp::zhuaShouScript);
}

void ShuiXiaHelp::OnCollisionEnter2D(const engine::Collision2D& c) {
  engine::GameObject* other = c.GetGameObject();
  if (!other || !other->CompareTag(GameTags::ZhuaZi)) return;
  // Repeated contacts each start a delay, but StartRetract drops calls made while a reel-in runs.
  if (ZhuaShouScript* arm = zhuaShouScript.Get()) arm->RetractAfterDelay();
}

}  // namespace game
