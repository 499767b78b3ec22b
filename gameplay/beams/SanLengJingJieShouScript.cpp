/*
 * Charges while any beam rests on it, whatever its colour, and once full teleports the ship in a
 * one-way sequence. Update gathers the time and SetActive guards the states. From Full on, timers
 * and tween completions drive everything: StartTeleport, DissolveShip, Reappear, then Arrived.
 * Between the last three, dissolved_ holds the ship's renderers with their former shaders, through
 * which SetShipFloat animates them and Arrived restores them.
 */
#include "gameplay/beams/SanLengJingJieShouScript.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/captain/CaptainScript.h"
#include "gameplay/laser/JiGuangPaoScript.h"
#include "gameplay/ship/JiGuangShipScript.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SanLengJingJieShouScript)

namespace {
void Audio(const std::string& clip) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio(clip, false, 1, 1, nullptr, false);
}
void StopClip(const std::string& clip) {
  if (MgrAudio* audio = App::GetMgrAudio()) audio->StopAudio(clip, 0, false);
}
void Anim(const engine::Ref<engine::SkeletonAnimation>& a, const char* name, bool loop) {
  if (engine::SkeletonAnimation* s = a.Get()) s->SetAnimation(0, name, loop);
}
}  // namespace

void SanLengJingJieShouScript::Reflect(engine::TypeBuilder<SanLengJingJieShouScript>& t) {
  t.Field("captainScript", &SanLengJingJieShouScript::captainScript)
      .Field("skeletonAnimation", &SanLengJingJieShouScript::skeletonAnimation)
      .Field("skeletonAnimation_FanShe", &SanLengJingJieShouScript::skeletonAnimation_FanShe)
      .Field("stageEvent", &SanLengJingJieShouScript::stageEvent)
      .Field("jiGuangPaoScript", &SanLengJingJieShouScript::jiGuangPaoScript)
      .Field("skeletonAnimation_Light", &SanLengJingJieShouScript::skeletonAnimation_Light)
      .Field("m_shader", &SanLengJingJieShouScript::m_shader)
      .Field("pos1", &SanLengJingJieShouScript::pos1)
      .Field("pos2", &SanLengJingJieShouScript::pos2)
      .Field("value", &SanLengJingJieShouScript::value)
      .Field("ship", &SanLengJingJieShouScript::ship)
      .Field("skeletonAnimation_BaoShiFaShe", &SanLengJingJieShouScript::skeletonAnimation_BaoShiFaShe)
      .Field("ChuXianPos", &SanLengJingJieShouScript::ChuXianPos)
      .Field("m_active", &SanLengJingJieShouScript::m_active);
}

// Keeps the reflected-light skeleton fully transparent until DissolveShip fades it in.
void SanLengJingJieShouScript::Start() { TintFanShe(0); }

void SanLengJingJieShouScript::TintFanShe(float alpha) {
  // Stored as well as applied, because the tween reads its starting value from here.
  fanSheAlpha = alpha;
  if (engine::SkeletonAnimation* s = skeletonAnimation_FanShe.Get()) s->GetMaterial()->SetColor({1, 1, 1, alpha});
}

void SanLengJingJieShouScript::OnBeamHit(const engine::RaycastHit2D& hit, engine::Vector3 direction,
                                         const std::shared_ptr<engine::Material>& beamMaterial, int colour) {
  LightEven::OnBeamHit(hit, direction, beamMaterial, colour);
  SetActive(PrismState::Active);
}

void SanLengJingJieShouScript::OnBeamLeave() {
  if (m_active == PrismState::Active) SetActive(PrismState::Idle);
  LightEven::OnBeamLeave();
}

void SanLengJingJieShouScript::Update() {
  if (m_active != PrismState::Active) return;
  // Idle does not reset value, so interrupted charges add up: two beams of one second count the
  // same as one of two.
  value += static_cast<float>(engine::Time::DeltaTime());
  if (value > kFullSeconds) SetActive(PrismState::Full);
}

// Full is final: once it is reached every later call returns at once, so the teleport starts a
// single time.
void SanLengJingJieShouScript::SetActive(PrismState s) {
  if (s == m_active || m_active == PrismState::Full) return;
  switch (s) {
    case PrismState::Active:
      Audio("prism_beam");
      Anim(skeletonAnimation, "faguang", true);
      Anim(skeletonAnimation_Light, "chixu", true);
      break;
    case PrismState::Idle:
      StopClip("prism_beam");
      Anim(skeletonAnimation, "xiaoshi", true);
      Anim(skeletonAnimation_Light, "xiaoshi", false);
      After(0.2f, [this] {
        // If the beam came back within 0.2 seconds, the idle animations must not replace the
        // glowing ones.
        if (m_active != PrismState::Idle) return;
        Anim(skeletonAnimation, "idle", false);
        Anim(skeletonAnimation_Light, "idle", false);
      });
      break;
    case PrismState::Full:
      m_active = s;  // stored first: disarming the gun below calls OnBeamLeave, which Full ignores
      StartTeleport();
      return;
  }
  m_active = s;
}

// ---------------------------------------------------------------- the teleport

void SanLengJingJieShouScript::StartTeleport() {
  StopClip("prism_beam");
  if (JiGuangPaoScript* gun = jiGuangPaoScript.Get()) gun->RemoveFingerHandlers();
  After(0, [this] { Anim(skeletonAnimation, "idle", false); });
  // The delays in this method all count from the same moment, so the shout comes at 0.4 seconds
  // and the dissolve at 1.0, not one after the other.
  After(0.2f, [this] {
    Audio("twinkle_mirror");
    Anim(skeletonAnimation_Light, "idle", false);
  });
  After(0.4f, [this] {
    if (CaptainScript* c = captainScript.Get()) c->ShoutAngry();
    Audio("reflex_big_beam");
    Anim(skeletonAnimation_BaoShiFaShe, "animation", false);
  });
  After(1.0f, [this] { DissolveShip(); });
}

void SanLengJingJieShouScript::DissolveShip() {
  // The tweens hold this reference and test it on every call: if the component is gone, the
  // getters give 0 and the setters do nothing.
  engine::Ref<SanLengJingJieShouScript> self(this);
  Audio("player_virtual_transmit");
  engine::Tweens::To([self] { return self ? self->fanSheAlpha : 0.0f; },
                     [self](float a) { if (self) self->TintFanShe(a); }, 0.725f, 1.5f, this);
  if (engine::SkeletonAnimation* s = skeletonAnimation_FanShe.Get()) s->GetGameObject()->SetActive(true);

  JiGuangShipScript* boat = ship.Get();
  if (!boat) {
    engine::Log::Warningf("SanLengJingJieShouScript \"{}\": ship is not set; nothing to teleport", Name());
    return;
  }
  boat->OpenPortal();
  // Drops what an earlier run gathered, so the shader lists match the renderers gathered now.
  dissolved_.clear();
  const std::shared_ptr<engine::Shader> shader = engine::Shader::Find(m_shader);
  auto gather = [&](engine::Renderer* r) {
    Dissolved d{engine::Ref<engine::Renderer>(r), {}};
    for (engine::Material* m : r->GetMaterials()) {
      // Saved in material order, since Arrived pairs shaders and materials by index. It must come
      // before the swap below, or the replacement would be saved instead. If the shader is not
      // found, the materials keep their own.
      d.shaders.push_back(m->GetShader());
      if (shader) m->SetShader(shader);
      m->SetFloat("_Destroyer_Value_1", 0);
    }
    dissolved_.push_back(std::move(d));
  };
  for (engine::SpriteRenderer* r : boat->GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) gather(r);
  for (engine::MeshRenderer* r : boat->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>()) gather(r);
  // The tween starts from the value its getter returns, so this makes it run from 0 to 1.
  dissolve = 0;

  // Linear over 5 seconds, so the value is 0.5 after 2.5 seconds. Its completion, not a separate
  // timer, starts the return.
  engine::Tweens::To([self] { return self ? self->dissolve : 0.0f; },
                     [self](float v) { if (self) { self->dissolve = v; self->SetShipFloat("_Destroyer_Value_1", v); } }, 1, 5, this)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] { if (self) self->Reappear(); });
  // Sounds 0.1 seconds before the dissolve ends.
  if (MgrTool* tool = App::GetMgrTool()) tool->DelayCall(4.9f, [] { Audio("whoosh_flash"); });
  // The fade starts 0.5 seconds in and lasts 4, so it is over at 4.5, before the ship is moved at
  // 5.
  After(0.5f, [this, self] {
    engine::Tweens::To([self] { return self ? self->spriteFade : 0.0f; },
                       [self](float v) { if (self) { self->spriteFade = v; self->SetShipFloat("_SpriteFade", v); } }, 0, 4, this)
        .SetEase(engine::Ease::Linear);
  });
}

// Moves the ship while it is fully dissolved and faded, so the jump is not seen, then plays both
// tweens backwards. Without ChuXianPos the ship reappears where it stands.
void SanLengJingJieShouScript::Reappear() {
  engine::Ref<SanLengJingJieShouScript> self(this);
  JiGuangShipScript* boat = ship.Get();
  if (!boat) return;
  if (engine::GameObject* at = ChuXianPos.Get()) boat->GetTransform()->SetPosition(at->GetTransform()->Position());
  boat->OpenPortal();
  After(0.5f, [this, self] {
    Audio("player_transmit_appear");
    engine::Tweens::To([self] { return self ? self->dissolve : 0.0f; },
                       [self](float v) { if (self) { self->dissolve = v; self->SetShipFloat("_Destroyer_Value_1", v); } }, 0, 5,
                       this)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] { if (self) self->Arrived(); });
    // Counted from inside the outer delay: the fade-in runs from 1.0 to 5.0 seconds after
    // Reappear, and the dissolve ends at 5.5, when Arrived is called.
    After(0.5f, [this, self] {
      engine::Tweens::To([self] { return self ? self->spriteFade : 0.0f; },
                         [self](float v) { if (self) { self->spriteFade = v; self->SetShipFloat("_SpriteFade", v); } }, 1, 4,
                         this)
          .SetEase(engine::Ease::Linear);
    });
  });
}

void SanLengJingJieShouScript::Arrived() {
  for (Dissolved& d : dissolved_) {
    engine::Renderer* r = d.renderer.Get();
    // A renderer may have been destroyed during the seconds the teleport takes.
    if (!r) continue;
    std::vector<engine::Material*> mats = r->GetMaterials();
    // Both sizes are checked because a renderer's material list may have changed since its shaders
    // were saved.
    for (size_t i = 0; i < mats.size() && i < d.shaders.size(); ++i)
      if (d.shaders[i]) mats[i]->SetShader(d.shaders[i]);
  }
  if (CaptainScript* c = captainScript.Get()) c->Cheer();
  if (JiGuangShipScript* boat = ship.Get()) {
    // Control returns only here, after the shaders are restored, so the player does not steer a
    // half-dissolved ship.
    boat->SetUserControl(true);
    boat->SetCarState(Ship::CarState::Inertia);
  }
}

// Sets one shader value on every material of the gathered renderers that still exist; before
// DissolveShip has gathered them it does nothing.
void SanLengJingJieShouScript::SetShipFloat(const std::string& name, float v) {
  for (Dissolved& d : dissolved_)
    if (engine::Renderer* r = d.renderer.Get())
      for (engine::Material* m : r->GetMaterials()) m->SetFloat(name, v);
}

// Counts saved shader entries, one per material: renderers with 1 and 3 materials give 4. The list
// is kept after Arrived, so the count stays too.
size_t SanLengJingJieShouScript::DissolvedMaterialCount() const {
  size_t n = 0;
  for (const Dissolved& d : dissolved_) n += d.shaders.size();
  return n;
}

}  // namespace game
