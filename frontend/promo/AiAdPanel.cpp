/*
 * Loads the top strip's feed, chooses its apps and runs the icons' pictures, shaking and clicks.
 * AdTopShow goes from the feed through ChooseUnits to each icon's Setup, then slides the strip in
 * and starts the endless shake loop. Each icon loads its picture through the ImageLoader on its
 * own object and gets the answer in OnTexture. Until that succeeds, the icon neither shakes nor
 * has its click handler. The static AdtopUrl links the two classes: the panel sets it before the
 * icons use it.
 */
#include "frontend/promo/AiAdPanel.h"

#include <cmath>

#include "core/Detection.h"
#include "core/MgrData.h"
#include "core/WebUrls.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UITexture.h"
#include "frontend/promo/AdButton.h"
#include "frontend/promo/AdTiles.h"
#include "frontend/promo/ImageLoader.h"

namespace game {

using engine::GameObject;

// Base address for the icon pictures, taken from the address that finally delivered the feed.
std::string AiAdPanel::AdtopUrl;

// ---- icon ----

void AiAdIcon::Reflect(engine::TypeBuilder<AiAdIcon>& t) {
  t.Field("_Empty", &AiAdIcon::_Empty).Field("_Loading", &AiAdIcon::_Loading);
}

void AiAdIcon::Awake() {
  loader_ = AdTiles::LoaderOf(GetGameObject());
  // Subscribed in Awake so that the handler is in place before Setup starts a load.
  if (loader_) loader_->OnADTextureLoaded.Add(this, &AiAdIcon::OnTexture);
}

void AiAdIcon::OnDestroy() {
  if (loader_) loader_->OnADTextureLoaded.Clear();
}

void AiAdIcon::Setup(const AdUnitMessage& unit) {
  app = std::make_shared<AdUnitMessage>(unit);
  Load();
}

void AiAdIcon::Load() {
  if (loader_ && app)
    StartRoutine(loader_->LoadTexture(AiAdPanel::AdtopUrl, WebUrls::IconsTexturePath, app->iconName, std::vector<std::string>{"webp"},
                                      TexCacheKind::IconsCache));
}

void AiAdIcon::Shake() {
  // Only an icon whose picture is there draws attention to itself.
  if (_Empty.Get()) return;
  ++shakes;
  if (auto* anim = GetGameObject()->GetComponent<engine::Animator>()) anim->Play("Rotetion");
  else wobble_ = 0;
}

void AiAdIcon::Update() {
  // A negative wobble_ means idle; Shake sets it to 0 to start the motion.
  if (wobble_ < 0) return;
  constexpr float kLength = 0.45f;
  wobble_ += static_cast<float>(engine::Time::DeltaTime());
  const float t = std::min(wobble_, kLength);
  // Two full swings whose size fades linearly to nothing, so the icon ends upright. An eighth of
  // the way through, the sine is 1 and the angle is 14 * 7/8 = 12.25 degrees.
  const float angle = 14.f * std::sin(t / kLength * 6.2831853f * 2) * (1 - t / kLength);
  GetTransform()->SetLocalEulerAngles({0, 0, angle});
  if (wobble_ >= kLength) wobble_ = -1;
}

void AiAdIcon::OnTexture(std::shared_ptr<engine::Texture> tex) {
  if (!tex) {
    engine::Log::Info("tex 为空，aiad 重新加载 " + (app ? app->ChineseName : std::string()));
    // Two retries at most, so three loads in all. After the third failure the placeholders stay
    // and the icon remains without a click handler.
    if (++tries <= 2) Load();
    return;
  }
  if (auto* ui = GetGameObject()->GetComponent<engine::UITexture>()) {
    ui->SetMainTexture(tex);
    ui->SetDimensions(82, 82);
  }
  if (auto* box = GetGameObject()->GetComponent<engine::BoxCollider2D>()) box->SetSize({82, 82});
  if (GameObject* e = _Empty.Get()) engine::Destroy(e);
  if (GameObject* l = _Loading.Get()) engine::Destroy(l);
  // Emptying _Empty is what lets Shake run; emptying _Loading tells the click rule that the
  // picture is there.
  _Empty = {};
  _Loading = {};
  engine::UIEventListener::Get(GetGameObject())->onClick.Set([this](GameObject*) { OnClick(); });
}

void AiAdIcon::OnClick() {
  AdTiles::Click(app != nullptr, _Loading.Get() != nullptr,
                 app ? AdFeed::StoreLinks{app->GoogleAdd, app->AmazonAdd, app->HuaWeiAdd, app->AppleAdd} : AdFeed::StoreLinks{});
}

// ---- panel ----

void AiAdPanel::Reflect(engine::TypeBuilder<AiAdPanel>& t) {
  t.Field("_Ad", &AiAdPanel::_Ad)
      .Field("_Icons", &AiAdPanel::_Icons)
      .Field("_BG", &AiAdPanel::_BG)
      .Field("_TweenPosition", &AiAdPanel::_TweenPosition)
      .Field("UnitDis", &AiAdPanel::UnitDis);
}

void AiAdPanel::Start() { StartRoutine(AdTopShow()); }

std::vector<AdUnitMessage> AiAdPanel::ChooseUnits(AiAdMessage& m, int appId, ExportType edition) {
  std::vector<int> ids;
  if (m._GeneralMode) {
    // ids is a copy, so removing and shuffling leave the feed's own lists as they were. Fixed
    // lists keep the feed's order; smart lists are shuffled.
    ids = m._GeneralAdType != 0 ? m._GeneralFixedAdList : m._GeneralSmartAdList;
    AdFeed::RemoveId(ids, appId);
    if (m._GeneralAdType == 0) AdFeed::ShuffleToFront(ids, static_cast<long long>(ids.size()));
  } else {
    const AdUnitMessage* own = nullptr;
    for (const auto& u : m.ADUnitMessages)
      if (u.AppID == appId) own = &u;  // the last one decides
    if (own) {
      const bool fixed = m.Type != 0;
      if (AdFeed::IsGoogle(edition)) ids = fixed ? own->GoogleFixedAdList : own->GoogleSmartAdList;
      else if (AdFeed::IsAmazon(edition)) ids = fixed ? own->AmazonFixedAdList : own->AmazonSmartAdList;
      else if (AdFeed::IsHuawei(edition)) ids = fixed ? own->HuaWeiFixedAdList : own->HuaWeiSmartAdList;
      else if (edition == ExportType::ApplePay) ids = fixed ? own->AppleFixedAdList : own->AppleSmartAdList;
      if (!fixed) AdFeed::ShuffleToFront(ids, static_cast<long long>(ids.size()));
    }
  }
  std::vector<AdUnitMessage> units;
  // All or nothing: with MaxNum 3 and two ids the result is empty, not two apps. The check for a
  // negative value comes first because the cast would turn it into a huge number.
  if (m.MaxNum < 0 || ids.size() < static_cast<size_t>(m.MaxNum)) return units;
  const int n = AdFeed::ClampCount(m.MaxNum, ids.size());
  // The outer loop runs over the ids, so units come out in slot order. An id without a unit adds
  // nothing, and the result can be shorter than n.
  for (int j = 0; j < n; ++j)
    for (const auto& u : m.ADUnitMessages)
      if (u.AppID == ids[static_cast<size_t>(j)]) units.push_back(u);
  return units;
}

engine::Routine AiAdPanel::AdTopShow() {
  engine::Ref<GameObject> ad = _Ad;
  Detection::IfLongScreen([ad] {
    if (GameObject* a = ad.Get()) a->GetTransform()->SetLocalPosition({240, -61.1f, 0});
  }, Detection::Orientation::LandScape);
  if (!AdButton::IsOnline()) co_return;
  std::string primary;
  std::vector<std::string> mirrors;
  if (!AdFeed::FeedServers(primary, mirrors)) co_return;
  MgrData* data = App::GetMgrData();
  if (!data) co_return;
  JsonRaceResult result;
  // The callback writes into this routine's local result, which stays alive across the wait
  // because it is part of the routine's frame.
  co_await data->LoadJson(primary, mirrors, WebUrls::AdTopPath, JsonCacheKind::AdtopJsonCache,
                          [&](JsonRaceResult r) { result = std::move(r); });
  const std::string text = result.Text();
  if (text.empty()) co_return;
  AdtopUrl = result.finalUrl;
  _AiAdMessage = AdFeed::ParseAiAdMessage(text);
  if (!_AiAdMessage) co_return;
  MaxNum = _AiAdMessage->MaxNum;
  if (GameObject* bg = _BG.Get())
    if (auto* tex = bg->GetComponent<engine::UITexture>()) tex->SetColor(_AiAdMessage->BGColor);
  App* app = App::Instance();
  UnitList = ChooseUnits(*_AiAdMessage, app ? app->_AppID : 0, app ? app->_ExportType : ExportType::GoogleFree);
  // Leaving here skips the slide-in below, which is what keeps the strip hidden.
  if (UnitList.size() != 3 || _Icons.size() < 3) co_return;
  for (size_t i = 0; i < _Icons.size() && i < UnitList.size(); ++i)
    if (AiAdIcon* icon = _Icons[i].Get()) icon->Setup(UnitList[i]);
  if (engine::TweenPosition* tw = _TweenPosition.Get()) {
    tw->SetEnabled(true);
    tw->PlayForward();
  }
  co_await engine::WaitForSeconds(1.5);
  StartRoutine(IE_ShakeAni());
}

engine::Routine AiAdPanel::IE_ShakeAni() {
  // Three icons make a round of 3 * 0.6 + 2 = 3.8 seconds. The pause after the loop also makes an
  // empty _Icons wait instead of spinning. _Icons must not be resized meanwhile, since the loop
  // holds its position across waits.
  for (;;) {
    for (auto& slot : _Icons) {
      if (AiAdIcon* icon = slot.Get()) icon->Shake();
      co_await engine::WaitForSeconds(0.6);
    }
    co_await engine::WaitForSeconds(2);
  }
}

ENGINE_REGISTER_COMPONENT(AiAdIcon)
ENGINE_REGISTER_COMPONENT(AiAdPanel)

}  // namespace game
