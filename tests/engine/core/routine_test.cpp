/*
 * Steps the engine through frames and checks when delayed work on a component runs, and what makes
 * it stop. It covers coroutines started with `StartRoutine`, calls made by method name, and
 * `After` callbacks. Both fixtures create an object "P" with a `Probe` and let one frame pass
 * before the test body. The coroutines take the test's counters and vectors by reference, so these
 * locals must live for as long as a routine may still resume. Tests then compare those values, the
 * journal or the log between steps.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Engine.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

// The journal without the per-frame Update lines.
std::vector<std::string> Events() {
  std::vector<std::string> out;
  // The match is on a substring, so a line naming `FixedUpdate` or `LateUpdate` is dropped as
  // well.
  for (auto& l : Journal())
    if (l.find("Update") == std::string::npos) out.push_back(l);
  return out;
}

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    probe_ = GameObject::Create("P")->AddComponent<Probe>();
    Step();
  }
  // Belongs to its GameObject, so it must not be used once a test has destroyed that object and
  // stepped on.
  Probe* probe_ = nullptr;
};

// Three stretches of code split by two waits, so the length of `out` tells how many times the
// routine has run on.
Routine Steps(std::vector<std::string>& out) {
  out.push_back("a");
  co_await NextFrame();
  out.push_back("b");
  co_await NextFrame();
  out.push_back("c");
}

// "a" is written inside `StartRoutine`, "b" in the first step and "c" in the second. The body
// returns right after "c", so the handle stops running in that same frame with no extra step.
TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWait) {
  std::vector<std::string> out;
  auto h = probe_->StartRoutine(Steps(out));
  EXPECT_EQ(out, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(h.IsRunning());
  Step();
  EXPECT_EQ(out.size(), 2u);
  Step();
  EXPECT_EQ(out.size(), 3u);
  EXPECT_FALSE(h.IsRunning());
}

// `fired` goes up once, after the wait, so zero means still waiting or stopped. The flag picks the
// clock the wait is measured on.
Routine WaitThen(double seconds, bool realtime, int& fired) {
  if (realtime) co_await WaitForSecondsRealtime(seconds);
  else co_await WaitForSeconds(seconds);
  ++fired;
}

TEST_F(RoutineTest, AZeroWaitResumesNextFrameNeverInsideTheCall) {
  int fired = 0;
  probe_->StartRoutine(WaitThen(0, false, fired));
  EXPECT_EQ(fired, 0);
  Step();
  EXPECT_EQ(fired, 1);
}

TEST_F(RoutineTest, GameTimeWaitsAreExactOnTheVirtualClock) {
  int fired = 0;
  probe_->StartRoutine(WaitThen(0.35, false, fired));
  int frames = 0;
  // The limit of 100 frames turns a wait that never ends into a failed comparison instead of a
  // hang.
  while (!fired && frames < 100) { Step(); ++frames; }
  // 0.35 × 60 = 21 exactly, so a clock that drifted by rounding could show up here as 22.
  EXPECT_EQ(frames, 21);  // 0.35 s at 60 frames a second
}

// Each wait kind on a stopped game clock.
struct StoppedClockCase {
  const char* name;
  std::function<Routine(int&)> make;
  bool resumes;
};

// `kind` is the number in the test's case table; a new wait needs an entry in both places. `n`
// rises only after the chosen wait has ended.
Routine OnStopped(int& n, int kind) {
  switch (kind) {
    case 0: co_await WaitForSeconds(0.1); break;
    case 1: co_await WaitForSecondsRealtime(0.1); break;
    case 2: co_await NextFrame(); break;
    case 3: co_await WaitForFixedUpdate(); break;
    case 4: co_await WaitForEndOfFrame(); break;
    case 5: co_await WaitUntil([] { return true; }); break;
  }
  ++n;
}

TEST_F(RoutineTest, EachWaitOnAStoppedGameClock) {
  const struct { const char* name; int kind; bool resumes; } cases[] = {
      {"game seconds", 0, false}, {"real seconds", 1, true}, {"next frame", 2, true},
      {"fixed step", 3, false},   {"end of frame", 4, true}, {"until", 5, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock is stopped before the routine starts, so no game time at all passes into its wait.
    Time::SetTimeScale(0);
    int n = 0;
    probe_->StartRoutine(OnStopped(n, c.kind));
    // Thirty frames are half a second of real time, well past the 0.1 s that the real-time wait
    // asks for.
    Step(30);
    EXPECT_EQ(n, c.resumes ? 1 : 0);
    Time::SetTimeScale(1);
    // Ten frames are about 0.17 s, enough for the 0.1 s game wait to end. For the kinds that had
    // already resumed, a count still at 1 shows that they did not run a second time.
    Step(10);
    EXPECT_EQ(n, 1) << "every wait ends once the clock runs again";
  }
}

TEST_F(RoutineTest, StopsOnDeactivationAndDestroyButNotOnDisable) {
  int fired = 0;
  probe_->StartRoutine(WaitThen(0.1, false, fired));
  probe_->SetEnabled(false);
  StepSeconds(0.2);
  EXPECT_EQ(fired, 1) << "disabling the component keeps its routines";

  probe_->SetEnabled(true);
  probe_->StartRoutine(WaitThen(0.1, false, fired));
  // The object is switched off and on again with no frame between. A routine that was merely
  // paused would still finish within the 0.2 s that follow, so an unchanged `fired` means it was
  // ended.
  probe_->GetGameObject()->SetActive(false);
  probe_->GetGameObject()->SetActive(true);
  StepSeconds(0.2);
  EXPECT_EQ(fired, 1) << "deactivation stops routines for good";

  probe_->StartRoutine(WaitThen(0.1, false, fired));
  Destroy(probe_->GetGameObject());
  StepSeconds(0.2);
  EXPECT_EQ(fired, 1);
  // Checks that the stopped routines are gone from the scheduler too, not just silent.
  EXPECT_EQ(E().Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  probe_->GetGameObject()->SetActive(false);
  int fired = 0;
  auto h = probe_->StartRoutine(WaitThen(0, false, fired));
  EXPECT_FALSE(h);
  EXPECT_TRUE(log_->Contains("inactive"));
}

TEST_F(RoutineTest, ByNameAndUnknownName) {
  Journal().clear();
  probe_->StartRoutine("Blink");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"P:Blink1"}));
  Step();
  // The step adds per-frame lines to the journal, so this check goes through `Events()`, while the
  // one before the step can compare the journal whole.
  EXPECT_EQ(Events().back(), "P:Blink2");
  auto h = probe_->StartRoutine("NoSuchRoutine");
  EXPECT_FALSE(h);
  EXPECT_TRUE(log_->Contains("NoSuchRoutine"));
}

// The exception comes after a wait, so it is thrown while the engine resumes the routine in a
// frame and not inside `StartRoutine`.
Routine Throws(int& reached) {
  co_await NextFrame();
  ++reached;
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AThrowingRoutineEndsAloneAndIsLogged) {
  int reached = 0, fired = 0;
  probe_->StartRoutine(Throws(reached));
  // Started after the throwing routine and due in the same frame, so it fires only if the
  // exception does not cut that frame's work short.
  probe_->StartRoutine(WaitThen(0, false, fired));
  Step();
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(log_->Contains("boom"));
}

Routine Child(std::vector<int>& out) {
  out.push_back(1);
  co_await NextFrame();
  out.push_back(2);
}
Routine Parent(std::vector<int>& out) {
  out.push_back(0);
  co_await Child(out);
  out.push_back(3);
}

// The parent writes 0 and the child runs at once to its own wait, giving {0, 1} inside the call.
// One step then yields both 2 and 3: the parent goes on in the frame in which the child ends,
// without losing another one.
TEST_F(RoutineTest, AwaitingAChildRoutineResumesWhenItEnds) {
  std::vector<int> out;
  probe_->StartRoutine(Parent(out));
  EXPECT_EQ(out, (std::vector<int>{0, 1}));
  Step();
  EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3}));
}

// Routines and calls by name are stopped separately: both are due at 0.1 s, and `StopAllRoutines`
// takes away just the first.
TEST_F(RoutineTest, StopAllRoutinesLeavesNamedCalls) {
  int fired = 0;
  probe_->StartRoutine(WaitThen(0.1, false, fired));
  probe_->Invoke("Poke", 0.1);
  Journal().clear();
  probe_->StopAllRoutines();
  StepSeconds(0.2);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(Events(), (std::vector<std::string>{"P:Poke"}));
}

TEST_F(RoutineTest, NamedCallsRunInDueOrderAndRepeatUntilCancelled) {
  Journal().clear();
  probe_->Invoke("Poke", 0.2);
  probe_->InvokeRepeating("Add", 0.0, 0.1);  // Add has an argument: refused
  EXPECT_TRUE(log_->Contains("couldn't be called"));
  probe_->InvokeRepeating("Poke", 0.05, 0.1);
  EXPECT_TRUE(probe_->IsInvoking("Poke"));
  // Stops just after the repeat at 0.25 and well before the next one at 0.35.
  StepSeconds(0.26);
  // Repeats at 0.05, 0.15, 0.25 and the single call at 0.2.
  EXPECT_EQ(Events().size(), 4u);
  probe_->CancelInvoke("Poke");
  EXPECT_FALSE(probe_->IsInvoking("Poke"));
  // Long enough for several more repeats, so an unchanged count proves the cancellation.
  StepSeconds(0.5);
  EXPECT_EQ(Events().size(), 4u);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Component::After: the owner-bound delayed step every game script uses instead of hand-checking a
// handle around a manager's delayed call.
class AfterTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    probe_ = GameObject::Create("P")->AddComponent<Probe>();
    Step();
  }
  Probe* probe_ = nullptr;
};

TEST_F(AfterTest, RunsOnceAfterItsDelayAndNeverInsideTheCall) {
  int fired = 0;
  probe_->After(0.5f, [&] { ++fired; });
  EXPECT_EQ(fired, 0);
  // 0.45 s and then 0.1 s more bracket the 0.5 s delay; the full second after that shows the
  // callback is not repeated.
  StepSeconds(0.45);
  EXPECT_EQ(fired, 0);
  StepSeconds(0.1);
  EXPECT_EQ(fired, 1);
  StepSeconds(1);
  EXPECT_EQ(fired, 1);
  probe_->After(0, [&] { ++fired; });
  EXPECT_EQ(fired, 1);
  Step();
  EXPECT_EQ(fired, 2);
}

TEST_F(AfterTest, IsDroppedWhenItsOwnerGoesFirst) {
  struct Case { const char* name; std::function<void(GameObject*)> end; };
  const Case cases[] = {
      {"destroyed", [](GameObject* go) { Destroy(go); }},
      {"deactivated", [](GameObject* go) { go->SetActive(false); }},
  };
  for (const auto& c : cases) {
    auto* p = GameObject::Create("Owner")->AddComponent<Probe>();
    Step();
    bool fired = false;
    p->After(0.2f, [&fired] { fired = true; });
    // The owner goes before any frame has passed, so the step is still pending at that moment.
    c.end(p->GetGameObject());
    StepSeconds(0.5);
    EXPECT_FALSE(fired) << c.name;
  }
}

// Both steps are registered before the clock stops. The game-time one is held back, not dropped,
// and runs once the scale is 1 again.
TEST_F(AfterTest, CountsGameTimeUnlessAskedForRealTime) {
  int game = 0, real = 0;
  probe_->After(0.3f, [&] { ++game; });
  probe_->After(0.3f, [&] { ++real; }, true);
  Time::SetTimeScale(0);
  StepSeconds(0.5);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  Time::SetTimeScale(1);
  StepSeconds(0.5);
  EXPECT_EQ(game, 1);
}

// The step for a subject, run by another component: it outlives the subject's deactivation, not
// the subject itself nor the runner.
TEST_F(AfterTest, AStepForASubjectRunsWhileTheSubjectExistsWhateverItsActivity) {
  // `meanwhile` acts on the two objects after the step is registered and before its 0.2 s are
  // over; `fires` tells whether the step should survive that.
  struct Case { const char* name; std::function<void(GameObject* subject, GameObject* runner)> meanwhile; bool fires; };
  const Case cases[] = {
      {"untouched", [](GameObject*, GameObject*) {}, true},
      {"subject deactivated", [](GameObject* s, GameObject*) { s->SetActive(false); }, true},
      {"subject destroyed", [](GameObject* s, GameObject*) { Destroy(s); }, false},
      {"runner deactivated", [](GameObject*, GameObject* r) { r->SetActive(false); }, false},
  };
  for (const auto& c : cases) {
    auto* subject = GameObject::Create("Subject")->AddComponent<Probe>();
    auto* runner = GameObject::Create("Runner")->AddComponent<Probe>();
    Step();
    int fired = 0;
    runner->After(0.2f, subject, [&fired] { ++fired; });
    c.meanwhile(subject->GetGameObject(), runner->GetGameObject());
    StepSeconds(0.5);
    EXPECT_EQ(fired, c.fires ? 1 : 0) << c.name;
  }
  int fired = 0;
  // The cast gives the null the type of a subject pointer. The step is dropped without a call, as
  // for a subject that has been destroyed.
  probe_->After(0, static_cast<const Object*>(nullptr), [&fired] { ++fired; });
  StepSeconds(0.1);
  EXPECT_EQ(fired, 0) << "no subject, no step";
}

}  // namespace
}  // namespace engine::test
