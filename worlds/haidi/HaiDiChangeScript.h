// The seabed's day/night switch. Blue is night, green is day. Two switch objects stand in the sea
// (the boat or a pushed body sets them off, scene data); each change cross-fades the evening and
// night ambience loops over 1 s, plays its jingle, shows the other switch, fades the picture being
// left out of the way and tints the water.
//
// The two background pictures sit one over the other by sorting order (20 under, 21 on top). A
// change fades out the top picture to reveal the one it asks for, then puts the asked picture on
// top and the left one, opaque again, under it. A change that comes while a fade still runs takes
// the fade over from where it is (back in, when it asks for the picture still on top), and a
// change to what is asked already does nothing: so the last change asked for is always what shows.
#pragma once
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class GameObject;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class HaiDiChangeScript : public engine::Behaviour {
  ENGINE_COMPONENT(HaiDiChangeScript, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<HaiDiChangeScript>& t);

  static constexpr float kFadeSeconds = 1;
  static constexpr int kUnder = 20;
  static constexpr int kOnTop = 21;

  engine::Ref<engine::GameObject> changeBlue;
  engine::Ref<engine::BoxCollider2D> box_blue;
  engine::Ref<engine::SpriteRenderer> waterbg_blue;
  engine::Ref<engine::GameObject> changeGreen;
  engine::Ref<engine::BoxCollider2D> box_green;
  engine::Ref<engine::SpriteRenderer> waterbg_green;
  engine::Color colorBlue{0.45f, 0.55f, 0.95f, 1};
  engine::Color colorGreen{1, 1, 1, 1};
  engine::Ref<engine::Renderer> water;

  void Start() override;
  // To night.
  void ChangeBlue();
  // To day.
  void ChangeGreen();

  bool Night() const { return night_; }
  float EveningVolume() const { return eveningVolume_; }
  float NightVolume() const { return nightVolume_; }

 private:
  void CrossFade(float evening, float night);
  // Brings `wanted` in front of `other` through a fade of the one on top.
  void ShowPicture(engine::SpriteRenderer* wanted, engine::SpriteRenderer* other);
  void TintWater(engine::Color c);

  float eveningVolume_ = 0;
  float nightVolume_ = 0;
  engine::Ref<engine::AudioSource> eveningSource_;
  engine::Ref<engine::AudioSource> nightSource_;
  bool night_ = false;
  engine::TweenHandle eveningTween_;
  engine::TweenHandle nightTween_;
  engine::TweenHandle pictureTween_;
  engine::TweenHandle waterTween_;
};

}  // namespace game
