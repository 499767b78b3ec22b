// The taps the water city's stages offer the player: a tap on a lock aims the arm at the lock's
// marker, a tap on an iron cannon aims it at the cannon's marker. Both block the UI for 0.5 s first,
// so a double tap cannot queue a second aim.
//
// A lock's tap works once: as soon as the arm takes the aim, the lock stops listening, so a torn
// lock is never grabbed again (a second grab would raise its goal a second time). A tap the arm
// refuses because it is busy leaves the lock listening. A knocked cannon (on its falling layer)
// takes no more taps.
#pragma once
#include <functional>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class MuSuoScirpt;
class TiePaoScript;
class ZhuaShouScript;

namespace shuicheng {

// Layer of a cannon knocked off its perch by the claw.
constexpr int kKnockedCannonLayer = 22;
constexpr float kTapBlockSeconds = 0.5f;

// The start of every lock's aim: `before`, a bounce of the lock, "click_reflect", then `extras`.
std::function<void()> LockStart(engine::GameObject* lockObject, std::function<void()> extras = {},
                                std::function<void()> before = {});
// One lock tap: UI blocked, then the arm aimed at the lock's marker with LockStart as its start.
// True when the arm took the aim.
bool TapLock(ZhuaShouScript* arm, MuSuoScirpt* lock, std::function<void()> extras = {}, std::function<void()> before = {});
// One cannon tap: UI blocked, then the arm aimed at the cannon's marker with `onStart`.
bool TapCannon(ZhuaShouScript* arm, TiePaoScript* cannon, std::function<void()> onStart = {});

// Binds `onTap` to taps on `go` (through the UI event system on its collider), replacing earlier
// handlers; the handler dies with `owner`. A missing object is logged with `what`.
void OnTap(engine::Component* owner, engine::GameObject* go, std::function<void()> onTap, const char* what);
// `go` stops taking taps.
void StopTaps(engine::GameObject* go);

// A lock's tap that works once (see above): `lockObject` carries the MuSuoScirpt.
void BindLockTap(engine::Component* owner, ZhuaShouScript* arm, engine::GameObject* lockObject,
                 std::function<void()> extras = {}, std::function<void()> before = {});
// A cannon's tap on `paoObject` (the cannon's own object or the body carrying it), aimed at `cannon`'s
// marker; refused once the cannon was knocked.
void BindCannonTap(engine::Component* owner, ZhuaShouScript* arm, engine::GameObject* paoObject, TiePaoScript* cannon,
                   std::function<void()> onStart = {});

}  // namespace shuicheng
}  // namespace game
