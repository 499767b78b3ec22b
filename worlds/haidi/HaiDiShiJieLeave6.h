// The sixth seabed stage: a tower on a reef above an old anchor. At the start the tower (change_tag)
// is tagged "hitobj", so the anchor's hook clangs when the toppled tower strikes it; its fall into
// the sea ends the stage.
#pragma once
#include "worlds/haidi/HaiDiShiJieStage.h"

namespace engine {
class GameObject;
}

namespace game {

class HaiDiShiJieLeave6 : public HaiDiShiJieStage {
  ENGINE_COMPONENT(HaiDiShiJieLeave6, HaiDiShiJieStage)
 public:
  static void Reflect(engine::TypeBuilder<HaiDiShiJieLeave6>& t);

  engine::Ref<FangYuTaScript> fangYuTaScript;
  engine::Ref<engine::GameObject> change_tag;

  void StartLeave() override;
  void EndLeave() override;
};

}  // namespace game
