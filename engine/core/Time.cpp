/*
 * Forwards each call to the TimeState of the engine that is current at that moment; no value is
 * cached here.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine::Time {
double DeltaTime() { return Engine::Current().Time().deltaTime; }
double UnscaledDeltaTime() { return Engine::Current().Time().unscaledDeltaTime; }
double RealDeltaTime() { return Engine::Current().Time().realDeltaTime; }
double FixedDeltaTime() { return Engine::Current().Time().fixedDeltaTime; }
double GameTime() { return Engine::Current().Time().time; }
double RealtimeSinceStartup() { return Engine::Current().Time().unscaledTime; }
double TimeScale() { return Engine::Current().Time().timeScale; }
// Negative scales are stored as 0, so SetTimeScale(-2) stops game time instead of reversing it.
void SetTimeScale(double s) { Engine::Current().Time().timeScale = s < 0 ? 0 : s; }
int64_t FrameCount() { return Engine::Current().Time().frameCount; }
}  // namespace engine::Time
