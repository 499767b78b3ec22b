// The top promotion strip: exactly three app icons from the feed "/json/adtop.json", sliding in at
// the top of a screen and shaking one after the other. Any other number of apps keeps it hidden.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "frontend/promo/AdFeed.h"

namespace engine {
class TweenPosition;
}

namespace game {

class ImageLoader;

class AiAdIcon : public engine::Behaviour {
  ENGINE_COMPONENT(AiAdIcon, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AiAdIcon>& t);
  engine::Ref<engine::GameObject> _Empty;
  engine::Ref<engine::GameObject> _Loading;
  std::shared_ptr<AdUnitMessage> app;
  int tries = 0;
  // Shakes played so far (the animator's "Rotetion", or the built-in wobble without an animator).
  int shakes = 0;

  void Setup(const AdUnitMessage& unit);
  void Shake();
  void OnTexture(std::shared_ptr<engine::Texture> tex);
  void OnClick();
  void Awake() override;
  void Update() override;

 protected:
  void OnDestroy() override;

 private:
  void Load();
  ImageLoader* loader_ = nullptr;
  float wobble_ = -1;
};

class AiAdPanel : public engine::Behaviour {
  ENGINE_COMPONENT(AiAdPanel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AiAdPanel>& t);
  static std::string AdtopUrl;

  engine::Ref<engine::GameObject> _Ad;
  std::vector<engine::Ref<AiAdIcon>> _Icons;
  engine::Ref<engine::GameObject> _BG;
  std::optional<AiAdMessage> _AiAdMessage;
  engine::Ref<engine::TweenPosition> _TweenPosition;
  std::vector<int> appIds;
  std::vector<AdUnitMessage> UnitList;
  int MaxNum = 0;
  int UnitDis = 110;

  // The apps a feed shows on this build, in slot order (any count; the strip needs three).
  static std::vector<AdUnitMessage> ChooseUnits(AiAdMessage& m, int appId, ExportType edition);

  engine::Routine AdTopShow();
  engine::Routine IE_ShakeAni();
  void Start() override;
};

}  // namespace game
