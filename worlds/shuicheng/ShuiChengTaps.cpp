/*
 * Turns clicks on scene objects into aims of the arm. A Bind call installs a click handler through
 * OnTap; on a click the handler runs TapLock or TapCannon, which blocks the UI, asks the arm to
 * aim, and compares the arm's state before and after to learn whether the aim was taken. Handlers
 * hold their objects through engine::Ref and look them up again at each click, because a click can
 * come long after the binding.
 */
#include "worlds/shuicheng/ShuiChengTaps.h"

#include <string>

#include "core/App.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UIEventListener.h"
#include "worlds/shuicheng/MuSuoScirpt.h"
#include "worlds/shuicheng/ZhuaShouScript.h"
#include "worlds/towers/TiePaoScript.h"

namespace game::shuicheng {

namespace {
using ArmState = ZhuaShouScript::RobotArmState;

void BlockUi() {
  if (MgrTool* tool = App::GetMgrTool()) tool->BlockUiInput(kTapBlockSeconds);
}
}  // namespace

std::function<void()> LockStart(engine::GameObject* lockObject, std::function<void()> extras, std::function<void()> before) {
  // This runs later, from the arm's BeginAim, and not at all when the arm is busy, so a refused
  // tap neither bounces the lock nor plays the sound.
  return [lock = engine::Ref<engine::GameObject>(lockObject), extras = std::move(extras), before = std::move(before)] {
    if (before) before();
    if (MgrTool* tool = App::GetMgrTool(); tool && lock) tool->PopBounce(lock.Get(), 0, false);
    if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayAudio("click_reflect", false, 1, 1, nullptr, false);
    if (extras) extras();
  };
}

bool TapLock(ZhuaShouScript* arm, MuSuoScirpt* lock, std::function<void()> extras, std::function<void()> before) {
  BlockUi();
  if (!arm || !lock) {
    engine::Log::Warningf("a lock tap without {} is ignored", arm ? "a lock" : "the arm");
    return false;
  }
  // The aim call returns nothing, so acceptance is read from the state. A busy arm fails the first
  // half of the test; a target left of the pivot leaves the arm Idle and fails the second.
  const bool wasIdle = arm->GetState() == ArmState::Idle;
  arm->AimAtTarget(lock->gameObjectTargetPos.Get(), lock, LockStart(lock->GetGameObject(), std::move(extras), std::move(before)));
  return wasIdle && arm->GetState() != ArmState::Idle;
}

bool TapCannon(ZhuaShouScript* arm, TiePaoScript* cannon, std::function<void()> onStart) {
  BlockUi();
  if (!arm || !cannon) {
    engine::Log::Warningf("a cannon tap without {} is ignored", arm ? "a cannon" : "the arm");
    return false;
  }
  const bool wasIdle = arm->GetState() == ArmState::Idle;
  arm->AimAtIronCannon(cannon->gameObjectTargetPos.Get(), std::move(onStart));
  return wasIdle && arm->GetState() != ArmState::Idle;
}

void OnTap(engine::Component* owner, engine::GameObject* go, std::function<void()> onTap, const char* what) {
  if (!go) {
    engine::Log::Errorf("{}: {} is not set; it cannot be tapped", owner->Name(), what);
    return;
  }
  engine::UIEventListener* listener = engine::UIEventListener::Get(go);
  if (!listener) return;
  // Clearing first keeps one handler per object, so binding twice does not start two aims per
  // click.
  listener->onClick.Clear();
  listener->onClick.Add(owner, [onTap = std::move(onTap)](engine::GameObject*) { onTap(); });
}

void StopTaps(engine::GameObject* go) {
  if (!go) return;
  if (auto* listener = go->GetComponent<engine::UIEventListener>()) listener->onClick.Clear();
}

void BindLockTap(engine::Component* owner, ZhuaShouScript* arm, engine::GameObject* lockObject, std::function<void()> extras,
                 std::function<void()> before) {
  // A null lockObject passes on to OnTap, which logs it; an object without the component is
  // reported here.
  MuSuoScirpt* lock = lockObject ? lockObject->GetComponent<MuSuoScirpt>() : nullptr;
  if (lockObject && !lock) {
    engine::Log::Errorf("{}: \"{}\" carries no lock; it cannot be tapped", owner->Name(), lockObject->Name());
    return;
  }
  engine::Ref<ZhuaShouScript> armRef(arm);
  engine::Ref<MuSuoScirpt> lockRef(lock);
  OnTap(owner, lockObject, [armRef, lockRef, extras = std::move(extras), before = std::move(before)] {
    MuSuoScirpt* l = lockRef.Get();
    if (!l) return;
    // The callbacks are passed as copies, so a refused tap can be repeated with both still intact.
    if (TapLock(armRef.Get(), l, extras, before)) StopTaps(l->GetGameObject());
  }, "a lock");
}

void BindCannonTap(engine::Component* owner, ZhuaShouScript* arm, engine::GameObject* paoObject, TiePaoScript* cannon,
                   std::function<void()> onStart) {
  engine::Ref<ZhuaShouScript> armRef(arm);
  engine::Ref<TiePaoScript> cannonRef(cannon);
  engine::Ref<engine::GameObject> paoRef(paoObject);
  OnTap(owner, paoObject, [armRef, cannonRef, paoRef, onStart = std::move(onStart)] {
    TiePaoScript* c = cannonRef.Get();
    // Knocked off its perch and falling: nothing left to aim at.
    if (!c || c->GetGameObject()->Layer() == kKnockedCannonLayer) return;
    // The tapped body and the cannon's own object may differ, and the claw's hit changes the layer
    // of just the object it struck, so both are checked.
    if (paoRef && paoRef->Layer() == kKnockedCannonLayer) return;
    TapCannon(armRef.Get(), c, onStart);
  }, "a cannon");
}

}  // namespace game::shuicheng
