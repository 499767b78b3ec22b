// The last stage: three wooden gears of the old city's machinery, each held by a lock, and a row of
// platforms that the gears bring in one by one, each with an iron cannon on it. Each platform's lock
// brings the platform down; five seconds later the gears turn and bring the next one. Tearing all
// three gears out ends the world: at once when no platform is in play, else at the next summon step.
// The end tells the arm it is the last (AllEnd) before it asks for the hand-back, so the arm's
// return — or the arm at rest, at once — starts the finale.
#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "worlds/shuicheng/FeiQiShuiChengStage.h"

namespace game {

class ZhaoHuanScript;

class FeiQiShuiChengLeave9 : public FeiQiShuiChengStage {
  ENGINE_COMPONENT(FeiQiShuiChengLeave9, FeiQiShuiChengStage)
 public:
  static void Reflect(engine::TypeBuilder<FeiQiShuiChengLeave9>& t);

  using GearStartHandler = engine::Event<>;
  using GearStopHandler = engine::Event<>;

  static constexpr float kGearsTurnSeconds = 2;
  static constexpr float kNextSummonAfter = 5;

  void StartLeave() override;
  void EndLeave() override;
  void SummonStep();
  void StopGears();
  void Break1();
  void Break2();
  void Break3();
  void OnChiLunZhuan();
  void OnChiLunStop();

  engine::Ref<engine::GameObject> Lock1, Lock2, Lock3;
  // Platforms still to summon, in order.
  std::vector<engine::Ref<ZhaoHuanScript>> zhaoHuanScripts;
  bool break1 = false, break2 = false, break3 = false;
  bool allBreak = false;
  bool isZhaoHuan = false;
  engine::Ref<engine::GameObject> HuoHua1, HuoHua2;
  GearStartHandler chiLunZhuan;
  GearStopHandler chiLunStop;

 protected:
  std::vector<TiePaoScript*> Cannons() const override;

 private:
  void GearBroken(bool& flag, const char* goal);
  std::vector<engine::Ref<ZhaoHuanScript>> summoned_;
};

}  // namespace game
