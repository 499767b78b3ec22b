/*
 * Runs one summoned platform through its life: Appear, StartLeave, then BreakAll. Appear fetches
 * the manager and the arm by name from the scene and starts the slide, whose completion calls
 * StartLeave to wake the cannon and bind the taps. BreakAll undoes those bindings, turns the parts
 * into loose bodies and schedules the stage's next SummonStep. The flags appeared_ and broken_ are
 * not reset here, so each instance arrives once and breaks once.
 */
#include "worlds/shuicheng/ZhaoHuanScript.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "worlds/shuicheng/FeiQiShuiChengLeave9.h"
#include "worlds/shuicheng/FeiQiShuiChengManager.h"
#include "worlds/shuicheng/ShuiChengTaps.h"
#include "worlds/shuicheng/ZhuaShouScript.h"
#include "worlds/towers/TiePaoScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ZhaoHuanScript)

void ZhaoHuanScript::Reflect(engine::TypeBuilder<ZhaoHuanScript>& t) {
  t.Field("Lock1", &ZhaoHuanScript::Lock1)
      .Field("Pao", &ZhaoHuanScript::Pao)
      .Field("skeletonAnimation", &ZhaoHuanScript::skeletonAnimation)
      .Field("tiePaoScript", &ZhaoHuanScript::tiePaoScript)
      .Field("YouTui", &ZhaoHuanScript::YouTui)
      .Field("PingTai", &ZhaoHuanScript::PingTai)
      .Field("TiePao", &ZhaoHuanScript::TiePao)
      .Field("zhuaShouScript", &ZhaoHuanScript::zhuaShouScript)
      .Field("feiQiShuiChengManager", &ZhaoHuanScript::feiQiShuiChengManager)
      .Field("boxCollider2D", &ZhaoHuanScript::boxCollider2D);
  t.Method("Appear", &ZhaoHuanScript::Appear)
      .Method("StartLeave", &ZhaoHuanScript::StartLeave)
      .Method("BreakAll", &ZhaoHuanScript::BreakAll);
}

void ZhaoHuanScript::Appear() {
  if (appeared_) return;
  appeared_ = true;
  // When the manager is found, its references replace the ones set on the component; otherwise the
  // existing ones stay in use.
  if (engine::GameObject* mgrObject = engine::GameObject::Find("MainGameManager"))
    if (auto* mgr = mgrObject->GetComponent<FeiQiShuiChengManager>()) {
      feiQiShuiChengManager = mgr;
      zhuaShouScript = mgr->zhuaShouScript;
    }
  if (!feiQiShuiChengManager)
    engine::Log::Errorf("ZhaoHuanScript \"{}\": no \"MainGameManager\" with its manager; the platform cannot be tapped", Name());
  // The tween can outlast this component, so its callback goes through a Ref and not a bare this.
  engine::Ref<ZhaoHuanScript> self(this);
  engine::Tweens::LocalMove(GetTransform(), kSpot, kSlideSeconds).OnComplete([self] {
    if (self) self->StartLeave();
  });
}

void ZhaoHuanScript::StartLeave() {
  if (engine::BoxCollider2D* c = boxCollider2D.Get()) c->SetEnabled(true);
  if (TiePaoScript* cannon = tiePaoScript.Get()) cannon->SetPaoState(PaoState::idel);
  engine::Ref<TiePaoScript> cannon = tiePaoScript;
  // The cannon goes to its death state as soon as the arm accepts the lock as its target, before
  // the claw has left; a refused tap leaves it firing.
  shuicheng::BindLockTap(this, zhuaShouScript.Get(), Lock1.Get(), [cannon] {
    if (cannon) cannon->SetPaoState(PaoState::death);
  });
  engine::Ref<engine::Rigidbody2D> body = TiePao;
  engine::Ref<ZhuaShouScript> arm = zhuaShouScript;
  engine::Ref<engine::GameObject> pao = Pao;
  shuicheng::OnTap(this, Pao.Get(), [body, arm, cannon, pao] {
    if (pao && pao->Layer() == shuicheng::kKnockedCannonLayer) return;
    // A body with frozen constraints would not move when hit, so they are lifted before the claw
    // is sent.
    if (engine::Rigidbody2D* b = body.Get()) b->SetConstraints(engine::RigidbodyConstraints2D::None);
    shuicheng::TapCannon(arm.Get(), cannon.Get());
  }, "Pao");
}

void ZhaoHuanScript::BreakAll() {
  // Bound to more than one event, a second break would summon two platforms at once.
  if (broken_) {
    engine::Log::Infof("ZhaoHuanScript \"{}\": BreakAll again; the platform is down already", Name());
    return;
  }
  broken_ = true;
  if (TiePaoScript* cannon = tiePaoScript.Get()) cannon->SetPaoState(PaoState::death);
  // The wreck layer is 12, not the knocked layer 22 that the cannon's handler tests for, so the
  // handlers themselves have to be removed to stop taps on the wreckage.
  shuicheng::StopTaps(Lock1.Get());
  shuicheng::StopTaps(Pao.Get());
  for (engine::Rigidbody2D* b : {YouTui.Get(), PingTai.Get()})
    if (b) b->GetGameObject()->SetLayer(kWreckLayer);
  if (engine::Rigidbody2D* cannonBody = TiePao.Get()) {
    cannonBody->GetGameObject()->SetLayer(kWreckLayer);
    cannonBody->SetConstraints(engine::RigidbodyConstraints2D::None);
    cannonBody->WakeUp();
    if (engine::SkeletonAnimation* anim = skeletonAnimation.Get()) anim->SetSortingOrder(kFallenCannonOrder);
  }
  for (engine::Rigidbody2D* b : {YouTui.Get(), PingTai.Get()})
    if (b) {
      b->SetConstraints(engine::RigidbodyConstraints2D::None);
      // Waking the body makes it start to fall at once; a sleeping body is left out of the
      // simulation.
      b->WakeUp();
    }
  // This comes after the constraints are lifted, since a frozen deck would ignore the impulse. It
  // throws the deck left and slightly up.
  if (engine::Rigidbody2D* deck = PingTai.Get()) deck->AddForce({-100, 20}, engine::ForceMode2D::Impulse);
  FeiQiShuiChengLeave9* stage = feiQiShuiChengManager ? feiQiShuiChengManager->feiQiShuiChengLeave9.Get() : nullptr;
  if (!stage) {
    engine::Log::Errorf("ZhaoHuanScript \"{}\": the manager names no last stage; no platform follows", Name());
    return;
  }
  // The flag is cleared at once, while SummonStep follows after the delay; the Ref covers a stage
  // destroyed in between.
  stage->isZhaoHuan = false;
  engine::Ref<FeiQiShuiChengLeave9> stageRef(stage);
  After(FeiQiShuiChengLeave9::kNextSummonAfter, [stageRef] {
    if (FeiQiShuiChengLeave9* s = stageRef.Get()) s->SummonStep();
  });
}

}  // namespace game
