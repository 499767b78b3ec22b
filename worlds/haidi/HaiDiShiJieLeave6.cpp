/*
 * Adds a tag and a tower to the shared stage start and end. Both overrides check for a repeated
 * call first, so a repeat reaches Begin or End without touching the tag or the tower again.
 */
#include "worlds/haidi/HaiDiShiJieLeave6.h"

#include <string>

#include "core/GameTags.h"
#include "engine/core/GameObject.h"
#include "worlds/towers/FangYuTaScript.h"

namespace game {

void HaiDiShiJieLeave6::Reflect(engine::TypeBuilder<HaiDiShiJieLeave6>& t) {
  t.Field("fangYuTaScript", &HaiDiShiJieLeave6::fangYuTaScript).Field("change_tag", &HaiDiShiJieLeave6::change_tag);
}

void HaiDiShiJieLeave6::StartLeave() {
  if (Started()) {
    Begin();  // logs the repeat
    return;
  }
  if (engine::GameObject* go = change_tag.Get()) go->SetTag(std::string(GameTags::hitobj));
  Begin();
  TowerOn(fangYuTaScript.Get());
}

void HaiDiShiJieLeave6::EndLeave() {
  if (!Ended()) TowerOff(fangYuTaScript.Get());
  End();
}

ENGINE_REGISTER_COMPONENT(HaiDiShiJieLeave6)

}  // namespace game
