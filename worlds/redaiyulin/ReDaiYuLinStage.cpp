/*
 * Fills in the stage hooks for the rainforest: the tool is the cannon, arming sets the statues to
 * idel, and ending sets them to death. Derived stages supply their statues by overriding Statues,
 * and both hooks work from that list. The helpers that act on bodies go through Checked, so one
 * missing body costs a warning and not the rest of the caller's sequence.
 */
#include "worlds/redaiyulin/ReDaiYuLinStage.h"

#include "core/App.h"
#include "core/MgrAudio.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/cannons/HuoDanPaoScript.h"
#include "worlds/towers/FangYuShiZhuScript.h"

namespace game {

void ReDaiYuLinStage::Reflect(engine::TypeBuilder<ReDaiYuLinStage>& t) {
  t.Field("huoDanPaoScript", &ReDaiYuLinStage::huoDanPaoScript);
}

// The base constructor runs first, so derived constructors can adjust other timing fields and keep
// this one.
ReDaiYuLinStage::ReDaiYuLinStage() { timing.retag = true; }

BoatTool* ReDaiYuLinStage::Tool() const { return huoDanPaoScript.Get(); }

void ReDaiYuLinStage::OnArmed() {
  // The pointers are used unchecked here, so an override of Statues must leave out nulls; building
  // the list with Present does that.
  for (FangYuShiZhuScript* s : Statues()) s->SetPaoState(FangYuShiZhuScript::PaoState::idel);
}

void ReDaiYuLinStage::EndLeave() {
  // The statues are stopped only when End reports true; a refused end leaves them as they are.
  if (End()) KillAll();
}

// Takes pointers to the fields, so no reference is copied. With three fields of which the second
// is unset, the result holds the first and third, in that order.
std::vector<FangYuShiZhuScript*> ReDaiYuLinStage::Present(std::initializer_list<const engine::Ref<FangYuShiZhuScript>*> fields) {
  std::vector<FangYuShiZhuScript*> out;
  for (const auto* f : fields)
    if (FangYuShiZhuScript* s = f->Get()) out.push_back(s);
  return out;
}

void ReDaiYuLinStage::Kill(FangYuShiZhuScript* statue) {
  // Null is accepted, so callers can pass the result of Get directly.
  if (statue) statue->SetPaoState(FangYuShiZhuScript::PaoState::death);
}

void ReDaiYuLinStage::KillAll() const {
  for (FangYuShiZhuScript* s : Statues()) Kill(s);
}

void ReDaiYuLinStage::PlaySplash(bool oneShot) {
  MgrAudio* audio = App::GetMgrAudio();
  if (!audio) return;
  if (oneShot) audio->PlayOneShot(kSplashSound, 1, 1, false);
  else audio->PlayAudio(kSplashSound, false, 1, 1, nullptr, false);
}

engine::Rigidbody2D* ReDaiYuLinStage::Checked(const engine::Ref<engine::Rigidbody2D>& body, std::string_view field) const {
  engine::Rigidbody2D* b = body.Get();
  // Get gives null both for a field never set and for a body already destroyed, hence the single
  // message for the two cases.
  if (!b) engine::Log::Warningf("{}: {} is not set or gone; skipped", Name(), field);
  return b;
}

void ReDaiYuLinStage::Release(const engine::Ref<engine::Rigidbody2D>& body, std::string_view field) const {
  if (engine::Rigidbody2D* b = Checked(body, field)) {
    b->SetConstraints(engine::RigidbodyConstraints2D::None);
    // A body held still for long has gone to sleep; freed, it must fall now.
    b->WakeUp();
  }
}

void ReDaiYuLinStage::MakeDynamic(const engine::Ref<engine::Rigidbody2D>& body, std::string_view field) const {
  if (engine::Rigidbody2D* b = Checked(body, field)) {
    b->SetBodyType(engine::RigidbodyType2D::Dynamic);
    b->WakeUp();
  }
}

void ReDaiYuLinStage::SetMass(const engine::Ref<engine::Rigidbody2D>& body, std::string_view field, float mass) const {
  if (engine::Rigidbody2D* b = Checked(body, field)) b->SetMass(mass);
}

void ReDaiYuLinStage::Push(const engine::Ref<engine::Rigidbody2D>& body, std::string_view field, engine::Vector2 impulse) const {
  if (engine::Rigidbody2D* b = Checked(body, field)) b->AddForce(impulse, engine::ForceMode2D::Impulse);
}

ENGINE_REGISTER_COMPONENT(ReDaiYuLinStage)

}  // namespace game
