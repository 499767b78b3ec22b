// The tiles of the promotion views: the carousel and its posters, the grid icons, and the click rule
// they share with the top panel's icons (store link of this edition, behind the parental gate when
// the kid lock is on).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"
#include "frontend/promo/AdFeed.h"

namespace game {

class ImageLoader;

namespace AdTiles {
// The tile click rule; `loading` is whether the tile still waits for its picture.
void Click(bool hasEntry, bool loading, const AdFeed::StoreLinks& links);
// The image loader of an object, added when it has none.
ImageLoader* LoaderOf(engine::GameObject* go);
}  // namespace AdTiles

class PosterMove : public engine::Behaviour {
  ENGINE_COMPONENT(PosterMove, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<PosterMove>& t);
  engine::AnimationCurve _AniCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  std::vector<engine::Ref<engine::GameObject>> _PosterLists;
  int MoveDis = 532;
  float MoveTime = 1;
  std::vector<engine::Vector3> targets;
  bool isMove = false;
  float idleLimit = 5;
  float idleTime = 0;

  void Step(int dir);
  engine::Routine MoveRoutine(int dir);
  void WrapEnd(int dir);
  void Update() override;
};

class AdPoster : public engine::Behaviour {
  ENGINE_COMPONENT(AdPoster, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AdPoster>& t);
  engine::Ref<engine::GameObject> _Empty;
  engine::Ref<engine::GameObject> _Loading;
  std::shared_ptr<AdItemMessage> entry;
  int tries = 0;

  void Setup(const AdItemMessage& e);
  void OnDrag(engine::Vector2 delta);
  void OnTexture(std::shared_ptr<engine::Texture> tex);
  void OnClick();
  void Awake() override;

 protected:
  void OnDestroy() override;

 private:
  void Load();
  engine::Ref<PosterMove> carousel_;
  ImageLoader* loader_ = nullptr;
};

class AdItem : public engine::Behaviour {
  ENGINE_COMPONENT(AdItem, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AdItem>& t);
  engine::Ref<engine::GameObject> _Empty;
  engine::Ref<engine::GameObject> _Loading;
  engine::Ref<engine::GameObject> _IconName;
  std::shared_ptr<AdItemMessage> entry;
  int tries = 0;

  void Setup(const AdItemMessage& e);
  void OnTexture(std::shared_ptr<engine::Texture> tex);
  void OnClick();
  void Awake() override;

 protected:
  void OnDestroy() override;

 private:
  void Load();
  ImageLoader* loader_ = nullptr;
};

}  // namespace game
