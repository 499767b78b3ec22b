// The promotion corner: fetches the promotion feed, picks the featured app, shows its picture
// (sliding in only once the picture is there) and rotates it every few seconds; a tap opens the
// promotion view "Ad/AdView". Without network, feed or picture the corner stays out of sight.
#pragma once
#include <memory>

#include "core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "frontend/promo/AdFeed.h"

namespace engine {
class TweenPosition;
}

namespace game {

class ImageLoader;

class AdButton : public engine::Behaviour {
  ENGINE_COMPONENT(AdButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AdButton>& t);

  engine::Ref<engine::GameObject> _Button;
  engine::Ref<engine::GameObject> _Ad;
  engine::Ref<engine::TweenPosition> _Tween;
  engine::AnimationCurve _UpAni = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve _DownAni = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  bool _LoopShow = true;
  bool isShow = false;

  float rotationInterval = 6.3f;
  float shownAt = 0;
  float minShownTime = 6.3f;
  float elapsed = 0;

  engine::Routine ConfigRoutine();
  void OnClick();
  void OnTexture(std::shared_ptr<engine::Texture> tex);
  void ShowAgain();
  void StartConfig();
  void Hide();
  void Resume() { isShow = true; }

  // Picks the featured app of a feed and, in random mode, rebuilds the shared random lists (always
  // emptied first). 0 when there is none.
  static int ChooseFeatured(const AdMessage& m, int appId, ExportType edition);
  // Whether the device can reach the network now.
  static bool IsOnline();

  void Start() override;
  void Update() override;

 protected:
  void OnDestroy() override;

 private:
  void Bind();
  engine::Routine RebindLater();
  ImageLoader* loader_ = nullptr;
};

}  // namespace game
