/*
 * Launches birds in one of two patterns chosen by an even draw. LaunchFlock sends the first bird
 * at once, and this component's own timers send the others, each shown before its launch.
 */
#include "worlds/props/BeiJingNiaoScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "worlds/props/BeiJingNiaoItemScript.h"

namespace game {

using BD = BeiJingNiaoItemScript::BirdDirection;

namespace {
// Draws 0 or 1, so both sides are equally likely.
BD RandomSide() { return engine::Random::Range(0, 2) == 0 ? BD::Right : BD::Left; }
void Show(BeiJingNiaoItemScript* bird) {
  if (bird) bird->GetGameObject()->SetActive(true);
}
}  // namespace

void BeiJingNiaoScript::Reflect(engine::TypeBuilder<BeiJingNiaoScript>& t) {
  t.Field("Niao1", &BeiJingNiaoScript::Niao1)
      .Field("Niao2", &BeiJingNiaoScript::Niao2)
      .Field("Niao3", &BeiJingNiaoScript::Niao3)
      .Method("LaunchFlock", &BeiJingNiaoScript::LaunchFlock);
}

void BeiJingNiaoScript::LaunchFlock() {
  BeiJingNiaoItemScript* first = Niao1.Get();
  // Draws 1 or 2: 1 gives the two-bird pattern, 2 the three-bird one with launches at 0, 1 and 2
  // s.
  if (engine::Random::Range(1, 3) == 1) {
    Show(first);
    if (first) first->Launch(RandomSide());
    After(kGap, [this] { LaunchSecond(); });
  } else {
    Show(first);
    if (first) first->Launch(BD::Left);
    After(kGap, [this] { LaunchPair(); });
  }
}

void BeiJingNiaoScript::LaunchSecond() {
  BeiJingNiaoItemScript* bird = Niao2.Get();
  if (!bird) return;
  // Shown first: the launch starts the bird's own timed tilt, which needs it active.
  Show(bird);
  bird->Launch(RandomSide());
}

void BeiJingNiaoScript::LaunchPair() {
  BeiJingNiaoItemScript* bird = Niao2.Get();
  Show(bird);
  if (bird) bird->Launch(BD::Right);
  // Scheduled even when Niao2 is empty, so the third bird still comes 2 s after the first.
  After(kGap, [this] { LaunchThird(); });
}

void BeiJingNiaoScript::LaunchThird() {
  BeiJingNiaoItemScript* bird = Niao3.Get();
  Show(bird);
  if (bird) bird->Launch(BD::Right);
}

ENGINE_REGISTER_COMPONENT(BeiJingNiaoScript)

}  // namespace game
