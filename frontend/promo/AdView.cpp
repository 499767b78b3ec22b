/*
 * Fills the promotion view with tiles from the shared feed message and closes it again. Start
 * picks the poster and icon ids, and two routines then add one tile at a time with short waits
 * between them. Both look ids up in the static Message, so it has to be filled before Start for
 * tiles to appear. Closing runs from the click through a delay to Close, which hands over to the
 * corner button. FixAdView separately computes a panel's clip region.
 */
#include "frontend/promo/AdView.h"

#include <algorithm>

#include "core/App.h"
#include "core/Detection.h"
#include "core/MgrAudio.h"
#include "core/MgrTool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"
#include "frontend/promo/AdButton.h"
#include "frontend/promo/AdTiles.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

std::string AdView::AdUrlRoot = "https://promo.molvaret.invalid";
std::optional<AdMessage> AdView::Message;
FeedMemo AdView::Feed;
int AdView::_PosterMaxNum = 0;
int AdView::_MaxNum = 0;
std::vector<int> AdView::RandomPosterList;
std::vector<int> AdView::RandomList;

// A static added to the shared state has to be reset here too, or its value carries over.
void AdView::ResetShared() {
  AdUrlRoot = "https://promo.molvaret.invalid";
  Message.reset();
  Feed.Clear();
  _PosterMaxNum = 0;
  _MaxNum = 0;
  RandomPosterList.clear();
  RandomList.clear();
}

void AdView::Reflect(engine::TypeBuilder<AdView>& t) {
  t.Field("_Root", &AdView::_Root)
      .Field("_AdItem", &AdView::_AdItem)
      .Field("_AdPoster", &AdView::_AdPoster)
      .Field("_Close", &AdView::_Close)
      .Field("_MoveView", &AdView::_MoveView)
      .Field("_PosterMove", &AdView::_PosterMove)
      .Field("_BG", &AdView::_BG)
      .Field("_Down", &AdView::_Down)
      .Method("OnCloseClick", &AdView::OnCloseClick)
      .Method("Close", &AdView::Close);
}

namespace {
int AppId() {
  App* app = App::Instance();
  return app ? app->_AppID : 0;
}
ExportType Edition() {
  App* app = App::Instance();
  return app ? app->_ExportType : ExportType::GoogleFree;
}
}  // namespace

void AdView::Start() {
  if (MgrTool* tool = App::GetMgrTool()) tool->DisableGestures(true);
  // Set before ShowPosters because PosterRoutine registers each copy with the carousel. While it
  // is null, posters are still made but not registered.
  if (GameObject* pm = _PosterMove.Get()) carousel_ = pm->GetComponent<PosterMove>();
  Detection::OffsetOnLongScreen(_Close.Get(), Detection::Target::AdClose, Detection::Orientation::LandScape);

  if (Message) {
    if (Message->Type != 0) {
      // Both lists are empty unless the feed built them: an odd feed opens an empty view.
      ShowPosters(RandomPosterList);
      StartRoutine(IconRoutine(RandomList));
    } else {
      ShowPosters(Message->PosterList);
      // An edition that matches none of these branches starts no icon routine, so _Down keeps the
      // position given at the end of Start.
      const ExportType e = Edition();
      if (AdFeed::IsGoogle(e)) StartRoutine(IconRoutine(Message->GoogleList));
      else if (AdFeed::IsAmazon(e)) StartRoutine(IconRoutine(Message->AmazonList));
      else if (AdFeed::IsHuawei(e)) StartRoutine(IconRoutine(Message->HuaWeiList));
      else if (e == ExportType::ApplePay) StartRoutine(IconRoutine(Message->AppleList));
    }
  }
  if (GameObject* c = _Close.Get()) engine::UIEventListener::Get(c)->onClick.Set([this](GameObject*) { OnCloseClick(); });
  if (GameObject* d = _Down.Get()) d->GetTransform()->SetLocalPosition({0, 1 - ViewHeight(), 0});
}

float AdView::ViewHeight() const {
  GameObject* mv = _MoveView.Get();
  engine::UIPanel* panel = mv ? mv->GetComponent<engine::UIPanel>() : nullptr;
  return panel ? panel->GetViewSize().y : 720.f;
}

void AdView::ShowPosters(std::vector<int>& list) {
  AdFeed::RemoveId(list, AppId());
  // Drops a single id from the end when the list is longer than PosterNum: five ids with PosterNum
  // 4 become four. The list is a reference, so the change stays in the shared state.
  if (Message && static_cast<long long>(list.size()) > Message->PosterNum && !list.empty()) list.pop_back();
  StartRoutine(PosterRoutine(list));
}

// The list is taken by value because the routine lives on across its waits, while the shared lists
// can change. The entry is likewise looked up afresh for each id.
engine::Routine AdView::PosterRoutine(std::vector<int> list) {
  const int self = AppId();
  int index = -1;
  for (int id : list) {
    if (id == self) continue;
    ++index;
    const AdItemMessage* entry = Message ? Message->Find(id) : nullptr;
    GameObject* tpl = _AdPoster.Get();
    GameObject* parent = _PosterMove.Get();
    if (!entry || !tpl || !parent) continue;
    GameObject* copy = engine::UITools::AddChild(parent, tpl);
    if (!copy) continue;
    copy->SetActive(true);
    // Posters fan out from the middle, left side first. With a spacing of 570, index 0 to 4 give x
    // 0, -570, 570, -1140 and 1140.
    const int k = (index + 1) / 2;
    const float x = static_cast<float>(posterSpacing * (index % 2 == 1 ? -k : k));
    copy->GetTransform()->SetLocalPosition({x, -145, 0});
    if (AdPoster* p = copy->GetComponent<AdPoster>()) p->Setup(*entry);
    if (carousel_) carousel_->_PosterLists.emplace_back(copy);
    posters_.emplace_back(copy);
    co_await engine::WaitForSeconds(0.1);
  }
}

engine::Routine AdView::IconRoutine(std::vector<int> list) {
  const int self = AppId();
  int placed = 0;
  int lastRow = 0;
  for (int id : list) {
    if (id == self) continue;
    const AdItemMessage* entry = Message ? Message->Find(id) : nullptr;
    GameObject* tpl = _AdItem.Get();
    GameObject* parent = _MoveView.Get();
    if (!entry || !tpl || !parent) continue;
    // Counts tiles really made, so a skipped id leaves no gap. With 7 placed, the next goes to row
    // 1, column 1, at x -188 and y -473.
    lastRow = placed / 6;
    const int column = placed % 6;
    GameObject* copy = engine::UITools::AddChild(parent, tpl);
    if (!copy) continue;
    copy->SetActive(true);
    copy->GetTransform()->SetLocalPosition(
        {iconOrigin.x + iconCell.x * column, iconOrigin.y - iconCell.y * lastRow, 0});
    if (AdItem* item = copy->GetComponent<AdItem>()) item->Setup(*entry);
    icons_.emplace_back(copy);
    ++placed;
    co_await engine::WaitForSeconds(0.06);
  }
  if (GameObject* d = _Down.Get()) {
    // _Down goes below the last row if the icons overflow the view, otherwise to the view's lower
    // end. At height 720, 13 icons end in row 2, so dy is -739 and y becomes -738; 7 icons give dy
    // -611, and y is -719.
    const float dy = iconOrigin.y - iconCell.y * (lastRow + 1) - 10;
    const float h = ViewHeight();
    d->GetTransform()->SetLocalPosition(h < -dy ? Vector3{0, dy + 1, 0} : Vector3{0, 1 - h, 0});
  }
}

void AdView::OnCloseClick() {
  GameObject* c = _Close.Get();
  if (c) engine::UIEventListener::Get(c)->onClick.Clear();
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("button_press", 1, 1, false);
  if (MgrTool* tool = App::GetMgrTool()) tool->ButtonPulse(c, 0, false);
  // The delay leaves time for the click sound and the pulse before Close destroys the object.
  After(0.5f, [this] { Close(); }, true);
}

void AdView::Close() {
  // The back key and the close button may both arrive; the corner resumes once.
  if (closing_) return;
  closing_ = true;
  if (AdButton* b = _AdButton.Get()) {
    if (b->_LoopShow) b->isShow = true;
    else b->StartConfig();
  }
  _AdButton = {};
  if (MgrTool* tool = App::GetMgrTool()) tool->EnableGestures(true);
  engine::Destroy(GetGameObject());
  engine::Engine::Current().Resources().UnloadUnusedAssets();
}

void FixAdView::Reflect(engine::TypeBuilder<FixAdView>& t) { t.Field("m_TitleHeight", &FixAdView::m_TitleHeight); }

void FixAdView::Start() {
  auto* panel = GetGameObject()->GetComponent<engine::UIPanel>();
  if (!panel) return;
  const float w = static_cast<float>(engine::Device::ScreenWidth());
  if (w <= 0) return;
  // Screen height in units of a 1024 wide screen. A 2048 by 1536 screen gives 768; with a title of
  // 60 the region is centred at y -414 with height 708, so it spans -60 to -768.
  const float h = static_cast<float>(engine::Device::ScreenHeight()) * 1024.f / w;
  const float t = m_TitleHeight;
  panel->SetBaseClipRegion({0, -h / 2 - t / 2, 2000, h - t});
}

ENGINE_REGISTER_COMPONENT(AdView)
ENGINE_REGISTER_COMPONENT(FixAdView)

}  // namespace game
