// Runs the tweens in the engine's tween phase (order 400).
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Module.h"

namespace engine {

class Engine;

class TweenModule : public Module {
 public:
  explicit TweenModule(Engine& e) : engine_(e) { service_.Take(e.Services().tweens, this); }
  const char* Name() const override { return "TweenModule"; }
  void UpdateTweens(Engine& e) override;


  // Takes a new tween; its clock starts now.
  TweenHandle Add(std::shared_ptr<TweenState> s);
  int KillAll(bool complete);
  int Kill(const void* key, bool complete);
  bool IsTweening(const void* key) const;
  int ActiveCount() const;

  // Completes (or just stops) one tween now.
  static void Finish(TweenState& s, bool complete);
  double Now(bool realtime) const;

 private:
  void Advance(TweenState& s);

  Engine& engine_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
  ServiceHold<TweenModule> service_;
};

}  // namespace engine
