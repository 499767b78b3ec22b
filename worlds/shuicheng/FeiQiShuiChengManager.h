// The water-city scene's registry (on "MainGameManager"): the arm, the lock the claw will hinge onto,
// and the ninth stage, through which the arm, the claw, the locks and the stages find each other. It
// also starts the world's sound: the sea, then the music, both looped.
#pragma once
#include "engine/core/Component.h"

namespace game {

class FeiQiShuiChengLeave9;
class MuSuoScirpt;
class ZhuaShouScript;

class FeiQiShuiChengManager : public engine::Behaviour {
  ENGINE_COMPONENT(FeiQiShuiChengManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FeiQiShuiChengManager>& t);

  void Start() override;

  // The current lock; set when the arm is aimed at one.
  engine::Ref<MuSuoScirpt> muSuoScirpt;
  engine::Ref<ZhuaShouScript> zhuaShouScript;
  engine::Ref<FeiQiShuiChengLeave9> feiQiShuiChengLeave9;
};

}  // namespace game
