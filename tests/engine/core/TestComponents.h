// Small components for core tests: a journal of lifecycle calls and a few designer fields.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/SceneEvent.h"

namespace engine::test {

// One list for all probes, returned by reference so a test can read or clear it. Entries add up
// until then.
std::vector<std::string>& Journal();

// Writes an entry for each lifecycle call, so tests can compare the order of calls across several
// objects.
class Probe : public Behaviour {
  ENGINE_COMPONENT(Probe, Behaviour)
 public:
  static void Reflect(TypeBuilder<Probe>& t);
  std::string label;
  int count = 0;
  float speed = 0;
  bool flag = false;
  Vector3 offset;
  Color tint;
  Ref<GameObject> target;
  Ref<Probe> buddy;
  std::vector<int> numbers;
  SceneEvent onPoke;
  AnimationCurve curve;
  // Hooks set from test code and not reflected. An empty one is skipped, and a set one runs after
  // the journal entry, so what it journals itself comes later in the list.
  std::function<void(Probe*)> onUpdate;
  std::function<void(Probe*)> onStart;
  std::function<void(Probe*)> onDestroy;

  void Poke() { Journal().push_back(Who() + ":Poke"); }
  void Add(int n) { count += n; }
  void SetLabel(const std::string& s) { label = s; }
  Routine Blink();

  void Awake() override { Journal().push_back(Who() + ":Awake"); }
  void OnEnable() override { Journal().push_back(Who() + ":OnEnable"); }
  void Start() override {
    Journal().push_back(Who() + ":Start");
    if (onStart) onStart(this);
  }
  void Update() override {
    Journal().push_back(Who() + ":Update");
    if (onUpdate) onUpdate(this);
  }
  void LateUpdate() override { Journal().push_back(Who() + ":LateUpdate"); }
  void OnDisable() override { Journal().push_back(Who() + ":OnDisable"); }
  void OnDestroy() override {
    Journal().push_back(Who() + ":OnDestroy");
    if (onDestroy) onDestroy(this);
  }

  // Read at the time of each entry, so setting a label changes the prefix of later entries but not
  // of earlier ones.
  std::string Who() const { return label.empty() ? Name() : label; }
};

// Counts Update calls without journaling (for benchmarks and bulk tests).
class Counter : public Behaviour {
  ENGINE_COMPONENT(Counter, Behaviour)
 public:
  static void Reflect(TypeBuilder<Counter>& t) { t.Field("step", &Counter::step); }
  // Four updates with a step of 3 leave value at 12. Only step is reflected.
  void Update() override { value += step; }
  int value = 0;
  int step = 1;
};

}  // namespace engine::test
