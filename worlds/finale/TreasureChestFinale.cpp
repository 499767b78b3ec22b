/*
 * Drives the chest through one state variable, with SetChestState as the way in for timers,
 * arrival steps and derived classes. Entering a state plays its animation and schedules the
 * delayed calls that lead to the next one, down to End, which starts the win sequence. Delayed
 * calls are not cancelled here when the state changes, so they check it again when they fire. The
 * sparkle runs beside this on its own tween and fades when the chest opens.
 */
#include "worlds/finale/TreasureChestFinale.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIEventListener.h"
#include "worlds/frame/WinSceneScript.h"

namespace game {

using S = TreasureChestFinale::BaoXiangState;

void TreasureChestFinale::Reflect(engine::TypeBuilder<TreasureChestFinale>& t) {
  t.Field("skeletonAnimation", &TreasureChestFinale::skeletonAnimation)
      .Field("particleSystem1", &TreasureChestFinale::particleSystem1)
      .Field("winSceneScript", &TreasureChestFinale::winSceneScript)
      .Field("BaoXiangEnd", &TreasureChestFinale::BaoXiangEnd)
      .Field("m_baoXiangState", &TreasureChestFinale::m_baoXiangState);
}

engine::GameObject* TreasureChestFinale::ChestObject() const {
  engine::SkeletonAnimation* chest = skeletonAnimation.Get();
  return chest ? chest->GetGameObject() : nullptr;
}

engine::BoxCollider2D* TreasureChestFinale::ChestCollider() const {
  // Looked up on each call and null when the chest or its collider is missing, so callers test the
  // result.
  engine::GameObject* chest = ChestObject();
  return chest ? chest->GetComponent<engine::BoxCollider2D>() : nullptr;
}

void TreasureChestFinale::SetChestState(BaoXiangState s) {
  if (s == m_baoXiangState) return;
  // An opened chest only finishes, and a finished one stays: a late jump or idle step must not
  // replay the opening or its sound.
  if (m_baoXiangState == S::End) return;
  if (m_baoXiangState == S::Open && s != S::End) return;
  const Timing& t = GetTiming();
  switch (s) {
    case S::Idle:
      Play("5_idle", true);
      // An idle time of 0 sets no timer; the chest then loops its idle until a jump or an opening
      // is asked for from elsewhere.
      if (t.idle > 0) After(t.idle, [this] { OnIdleTimeout(); });
      break;
    case S::Tiao:
      Play("4_tiao", false);
      After(t.tiao, [this] { OnTiaoTimeout(); });
      break;
    case S::Open: {
      FadeOutSparkle();
      if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(t.openSound, false, 1, 1, nullptr, false);
      Play("1_kaishi", false);
      // Copied into a string that the delayed call owns, so the name does not depend on the
      // timing's pointer later.
      std::string closing = t.closing;
      After(t.a, [this] { Play("2_chixu", false); });
      // All three delays count from the moment of opening, hence the sums: with a, b, c of 0.9, 1
      // and 0.833 the steps fall at 0.9, 1.9 and 2.733 s.
      After(t.a + t.b, [this, closing] { Play(closing.c_str(), false); });
      After(t.a + t.b + t.c, [this] { FinishChest(); });
      break;
    }
    case S::End:
      // Taps end here even if nobody tapped the chest before it opened.
      if (engine::BoxCollider2D* box = ChestCollider()) box->SetEnabled(false);
      if (WinSceneScript* win = winSceneScript.Get()) win->ShowWin();
      else engine::Log::Errorf("{} \"{}\": winSceneScript is not set; the world cannot be won", GetType().name, Name());
      break;
    // Going back to None plays nothing; a pending idle or jump timeout then finds another state
    // and does nothing.
    case S::None:
      break;
  }
  // Stored after the entry step, so the timed checks see the new state.
  m_baoXiangState = s;
}

void TreasureChestFinale::OnIdleTimeout() {
  // The check drops a timer that outlived its state: with idle 7 and an opening at 1 s, this fires
  // at 7 s, finds the chest past Idle and leaves it alone.
  if (m_baoXiangState == S::Idle) SetChestState(S::Tiao);
}

void TreasureChestFinale::OnTiaoTimeout() {
  // With BaoXiangEnd false, idling and jumping alternate until AutoOpenChest breaks the cycle.
  if (m_baoXiangState == S::Tiao) SetChestState(BaoXiangEnd ? S::Open : S::Idle);
}

void TreasureChestFinale::Play(const char* animation, bool loop) {
  if (engine::SkeletonAnimation* chest = skeletonAnimation.Get()) chest->SetAnimation(0, animation, loop);
}

bool TreasureChestFinale::FirstArrival() {
  if (arrived_) return false;
  arrived_ = true;
  return true;
}

void TreasureChestFinale::StartChest(float autoOpenAfter) {
  SetChestState(S::Idle);
  RegisterTap();
  // If a jump has already led to the opening, this later call finds Open or End and SetChestState
  // ignores it.
  After(autoOpenAfter, [this] { AutoOpenChest(); });
}

void TreasureChestFinale::RegisterTap() {
  engine::GameObject* chest = ChestObject();
  if (!chest) {
    engine::Log::Errorf("{} \"{}\": skeletonAnimation is not set; the chest cannot be tapped", GetType().name, Name());
    return;
  }
  if (engine::UIEventListener* l = engine::UIEventListener::Get(chest)) l->onClick.Set(this, &TreasureChestFinale::OnChestTapped);
}

void TreasureChestFinale::OnChestTapped(engine::GameObject* chest) {
  if (MgrTool* tool = App::GetMgrTool()) tool->PopBounce(chest, 0, false);
  // Only the first tap counts.
  if (engine::BoxCollider2D* box = ChestCollider()) box->SetEnabled(false);
}

engine::TweenHandle TreasureChestFinale::TweenRate(float& rate, const engine::Ref<engine::ParticleSystem>& system, float to,
                                                   float seconds) {
  float* value = &rate;
  // The closure keeps its own reference and resolves it on each write, so the rate goes on
  // changing even when the particle system is gone.
  engine::Ref<engine::ParticleSystem> ps = system;
  auto write = [value, ps](float v) {
    *value = v;
    if (engine::ParticleSystem* p = ps.Get()) p->SetRateOverTime(v);
  };
  // Owned by this finale: the tween ends with it, so `value` never outlives its member.
  return engine::Tweens::To([value] { return *value; }, write, to, seconds, this);
}

void TreasureChestFinale::StartSparkle() {
  if (engine::ParticleSystem* ps = particleSystem1.Get()) ps->GetGameObject()->SetActive(true);
  // The old tween is killed first so that two never write the same rate.
  sparkleTween_.Kill();
  sparkleTween_ = TweenRate(sparkleRate_, particleSystem1, kSparkleRate, kSparkleRise);
}

void TreasureChestFinale::FadeOutSparkle() {
  sparkleTween_.Kill();
  // The tween starts from the current value, so a fade that interrupts the rise begins at the rate
  // reached, not at 8.
  sparkleTween_ = TweenRate(sparkleRate_, particleSystem1, 0, kSparkleFall);
}

ENGINE_REGISTER_COMPONENT(TreasureChestFinale)

}  // namespace game
