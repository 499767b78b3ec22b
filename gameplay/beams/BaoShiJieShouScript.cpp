/*
 * Charges a receiver while a beam of its own colour rests on it, then breaks it apart in timed
 * stages. The beam calls only switch m_active; FixedUpdate does the filling while that state is
 * Active, so losing the beam pauses the charge. At 100 a chain of delayed calls runs Shatter and
 * then Break, and neither checks the state, so the break finishes even if the beam has gone by
 * then.
 */
#include "gameplay/beams/BaoShiJieShouScript.h"

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BaoShiJieShouScript)

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
void Play(const std::string& clip) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(clip, false, 1, 1, nullptr, false);
}
}  // namespace

void BaoShiJieShouScript::Reflect(engine::TypeBuilder<BaoShiJieShouScript>& t) {
  t.Field("rigidbody2Ds", &BaoShiJieShouScript::rigidbody2Ds)
      .Field("polygonCollider2D", &BaoShiJieShouScript::polygonCollider2D)
      .Field("parent", &BaoShiJieShouScript::parent)
      .Field("lieWen1", &BaoShiJieShouScript::lieWen1)
      .Field("lieWen2", &BaoShiJieShouScript::lieWen2)
      .Field("lieWen3", &BaoShiJieShouScript::lieWen3)
      .Field("HuiSeiLieWenDiaoLuo", &BaoShiJieShouScript::HuiSeiLieWenDiaoLuo)
      .Field("baoShiColor", &BaoShiJieShouScript::baoShiColor)
      .Field("skeletonAnimation", &BaoShiJieShouScript::skeletonAnimation)
      .Field("JieShouBaoShiGuang", &BaoShiJieShouScript::JieShouBaoShiGuang)
      .Field("stageActiveEvent", &BaoShiJieShouScript::stageActiveEvent)
      .Field("stageEvent", &BaoShiJieShouScript::stageEvent)
      .Field("m_active", &BaoShiJieShouScript::m_active)
      .Field("value", &BaoShiJieShouScript::value)
      .Field("Speed", &BaoShiJieShouScript::Speed)
      .Field("MaskPlane", &BaoShiJieShouScript::MaskPlane)
      .Field("StartPos", &BaoShiJieShouScript::StartPos)
      .Field("EndPos", &BaoShiJieShouScript::EndPos);
}

void BaoShiJieShouScript::OnBeamHit(const engine::RaycastHit2D& hit, engine::Vector3 direction,
                                    const std::shared_ptr<engine::Material>& beamMaterial, int colour) {
  LightEven::OnBeamHit(hit, direction, beamMaterial, colour);
  if (engine::GameObject* glow = JieShouBaoShiGuang.Get()) {
    // The glow keeps its own z, because the hit is a 2D point and has no depth to give it.
    glow->GetTransform()->SetPosition({hit.point.x, hit.point.y, glow->GetTransform()->Position().z});
    glow->SetActive(true);
  }
  // The glow above appears for a beam of any colour, but only a match starts the fill: a Red
  // receiver needs colour 2.
  if (colour == static_cast<int>(baoShiColor)) SetActive(BeamTargetState::Active);
}

void BaoShiJieShouScript::OnBeamLeave() {
  SetActive(BeamTargetState::Idle);
  Show(JieShouBaoShiGuang, false);
  LightEven::OnBeamLeave();
}

// OnBeamHit arrives on every beam update, so the early return is what keeps the sound and the
// opening animation from restarting each time. The delayed animations read m_active when they run,
// not when they are queued.
void BaoShiJieShouScript::SetActive(BeamTargetState s) {
  if (s == m_active) return;
  engine::SkeletonAnimation* anim = skeletonAnimation.Get();
  if (s == BeamTargetState::Active) {
    if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("gem_bright2", 0.5f, 1, false);
    if (!activeEventRaised_) {
      // Set before the event is raised, so a listener that leads back here cannot raise it a
      // second time.
      activeEventRaised_ = true;
      stageActiveEvent.Invoke();
    }
    // The Idle branch leaves the mask shown, in keeping with the fill value that is kept.
    Show(MaskPlane, true);
    if (anim) anim->SetAnimation(0, "baoshi_kaishi", false);
    After(0.3f, [this] {
      // The beam may have left within the 0.3 seconds; without this test the lit animation would
      // replace the fading one.
      if (m_active == BeamTargetState::Active)
        if (engine::SkeletonAnimation* a = skeletonAnimation.Get()) a->SetAnimation(0, "baoshi_chixu", false);
    });
  } else {
    if (anim) anim->SetAnimation(0, "baoshi_xiaoshi", false);
    After(0.6f, [this] {
      if (m_active == BeamTargetState::Idle)
        if (engine::SkeletonAnimation* a = skeletonAnimation.Get()) a->SetAnimation(0, "baoshi_idle", false);
    });
  }
  m_active = s;
}

void BaoShiJieShouScript::FixedUpdate() {
  if (m_active != BeamTargetState::Active) return;
  // Speed is added per physics step and not scaled by time: at Speed 1 an empty receiver needs 100
  // steps.
  value += Speed;
  if (engine::GameObject* mask = MaskPlane.Get())
    mask->GetTransform()->SetPosition(engine::Vector3::Lerp(StartPos, EndPos, value / 100));
  // The comparisons are strict and run from the highest down: 30 shows no crack yet, 31 shows the
  // first, 61 the second and 91 the third. Cracks already shown stay on.
  const char* crack = value > 90 ? "3" : value > 60 ? "2" : value > 30 ? "1" : nullptr;
  if (crack) {
    Show(value > 90 ? lieWen3 : value > 60 ? lieWen2 : lieWen1, true);
    Play("gem_creak" + std::to_string(engine::Random::Range(1, 3)));
  }
  if (value >= 100 && !shattering_) {
    // Once: several steps can run in one frame before the beam sees the collider is off.
    shattering_ = true;
    Play("gem_brick" + std::to_string(engine::Random::Range(1, 2)));
    if (engine::PolygonCollider2D* c = polygonCollider2D.Get()) c->SetEnabled(false);
    After(0.2f, [this] { Shatter(); });
  }
}

void BaoShiJieShouScript::Shatter() {
  if (engine::SkeletonAnimation* anim = skeletonAnimation.Get()) {
    anim->SetInitialSkinName("huisebaoshi");
    anim->Initialize(true);
    anim->GetGameObject()->SetActive(false);
  }
  Show(HuiSeiLieWenDiaoLuo, true);
  if (engine::Transform* p = parent.Get()) GetTransform()->SetParent(p, true);
  After(0.5f, [this] { Break(); });
}

// Runs 0.7 seconds after the fill reached 100: 0.2 before Shatter and 0.5 more before this.
void BaoShiJieShouScript::Break() {
  Play("stone_column" + std::to_string(engine::Random::Range(1, 2)));
  if (MgrTool* tool = App::GetMgrTool())
    tool->DelayCall(0.2f, [] { Play("stone_fall_column" + std::to_string(engine::Random::Range(1, 2))); });
  for (auto& ref : rigidbody2Ds) {
    engine::Rigidbody2D* body = ref.Get();
    if (!body) continue;
    // The type changes first because an impulse moves only a dynamic body.
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    const int a = engine::Random::Range(-1, 1);
    const int b = engine::Random::Range(1, 1);
    // The sideways part is scaled twice and the upward part once: a = -1 and b = 1 give an impulse
    // of (-100, 10).
    body->AddForce(engine::Vector2{a * 10.0f, static_cast<float>(b)} * 10.0f, engine::ForceMode2D::Impulse);
  }
  // Raised last, when the pieces are already released, so listeners see the finished break.
  stageEvent.Invoke();
}

}  // namespace game
