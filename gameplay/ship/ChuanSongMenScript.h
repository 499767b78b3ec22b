// The portal effect on the sea-cave boat: two particle systems grow in size and alpha while two
// others raise their emission rates; it opens over a second, holds, and 1.5 s after opening closes
// over two seconds. Its group object stays shown after closing.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class ChuanSongMenScript : public engine::Behaviour {
  ENGINE_COMPONENT(ChuanSongMenScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<ChuanSongMenScript>& t);

  void Open();
  void Close();

  engine::Ref<engine::ParticleSystem> particleSystem1;
  engine::Ref<engine::ParticleSystem> particleSystem2;
  engine::Ref<engine::ParticleSystem> particleSystem3;
  engine::Ref<engine::ParticleSystem> particleSystem4;
  engine::Ref<engine::GameObject> ParticleZu;

  float Size() const { return size_; }
  float Rate3() const { return rate3_; }
  float Rate4() const { return rate4_; }

 private:
  void SetSize(float v);
  void SetRate3(float v);
  void SetRate4(float v);
  void TweenAll(float size, float rate3, float rate4, float seconds, bool easeOut);

  float size_ = 0;
  float rate3_ = 0;
  float rate4_ = 0;
};

}  // namespace game
