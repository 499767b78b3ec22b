// One decorative bird of a flock (BeiJingNiaoScript launches them). Launch puts it 3 units beyond
// the left or right screen edge at a height of 15 to 19, slightly tilted, and sends it across at
// 6 units per second (mirrored when it comes from the right), tilting up or down a little after
// 2 to 5 s. Once it has crossed and left the screen its object is switched off.
#pragma once
#include "engine/core/Component.h"

namespace game {

class BeiJingNiaoItemScript : public engine::Behaviour {
  ENGINE_COMPONENT(BeiJingNiaoItemScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<BeiJingNiaoItemScript>& t);

  enum class BirdDirection { Left = 0, Right = 1 };
  static constexpr float kSpeed = 6;
  static constexpr float kOutside = 3;
  static constexpr float kPlaneDepth = 14;

  void Awake() override;
  void FixedUpdate() override;
  void Launch(BirdDirection direction);
  BirdDirection GetDirection() const { return m_fangXiang; }

  BirdDirection m_fangXiang = BirdDirection::Left;
  float Speed = 0;

 private:
  void OnInvisible();
  void TiltUp();
  void TiltDown();
  void LaunchNumber(int d) { Launch(static_cast<BirdDirection>(d)); }
};

}  // namespace game
