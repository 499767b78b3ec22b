// The promotion view opened by the corner: a carousel of posters along the top and the app icons
// below it, six to a row, each tile leading to the app's page in this edition's store.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "frontend/promo/AdFeed.h"
#include "frontend/promo/FeedMemo.h"

namespace engine {
class UIPanel;
}

namespace game {

class AdButton;
class PosterMove;

class AdView : public engine::Behaviour {
  ENGINE_COMPONENT(AdView, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<AdView>& t);

  // Shared promotion state, written by the corner, read by the view and its tiles.
  static std::string AdUrlRoot;
  static std::optional<AdMessage> Message;
  // The feed last read, reused while the server sends the same body.
  static FeedMemo Feed;
  static int _PosterMaxNum;
  static int _MaxNum;
  static std::vector<int> RandomPosterList;
  static std::vector<int> RandomList;
  // Back to the state of a fresh start (tests).
  static void ResetShared();

  engine::Ref<engine::GameObject> _Root;
  engine::Ref<engine::GameObject> _AdItem;
  engine::Ref<engine::GameObject> _AdPoster;
  engine::Ref<engine::GameObject> _Close;
  engine::Ref<engine::GameObject> _MoveView;
  engine::Ref<engine::GameObject> _PosterMove;
  engine::Ref<engine::GameObject> _BG;
  engine::Ref<engine::GameObject> _Down;
  engine::Ref<AdButton> _AdButton;
  int posterSpacing = 570;
  engine::Vector3 iconOrigin{-310, -345, 0};
  engine::Vector2 iconCell{122, 128};

  void ShowPosters(std::vector<int>& list);
  engine::Routine PosterRoutine(std::vector<int> list);
  engine::Routine IconRoutine(std::vector<int> list);
  void OnCloseClick();
  void Close();

  // The tiles made so far, in creation order.
  const std::vector<engine::Ref<engine::GameObject>>& Posters() const { return posters_; }
  const std::vector<engine::Ref<engine::GameObject>>& Icons() const { return icons_; }

  void Start() override;

 private:
  float ViewHeight() const;
  PosterMove* carousel_ = nullptr;
  std::vector<engine::Ref<engine::GameObject>> posters_;
  std::vector<engine::Ref<engine::GameObject>> icons_;
  bool closing_ = false;
};

// Fits the panel on its object under a title bar of `m_TitleHeight`, down to the screen's bottom.
class FixAdView : public engine::Behaviour {
  ENGINE_COMPONENT(FixAdView, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<FixAdView>& t);
  float m_TitleHeight = 60;
  void Start() override;
};

}  // namespace game
