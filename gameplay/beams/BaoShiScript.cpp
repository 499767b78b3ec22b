/*
 * Passes a beam along from piece to piece through nested OnBeamHit calls and takes it back through
 * OnBeamLeave. Each piece remembers what its ray last hit in hitObj and HitObjBaoShi, so a
 * receiver can be told when the ray moves off it. Two guards end a chain: lighting_ belongs to one
 * piece, while the depth counter is shared by them all. Line ends are placed during the hit, but
 * the line itself is switched on at the end of the frame.
 */
#include "gameplay/beams/BaoShiScript.h"

#include <algorithm>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "gameplay/beams/LineRendererTool.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BaoShiScript)

namespace {
// How deep the current beam update has gone; one frame's chain is synchronous, so a counter will do.
int g_chainDepth = 0;
// Shared by all pieces, so one loop in a scene does not fill the log on every beam update.
bool g_loopLogged = false;

// Ties the count to the scope of OnBeamHit, so it falls back as the nested calls return and is
// zero again between chains.
struct DepthGuard {
  DepthGuard() { ++g_chainDepth; }
  ~DepthGuard() { --g_chainDepth; }
};

// Mirrors d about the surface with normal n, which must have unit length. For d = (1, -1) and n =
// (0, 1), k is -2 and the result is (1, 1). The z part is dropped because beams run in the plane.
engine::Vector3 Reflect3(engine::Vector3 d, engine::Vector2 n) {
  const float k = 2 * (d.x * n.x + d.y * n.y);
  return {d.x - k * n.x, d.y - k * n.y, 0};
}
}  // namespace

void BaoShiScript::Reflect(engine::TypeBuilder<BaoShiScript>& t) {
  t.Field("StartObj", &BaoShiScript::StartObj)
      .Field("EndObj", &BaoShiScript::EndObj)
      .Field("lineRenderer", &BaoShiScript::lineRenderer)
      .Field("skeletonAnimation", &BaoShiScript::skeletonAnimation)
      .Field("BaoShiGuang", &BaoShiScript::BaoShiGuang)
      .Field("m_active", &BaoShiScript::m_active)
      .Field("baoShiColor", &BaoShiScript::baoShiColor)
      .Field("baoShiType", &BaoShiScript::baoShiType);
}

void BaoShiScript::OnBeamHit(const engine::RaycastHit2D& hit, engine::Vector3 direction,
                             const std::shared_ptr<engine::Material>& beamMaterial, int colour) {
  LightEven::OnBeamHit(hit, direction, beamMaterial, colour);
  // The first piece enters at depth 0, so 64 pieces can be lit and a 65th is refused. A refused
  // call changes nothing on the piece.
  if (lighting_ || g_chainDepth >= kMaxChainDepth) {
    if (!g_loopLogged) {
      engine::Log::Warningf("BaoShiScript \"{}\": the beam comes back to a piece it already lit (or runs {} pieces deep); "
                            "it stops here",
                            Name(), kMaxChainDepth);
      g_loopLogged = true;
    }
    return;
  }
  lighting_ = true;
  DepthGuard depth;

  const engine::Vector3 point{hit.point.x, hit.point.y, 0};
  if (engine::GameObject* s = StartObj.Get()) s->GetTransform()->SetPosition(point);
  engine::Vector3 rayStart;
  engine::Vector3 rayDir;
  if (baoShiType == GemKind::BaoShi) {
    if (engine::GameObject* glow = BaoShiGuang.Get()) {
      glow->GetTransform()->SetPosition(point);
      glow->SetActive(true);
    }
    // A provisional end 20 units away; it stands only if the ray finds nothing.
    if (engine::GameObject* e = EndObj.Get()) e->GetTransform()->SetPosition(point + direction * kOnwardLength);
    rayStart = point + direction * 2;
    rayDir = direction;
  } else {
    engine::LineRenderer* line = lineRenderer.Get();
    // The mirror's line takes over the incoming material, and that line's material is what gets
    // handed to the next piece, so it carries through a row of mirrors.
    if (line && beamMaterial) line->SetSharedMaterial(beamMaterial);
    reflectDirection = Reflect3(direction, hit.normal).Normalized();
    if (engine::GameObject* e = EndObj.Get()) e->GetTransform()->SetPosition(point + reflectDirection * kOnwardLength);
    // The small step off the surface keeps the ray from starting on the mirror's own edge.
    rayStart = point + reflectDirection * 0.01f;
    rayDir = reflectDirection;
  }

  // The ray reaches 100 units although the provisional line is 20 long, so a hit 60 units away
  // stretches the line to it.
  hits = engine::Physics2D::RaycastAll(engine::Vector2(rayStart), engine::Vector2(rayDir), kRayLength, engine::Physics2D::AllLayers);
  // The piece's own collider never ends its onward beam.
  std::erase_if(hits, [this](const engine::RaycastHit2D& h) { return h.GetGameObject() == GetGameObject(); });
  SetActive(BeamTargetState::Active);

  if (!hits.empty()) {
    const engine::RaycastHit2D first = hits.front();
    if (engine::GameObject* e = EndObj.Get()) e->GetTransform()->SetPosition({first.point.x, first.point.y, 0});
    // Refreshed now because the tool otherwise copies the moved ends only on the next physics
    // step.
    if (LineRendererTool* tool = lineRendererTool.Get()) tool->Refresh();
    // Comes before the new receiver is lit, so the previous one gets its OnBeamLeave first.
    SetHitObj(first.GetGameObject());
    engine::GameObject* next = hitObj.Get();
    if (next && next->CompareTag("BaoShi")) {
      if (LightEven* r = HitObjBaoShi.Get()) {
        if (baoShiType == GemKind::JingZi) {
          engine::LineRenderer* line = lineRenderer.Get();
          r->OnBeamHit(first, reflectDirection, line ? line->SharedMaterial() : beamMaterial, colour);
        } else {
          engine::LineRenderer* line = lineRenderer.Get();
          r->OnBeamHit(first, direction, line ? line->SharedMaterial() : nullptr, static_cast<int>(baoShiColor));
        }
      } else if (!warnedNoReceiver_) {
        engine::Log::Warningf("BaoShiScript \"{}\": \"{}\" is tagged BaoShi but has no LightEven; ignored", Name(), next->Name());
        warnedNoReceiver_ = true;
      }
    }
  } else {
    if (HitObjBaoShi) {
      // SetHitObj repeats this call while the reference is still set, which receivers must
      // tolerate.
      HitObjBaoShi->OnBeamLeave();
      SetHitObj(nullptr);
      HitObjBaoShi = {};
    }
    if (LineRendererTool* tool = lineRendererTool.Get()) tool->Refresh();
  }
  lighting_ = false;
}

// Puts this piece out and passes the news down the chain it was lighting.
void BaoShiScript::OnBeamLeave() {
  LightEven::OnBeamLeave();
  ShowLine(false);
  SetActive(BeamTargetState::Idle);
  if (baoShiType == GemKind::BaoShi)
    if (engine::GameObject* glow = BaoShiGuang.Get()) glow->SetActive(false);
  if (lighting_) return;  // a loop closing on this piece: its own onward beam is being cast right now
  if (LightEven* r = HitObjBaoShi.Get()) {
    // Cleared before the call so that a ring ends: if A lights B and B lights A, the call that
    // returns to A finds no receiver and goes no further.
    HitObjBaoShi = {};
    hitObj = {};
    r->OnBeamLeave();
  }
  hitObj = {};
  HitObjBaoShi = {};
}

// Switches the remembered target and tells the old receiver that the beam has left. The same
// object again is ignored, so a steady beam sends no leave calls. A target without a LightEven is
// still remembered, with an empty receiver.
void BaoShiScript::SetHitObj(engine::GameObject* obj) {
  if (obj == hitObj.Get()) return;
  if (hitObj.Get() == GetGameObject()) return;
  if (obj == GetGameObject()) return;
  if (LightEven* r = HitObjBaoShi.Get()) {
    HitObjBaoShi = {};
    r->OnBeamLeave();
  }
  HitObjBaoShi = {};
  if (obj) HitObjBaoShi = engine::Ref<LightEven>(obj->GetComponent<LightEven>());
  hitObj = engine::Ref<engine::GameObject>(obj);
}

// Both kinds of piece show and hide their line here, but only a gem has sound and animations.
// Repeated calls with the same state do nothing.
void BaoShiScript::SetActive(BeamTargetState s) {
  if (s == m_active) return;
  engine::SkeletonAnimation* anim = skeletonAnimation.Get();
  const bool gem = baoShiType == GemKind::BaoShi;
  if (s == BeamTargetState::Active) {
    StartRoutine(ShowLineAtFrameEnd());
    if (gem) {
      if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("gem_bright1", 0.5f, 1, false);
      if (anim) anim->SetAnimation(0, "baoshi_kaishi", false);
      After(0.3f, [this] {
        if (m_active == BeamTargetState::Active)
          if (engine::SkeletonAnimation* a = skeletonAnimation.Get()) a->SetAnimation(0, "baoshi_chixu", true);
      });
    }
  } else {
    if (gem) {
      if (anim) anim->SetAnimation(0, "baoshi_xiaoshi", false);
      After(0.6f, [this] {
        if (m_active == BeamTargetState::Idle)
          if (engine::SkeletonAnimation* a = skeletonAnimation.Get()) a->SetAnimation(0, "baoshi_idle", false);
      });
    }
    ShowLine(false);
  }
  m_active = s;
}

// Waits until the frame's beam calls have placed the line ends, so the line is not seen at its old
// position. The state is tested again because the beam may have left in the meantime.
engine::Routine BaoShiScript::ShowLineAtFrameEnd() {
  co_await engine::WaitForEndOfFrame();
  if (m_active == BeamTargetState::Active) ShowLine(true);
}

void BaoShiScript::ShowLine(bool on) {
  if (engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(on);
}

}  // namespace game
