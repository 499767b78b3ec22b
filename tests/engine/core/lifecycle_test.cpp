/*
 * Pins down the order in which the engine calls a behaviour's hooks, and what happens to objects,
 * references, scenes and time around them. Components write a line into one shared journal
 * whenever a hook runs; a test steps the engine by frames, takes the journal and compares it with
 * the full expected list, so an extra call fails as surely as an absent one. Some hooks also carry
 * a function set by the test, used to create, enable or destroy objects in the middle of a pass.
 * Later tests cover cloning, scene loading, the fixed clock and lookup by type.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Engine.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

// Behaviours overriding only some per-frame hooks (privately, as game classes often do); the engine
// walks only what a type overrides, so each must still get exactly its own.
class Tail : public Behaviour {
  ENGINE_COMPONENT(Tail, Behaviour)
 public:
  static void Reflect(TypeBuilder<Tail>&) {}

 private:
  void LateUpdate() override { Journal().push_back(Name() + ":LateUpdate"); }
  void OnGUI() override { Journal().push_back(Name() + ":OnGUI"); }
};
// Inherits LateUpdate and OnGUI from Tail and adds Update, so the engine must count inherited
// overrides as well as the type's own.
class TailWithUpdate : public Tail {
  ENGINE_COMPONENT(TailWithUpdate, Tail)
 public:
  static void Reflect(TypeBuilder<TailWithUpdate>&) {}

 private:
  void Update() override { Journal().push_back(Name() + ":Update"); }
};
class StartOnly : public Behaviour {
  ENGINE_COMPONENT(StartOnly, Behaviour)
 public:
  static void Reflect(TypeBuilder<StartOnly>&) {}
  void Start() override { Journal().push_back(Name() + ":Start"); }
};
ENGINE_REGISTER_COMPONENT(Tail)
ENGINE_REGISTER_COMPONENT(TailWithUpdate)
ENGINE_REGISTER_COMPONENT(StartOnly)

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
  }
  // The probe has awoken by the time it is returned, if its object is active. Its journal lines
  // carry the object's name as long as no label is set.
  Probe* MakeProbe(const std::string& name, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    return go->AddComponent<Probe>();
  }
  // Empties the journal as it reads it, so each comparison covers only what happened since the
  // last one. Many tests call it just to drop the lines of their setup.
  std::vector<std::string> Take() {
    auto j = Journal();
    Journal().clear();
    return j;
  }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, AddComponentAwakesAtOnceAndStartsBeforeFirstUpdate) {
  MakeProbe("A");
  MakeProbe("B");
  EXPECT_EQ(Take(), (Lines{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));
  Step();
  // Passes run hook by hook and not object by object: all starts, then all updates, then all late
  // updates.
  EXPECT_EQ(Take(), (Lines{"A:Start", "B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
}

TEST_F(LifecycleTest, EachBehaviourGetsTheHooksItsTypeOverridesInCreationOrder) {
  GameObject::Create("T")->AddComponent<Tail>();
  GameObject::Create("U")->AddComponent<TailWithUpdate>();
  GameObject::Create("S")->AddComponent<StartOnly>();
  MakeProbe("P");
  Take();
  Step();
  // Within a pass the order is that of creation, whatever the type. T and U have no Start and S
  // has nothing else, so each is absent from the other passes.
  EXPECT_EQ(Take(), (Lines{"S:Start", "P:Start", "U:Update", "P:Update", "T:LateUpdate", "U:LateUpdate", "P:LateUpdate",
                           "T:OnGUI", "U:OnGUI"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"U:Update", "P:Update", "T:LateUpdate", "U:LateUpdate", "P:LateUpdate", "T:OnGUI", "U:OnGUI"}));
}

TEST_F(LifecycleTest, StartRunsInCreationOrderAsBehavioursEnableEachOther) {
  // A enables C (made after it) from its Start: C starts in the same pass. C enables B (made before
  // C) from its Start: B's turn has passed, so it starts the next frame, before its first Update.
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");
  Probe* c = MakeProbe("C");
  // Disabled before the first frame, B and C have awoken but not started, which leaves their Start
  // for the hooks below to bring about.
  b->SetEnabled(false);
  c->SetEnabled(false);
  a->onStart = [c](Probe*) { c->SetEnabled(true); };
  c->onStart = [b](Probe*) { b->SetEnabled(true); };
  Take();
  Step();
  // OnEnable runs inside SetEnabled, so C:OnEnable lands before C:Start. B is enabled in this
  // frame too, but not having started it gets no Update or LateUpdate.
  EXPECT_EQ(Take(), (Lines{"A:Start", "C:OnEnable", "C:Start", "B:OnEnable", "A:Update", "C:Update", "A:LateUpdate", "C:LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"B:Start", "A:Update", "B:Update", "C:Update", "A:LateUpdate", "B:LateUpdate", "C:LateUpdate"}));
}

TEST_F(LifecycleTest, ABehaviourEnabledLongAfterItWasMadeStartsOnceBeforeItsFirstUpdate) {
  Probe* late = MakeProbe("L");
  late->SetEnabled(false);
  // Enabled and disabled again between two frames: it has not started and still must not.
  Probe* flicker = MakeProbe("F");
  flicker->SetEnabled(false);
  // Lets several frames pass, so neither probe can still count as newly made when it is enabled.
  Step(5);
  Take();
  flicker->SetEnabled(true);
  flicker->SetEnabled(false);
  // Destroyed while waiting for its start.
  DestroyImmediate(MakeProbe("G")->GetGameObject());
  EXPECT_EQ(Take(), (Lines{"F:OnEnable", "F:OnDisable", "G:Awake", "G:OnEnable", "G:OnDisable", "G:OnDestroy"}));
  Step();
  // F was enabled only between frames and G is gone; a start still queued for either would show up
  // here.
  EXPECT_TRUE(Take().empty());
  late->SetEnabled(true);
  flicker->SetEnabled(true);
  // Two frames, to show that Start comes in the first and is not repeated in the second.
  Step(2);
  EXPECT_EQ(Take(), (Lines{"L:OnEnable", "F:OnEnable", "L:Start", "F:Start", "L:Update", "F:Update", "L:LateUpdate",
                           "F:LateUpdate", "L:Update", "F:Update", "L:LateUpdate", "F:LateUpdate"}));
}

TEST_F(LifecycleTest, TheSceneKeepsItsRootsInOrderAsTheyComeAndGo) {
  auto names = [this] {
    std::string out;
    for (GameObject* g : E().Scenes().ActiveScene()->Roots()) out += g->Name();
    return out;
  };
  // Its length is used below as the number of roots, which holds if the scene starts with none or
  // with one-letter names.
  const std::string before = names();  // whatever the test scene starts with
  GameObject* a = GameObject::Create("A");
  GameObject::Create("B");
  GameObject* c = GameObject::Create("C");
  GameObject* d = GameObject::Create("D");
  DestroyImmediate(GameObject::Find("B"));
  EXPECT_EQ(names(), before + "ACD");
  DestroyImmediate(a);
  GameObject* e = GameObject::Create("E");
  EXPECT_EQ(names(), before + "CDE");
  // The roots are now C, D, E, so E stands at index 2 after the ones that were there before.
  EXPECT_EQ(e->GetTransform()->SiblingIndex(), static_cast<int>(before.size()) + 2);
  DestroyImmediate(c);
  // With C gone the roots are D, E; moving D to index 1 puts it behind E.
  d->GetTransform()->SetSiblingIndex(static_cast<int>(before.size()) + 1);
  EXPECT_EQ(names(), before + "ED");
  GameObject* child = GameObject::Create("F", d->GetTransform());
  // Losing its parent makes F a root, appended after the others.
  child->GetTransform()->SetParent(nullptr);
  EXPECT_EQ(names(), before + "EDF");
  EXPECT_EQ(GameObject::Find("F"), child);
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesOnFirstActivation) {
  GameObject* go = GameObject::Create("A");
  go->SetActive(false);
  go->AddComponent<Probe>();
  // A whole frame passes and even Awake is held back, because the component was added to an
  // inactive object.
  Step();
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"A:Awake", "A:OnEnable"}));
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"A:OnDisable", "A:OnEnable"}));  // Awake once only
  Step();
  EXPECT_EQ(Take(), (Lines{"A:Start", "A:Update", "A:LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
  Probe* a = MakeProbe("A");
  a->onUpdate = [this](Probe* self) {
    self->onUpdate = nullptr;
    MakeProbe("B");
  };
  Step();
  // B awakes at once, in the middle of A's Update, but joins no pass of the running frame, not
  // even the LateUpdate that is still to come.
  EXPECT_EQ(Take(), (Lines{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "B:Awake", "B:OnEnable", "A:LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"B:Start", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");
  Step();
  Take();
  Ref<Probe> rb(b);
  // Destroy only marks the object. B comes after A in the pass, so its Update shows that marking
  // does not take it out.
  a->onUpdate = [b](Probe*) { Destroy(b->GetGameObject()); };
  Step();
  // B still runs this frame; its disable and destroy callbacks come at the end.
  EXPECT_EQ(Take(), (Lines{"A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate", "B:OnDisable", "B:OnDestroy"}));
  EXPECT_FALSE(rb);
  // The hook holds a plain pointer to B, which is gone by now. Left in place, it would use that
  // pointer in the next frame.
  a->onUpdate = nullptr;
  Step();
  EXPECT_EQ(Take(), (Lines{"A:Update", "A:LateUpdate"}));
}

TEST_F(LifecycleTest, RefTestsFalseOnceTheTargetIsGone) {
  Probe* p = MakeProbe("A");
  Ref<Probe> r(p);
  Ref<GameObject> g(p->GetGameObject());
  Destroy(p->GetGameObject());
  EXPECT_TRUE(r) << "Destroy is deferred";
  Destroy(p->GetGameObject());  // twice is harmless
  Step();
  EXPECT_FALSE(r);
  EXPECT_FALSE(g);
  EXPECT_EQ(r.Get(), nullptr);

  Probe* q = MakeProbe("B");
  Ref<Probe> rq(q);
  DestroyImmediate(q->GetGameObject());
  EXPECT_FALSE(rq);
  // A new object may reuse the slot; the old handle stays dead.
  Probe* n = MakeProbe("C");
  // Checked again after a new probe was made: a handle must not come alive for another object that
  // took the old one's place.
  EXPECT_FALSE(rq);
  EXPECT_TRUE(Ref<Probe>(n));
}

TEST_F(LifecycleTest, DisablingABehaviourStopsUpdatesButNotItsObject) {
  Probe* p = MakeProbe("A");
  Step();
  Take();
  p->SetEnabled(false);
  Step();
  EXPECT_EQ(Take(), (Lines{"A:OnDisable"}));
  p->SetEnabled(true);
  Step();
  // Enabled again without a second Start, which a behaviour gets once in its life.
  EXPECT_EQ(Take(), (Lines{"A:OnEnable", "A:Update", "A:LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildrenAndDestroyTakesTheSubtree) {
  Probe* parent = MakeProbe("P");
  Probe* child = MakeProbe("C", parent->GetTransform());
  Take();
  parent->GetGameObject()->SetActive(false);
  EXPECT_EQ(Take(), (Lines{"P:OnDisable", "C:OnDisable"}));
  EXPECT_FALSE(child->GetGameObject()->ActiveInHierarchy());
  // A child keeps its own flag when a parent is switched off; only the combined state changes, so
  // reactivating the parent brings it back.
  EXPECT_TRUE(child->GetGameObject()->ActiveSelf());
  parent->GetGameObject()->SetActive(true);
  Take();
  Ref<Probe> rc(child);
  DestroyImmediate(parent->GetGameObject());
  // The whole subtree is disabled before the first OnDestroy runs, parent ahead of child in both
  // rounds.
  EXPECT_EQ(Take(), (Lines{"P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
  EXPECT_FALSE(rc);
}

TEST_F(LifecycleTest, OnDestroyMayAddComponentsChildrenAndDestroySiblingsWhileItsObjectGoes) {
  GameObject* go = GameObject::Create("P");
  // All three probes share one object, so labels are needed to tell their journal lines apart.
  auto probe = [&](const char* label) {
    auto* p = go->AddComponent<Probe>();
    p->label = label;
    return p;
  };
  Probe* a = probe("A");
  probe("B");
  Probe* c = probe("C");
  Ref<GameObject> child;
  Ref<Component> added;
  a->onDestroy = [&](Probe* self) {
    // Enough new components to move the list in memory, a new child, and a sibling that goes first.
    for (int i = 0; i < 8; ++i) added = self->GetGameObject()->AddComponent<Counter>();
    GameObject* kid = GameObject::Create("Kid", self->GetTransform());
    kid->AddComponent<Probe>()->label = "K";
    child = kid;
    // C is destroyed from inside A's OnDestroy, ahead of its turn. The outer destroy must then go
    // on to B and not visit C again.
    DestroyImmediate(c);
  };
  Take();
  // Taken after the setup and before the destroy. The count has to end lower even though the hook
  // makes nine components and a child on the way.
  size_t live = ObjectRegistry::LiveCount();
  Ref<GameObject> ref(go);
  DestroyImmediate(go);
  // C comes before B because of the hook, and appears once. There is no line for K: the child made
  // under a dying object never awakes.
  EXPECT_EQ(Take(), (Lines{"A:OnDisable", "B:OnDisable", "C:OnDisable", "A:OnDestroy", "C:OnDestroy", "B:OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(child) << "a child made during OnDestroy goes with the tree";
  EXPECT_FALSE(added);
  EXPECT_LT(ObjectRegistry::LiveCount(), live);
  Step(2);  // nothing left behind is updated
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsGameTime) {
  Probe* p = MakeProbe("A");
  Ref<Probe> r(p);
  Destroy(p->GetGameObject(), 0.5);
  // 0.45 seconds is short of the delay of 0.5; the next 0.1 takes the total to 0.55.
  StepSeconds(0.45);
  EXPECT_TRUE(r);
  StepSeconds(0.1);
  EXPECT_FALSE(r);
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->GetTransform());
  GameObject* outside = GameObject::Create("Outside");
  Probe* rp = root->AddComponent<Probe>();
  Probe* cp = child->AddComponent<Probe>();
  rp->label = "R";
  rp->count = 7;
  rp->target = child;   // inside the copy
  rp->buddy = cp;       // inside the copy
  cp->target = outside; // outside the copy
  root->GetTransform()->SetPosition({1, 2, 0});
  Take();
  // References to objects inside the copied tree must lead to their copies, and those to objects
  // outside must stay as they are. Below, target and buddy of the root are of the first kind and
  // the child's target is of the second.
  GameObject* copy = Instantiate(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Root(Clone)");
  auto* rp2 = copy->GetComponent<Probe>();
  auto* cp2 = copy->GetTransform()->Find("Child")->GetGameObject()->GetComponent<Probe>();
  EXPECT_EQ(rp2->count, 7);
  // Comparing with the copy's own child catches a reference left pointing into the original tree.
  EXPECT_EQ(rp2->target.Get(), cp2->GetGameObject());
  EXPECT_EQ(rp2->buddy.Get(), cp2);
  EXPECT_EQ(cp2->target.Get(), outside);
  EXPECT_EQ(copy->GetTransform()->Position(), (Vector3{1, 2, 0}));
  // Creation and enable callbacks of the copy ran before Instantiate returned.
  EXPECT_EQ(Take(), (Lines{"R:Awake", "R:OnEnable", "Child:Awake", "Child:OnEnable"}));
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneReplacement) {
  E().Scenes().RegisterDocument("one", R"({"objects": [{"name": "InOne", "components": [{"type": "Probe"}]}]})", "one");
  E().Scenes().RegisterDocument("two", R"({"objects": [{"name": "InTwo", "components": [{"type": "Probe"}]}]})", "two");
  ASSERT_TRUE(E().Scenes().LoadSceneNow("one"));
  Probe* keeper = MakeProbe("Keeper");
  // Keeper is made while scene "one" is active and would go with it if it were not taken out here.
  DontDestroyOnLoad(keeper->GetGameObject());
  Step();
  Take();
  E().Scenes().sceneLoaded.Add([&](Scene* s) { Journal().push_back("loaded:" + s->Name()); });
  E().Scenes().LoadScene("two");
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "one") << "synchronous loads apply at the end of the frame";
  Step();
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "two");
  // Keeper and InOne also run their usual passes in this frame, so only the last five lines are
  // compared: two from the old scene going, two from the new one awaking, and the event.
  auto j = Take();
  // The old scene's callbacks, then the new scene's creation, the loaded event, and Start next frame.
  Lines tail(j.end() - 5, j.end());
  EXPECT_EQ(tail, (Lines{"InOne:OnDisable", "InOne:OnDestroy", "InTwo:Awake", "InTwo:OnEnable", "loaded:two"}));
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("InOne"), nullptr);
  Step();
  auto next = Take();
  EXPECT_NE(std::find(next.begin(), next.end(), "InTwo:Start"), next.end());
}

TEST_F(LifecycleTest, BackgroundLoadWithHeldActivationStopsAtNineTenths) {
  E().Scenes().RegisterDocument("held", R"({"objects": [{"name": "H", "components": [{"type": "Probe"}]}]})", "held");
  auto op = E().Scenes().LoadSceneAsync("held");
  // Set before the first step, or the scene could become active before the hold applies.
  op->allowSceneActivation = false;
  Step(5);
  // Five frames are enough to finish the loading itself. The last tenth stands for the activation,
  // which waits for the flag.
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(GameObject::Find("H"), nullptr);
  EXPECT_TRUE(Take().empty()) << "nothing of a held scene wakes up";
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "held");
  EXPECT_NE(GameObject::Find("H"), nullptr);
}

TEST_F(LifecycleTest, LoadingAMissingSceneKeepsTheCurrentOne) {
  MakeProbe("Stay");
  E().Scenes().LoadScene("no_such_scene");
  Step();
  // The load is tried at the end of the frame; when it fails, the current scene must not have been
  // torn down yet.
  EXPECT_NE(GameObject::Find("Stay"), nullptr);
  EXPECT_TRUE(log_->Contains("no_such_scene"));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndStopWithTheClock) {
  // 60 frames of 1/60 s are one second: 50 fixed steps of 0.02 s.
  double before = E().Time().fixedTime;
  Step(60);
  // The tolerance is just above one fixed step of 0.02, as a step at the edge of the second may
  // fall on either side.
  EXPECT_NEAR(E().Time().fixedTime - before, 1.0, 0.021);
  Time::SetTimeScale(0);
  double frozen = E().Time().fixedTime;
  double game = E().Time().time;
  Step(30);
  EXPECT_EQ(E().Time().fixedTime, frozen);
  EXPECT_EQ(E().Time().time, game);
  // Unscaled time ignores the scale: 60 and 30 frames make 1.5 seconds.
  EXPECT_GT(E().Time().unscaledTime, 1.4);
}

TEST_F(LifecycleTest, FindingByTypeSeesDerivedTypesAndForgetsTheDead) {
  Probe* a = MakeProbe("A");
  auto* c = GameObject::Create("C")->AddComponent<Counter>();
  Probe* b = MakeProbe("B");
  b->GetGameObject()->SetActive(false);
  // A and C are active and both derive from Behaviour; B is inactive and found only when the
  // argument asks for it, which makes three.
  EXPECT_EQ(FindObjectsOfType<Behaviour>().size(), 2u);
  EXPECT_EQ(FindObjectsOfType<Behaviour>(true).size(), 3u);
  EXPECT_EQ(FindObjectOfType<Counter>(), c);
  DestroyImmediate(a->GetGameObject());
  // B is still listed though inactive, while A has to be gone straight after DestroyImmediate,
  // before any frame ends.
  EXPECT_EQ(FindObjectsOfType<Probe>(true), (std::vector<Probe*>{b}));
  Step();  // the end-of-frame compaction keeps the index right
  Probe* d = MakeProbe("D");
  EXPECT_EQ(FindObjectsOfType<Probe>(true), (std::vector<Probe*>{b, d}));
  Destroy(c->GetGameObject());
  Step();
  EXPECT_EQ(FindObjectOfType<Counter>(), nullptr);
}

TEST_F(LifecycleTest, FrameTimeIsCappedAtAThirdOfASecond) {
  auto clock = std::make_shared<VirtualClock>();
  EngineOptions o;
  o.clock = clock;
  // The engine is rebuilt around a clock that the test also holds, so it can make one frame appear
  // to last 5 seconds.
  Restart(o);
  clock->Advance(5.0);
  Step();
  EXPECT_NEAR(E().Time().deltaTime, 1.0 / 3.0, 1e-9);
}

}  // namespace
}  // namespace engine::test
