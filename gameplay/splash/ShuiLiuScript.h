// A waterfall or stream that breathes: from its start and for as long as it lives, its width narrows
// to 80-90 %, widens to 100-110 % and narrows again, each swing taking 1 to 1.5 s.
#pragma once
#include "engine/core/Component.h"

namespace game {

class ShuiLiuScript : public engine::Behaviour {
  ENGINE_COMPONENT(ShuiLiuScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ShuiLiuScript>& t);

  // The current x scale.
  float scale = 1;

  void Start() override;
  void Narrow();
  void Widen();

 private:
  void SwingTo(float to, float seconds, bool narrowing);
};

}  // namespace game
