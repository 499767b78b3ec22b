/*
 * Drives the promotion corner as a repeating cycle. ConfigRoutine downloads the feed,
 * ChooseFeatured picks the app and fills the lists shared through AdView, and the loader's event
 * hands the picture to OnTexture, which slides the corner in. With _LoopShow set, Update counts
 * `elapsed` up to rotationInterval, slides the corner out and has ShowAgain start the routine
 * again. isShow gates that loop: Hide, or a tap that opens the view, clears it, and the loop then
 * rests until Resume sets it.
 */
#include "frontend/promo/AdButton.h"

#include "core/MgrAudio.h"
#include "core/MgrData.h"
#include "core/MgrLanguage.h"
#include "core/MgrTool.h"
#include "core/QuitApp.h"
#include "core/WebUrls.h"
#include "core/Detection.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/HttpModule.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UITools.h"
#include "frontend/promo/AdTiles.h"
#include "frontend/promo/AdView.h"
#include "frontend/promo/ImageLoader.h"

namespace game {

using engine::GameObject;

void AdButton::Reflect(engine::TypeBuilder<AdButton>& t) {
  t.Field("_Button", &AdButton::_Button)
      .Field("_Ad", &AdButton::_Ad)
      .Field("_Tween", &AdButton::_Tween)
      .Field("_UpAni", &AdButton::_UpAni)
      .Field("_DownAni", &AdButton::_DownAni)
      .Field("_LoopShow", &AdButton::_LoopShow)
      .Method("StartConfig", &AdButton::StartConfig)
      .Method("Hide", &AdButton::Hide)
      .Method("Resume", &AdButton::Resume)
      .Method("ShowAgain", &AdButton::ShowAgain);
}

bool AdButton::IsOnline() {
  engine::HttpModule* http = engine::Engine::Current().Http();
  return http && http->Client().IsReachable();
}

void AdButton::Start() {
  // Started before loader_ is set: the routine waits 0.1 s before its first use of loader_, so the
  // lines below have run by then.
  StartRoutine(ConfigRoutine());
  if (_LoopShow) isShow = true;
  Bind();
  loader_ = AdTiles::LoaderOf(GetGameObject());
  if (loader_) loader_->OnADTextureLoaded.Add(this, &AdButton::OnTexture);
}

void AdButton::OnDestroy() {
  // The handler is bound to this object and must not outlive it.
  if (loader_) loader_->OnADTextureLoaded.Clear();
}

// Also called by RebindLater, to put back the handler that OnClick cleared.
void AdButton::Bind() {
  if (GameObject* b = _Button.Get()) engine::UIEventListener::Get(b)->onClick.Set([this](GameObject*) { OnClick(); });
}

int AdButton::ChooseFeatured(const AdMessage& m, int appId, ExportType edition) {
  // Emptied on every read: a feed that builds no lists must not leave the last feed's behind.
  AdView::RandomPosterList.clear();
  AdView::RandomList.clear();
  if (m.Type == 0) {
    // Fixed mode: the first listed app that is not this one.
    for (size_t i = 0; i < m.PosterList.size() && i < 2; ++i)
      if (m.PosterList[i] != appId) return m.PosterList[i];
    // Only the first two entries are looked at: with appId 7 a list {7, 9} gives 9, while {7, 7,
    // 9} gives 0.
    return 0;
  }
  std::vector<int> posters;
  for (const auto& e : m.ADItemMessages)
    if (e.RandomAdPoster && e.AppID != appId) posters.push_back(e.AppID);
  AdView::_PosterMaxNum = m.PosterNum;
  // Fewer than 4 posters asked for means no featured app, and both shared lists stay empty.
  if (AdView::_PosterMaxNum < 4) return 0;
  // Trimming picks which apps stay, shuffling then reorders them. With 10 candidates and a
  // PosterNum of 6, four are dropped at random and six random moves to the front follow.
  AdFeed::TrimRandomly(posters, AdView::_PosterMaxNum);
  AdFeed::ShuffleToFront(posters, AdView::_PosterMaxNum);
  if (posters.empty()) return 0;
  AdView::RandomPosterList = posters;
  // The featured app is also the first of RandomPosterList, so the corner and the shared list
  // agree.
  const int featured = posters.front();

  std::vector<int> icons;
  // Gathers the apps that have a link in the given store field, and stores that store's limit in
  // _MaxNum for the trim below.
  auto pick = [&](int maxNum, std::string AdItemMessage::*link) {
    AdView::_MaxNum = maxNum;
    for (const auto& e : m.ADItemMessages)
      if (e.RandomAd && !(e.*link).empty()) icons.push_back(e.AppID);
  };
  // An edition that matches no branch gathers nothing, so RandomList ends up empty.
  if (AdFeed::IsGoogle(edition)) pick(m.GoogleMaxNum, &AdItemMessage::GoogleAdd);
  else if (AdFeed::IsAmazon(edition)) pick(m.AmazonMaxNum, &AdItemMessage::AmazonAdd);
  else if (AdFeed::IsHuawei(edition)) pick(m.HuaWeiMaxNum, &AdItemMessage::HuaWeiAdd);
  else if (edition == ExportType::ApplePay) pick(m.AppMaxNum, &AdItemMessage::AppleAdd);
  // Taken out before the trim, so this app cannot use up one of the _MaxNum places.
  AdFeed::RemoveId(icons, appId);
  AdFeed::TrimRandomly(icons, AdView::_MaxNum);
  AdFeed::ShuffleToFront(icons, AdView::_MaxNum);
  AdView::RandomList = icons;
  return featured;
}

namespace {
// The corner picture of the featured app; on the way, this app's own entry updates the stored
// filing number.
std::string FeaturedPicture(const AdMessage& m, int featured, int appId) {
  MgrLanguage* lang = App::GetMgrLanguage();
  const bool chinese = lang && lang->GetLanguage() == LanguageType::Chinese;
  std::string picture;
  // Runs through the whole list without an early exit, because this app's own entry may stand
  // before or after the featured one.
  for (const auto& e : m.ADItemMessages) {
    if (e.AppID == featured) {
      picture = chinese ? e.TitleButtonTexNameCn : e.TitleButtonTexNameEn;
    } else if (e.AppID == appId && !e.ICP.empty()) {
      // Stored only when it differs, which spares a write at each rotation.
      if (e.ICP != MgrData::GetProductICP()) MgrData::SetProductICP(e.ICP);
      engine::Log::Info("ICP备案号：" + MgrData::GetProductICP());
    }
  }
  return picture;
}
const std::vector<std::string> kWebp{"webp"};
}  // namespace

engine::Routine AdButton::ConfigRoutine() {
  // Restarts the rotation count. When a later step gives up, a looping corner therefore tries
  // again after a full rotationInterval.
  elapsed = 0;
  Detection::OffsetOnLongScreen(_Ad.Get(), Detection::Target::Ad, Detection::Orientation::LandScape);
  co_await engine::WaitForSeconds(0.1);
  if (!IsOnline()) {
    shownAt = 0;
    // Offline, a looping corner checks again sooner: 6.3 - 1 = 5.3 leaves about one second until
    // Update passes the interval.
    elapsed = rotationInterval - 1;
    co_return;
  }
  std::string primary;
  std::vector<std::string> mirrors;
  if (!AdFeed::FeedServers(primary, mirrors)) co_return;
  MgrData* data = App::GetMgrData();
  if (!data) co_return;
  JsonRaceResult result;
  // The callback writes to these locals by reference; they live in the routine's frame, which
  // stays alive while the download is awaited.
  bool done = false;
  // Runs on this corner: a scene change or a destroyed corner ends the download with it.
  co_await data->LoadJson(primary, mirrors, WebUrls::AdConfigPath, JsonCacheKind::AdJsonCache,
                          [&](JsonRaceResult r) {
                            result = std::move(r);
                            done = true;
                          });
  if (!done || result.bytes.empty()) co_return;
  // The tiles of the view build their picture addresses from this root, so they load from the
  // server that answered.
  AdView::AdUrlRoot = result.finalUrl;
  // The same body as at the last rotation is not parsed again.
  const std::optional<AdMessage>& message = AdView::Feed.Read(result.bytes);
  if (!message) co_return;
  // A copy: the view trims the lists of the message it shows.
  AdView::Message = message;
  App* app = App::Instance();
  const int appId = app ? app->_AppID : 0;
  const ExportType edition = app ? app->_ExportType : ExportType::GoogleFree;
  const int featured = ChooseFeatured(*AdView::Message, appId, edition);

  const std::string picture = FeaturedPicture(*AdView::Message, featured, appId);
  // The picture is not returned here: it arrives in OnTexture through the loader's event.
  if (loader_) co_await loader_->LoadTexture(result.finalUrl, WebUrls::AdTexturePath, picture, kWebp, TexCacheKind::AdTexCache);
}

void AdButton::OnTexture(std::shared_ptr<engine::Texture> tex) {
  GameObject* b = _Button.Get();
  // Without a picture nothing is touched, so the corner does not slide in.
  if (!b || !tex) return;
  auto* ui = b->GetComponent<engine::UITexture>();
  if (!ui) return;
  // The old picture is taken off first, so this widget no longer holds it when unused assets are
  // unloaded. The new one is kept alive by `tex`.
  ui->SetMainTexture(nullptr);
  engine::Engine::Current().Resources().UnloadUnusedAssets();
  ui->SetMainTexture(tex);
  engine::TweenPosition* tween = _Tween.Get();
  if (_LoopShow) {
    // Hide or a tap may have come while the download ran: the picture is replaced, but the corner
    // stays out.
    if (!isShow) return;
    // The minimum shown time counts from here, not from the start of the download, so a slow
    // network does not shorten the display.
    shownAt = static_cast<float>(engine::Time::GameTime());
    if (tween) {
      tween->SetEnabled(true);
      tween->animationCurve = _UpAni;
    }
  } else if (tween) {
    tween->SetEnabled(true);
  }
  if (tween) tween->PlayForward();
}

void AdButton::Update() {
  if (!_LoopShow || !isShow) return;
  if (elapsed <= rotationInterval) {
    elapsed += static_cast<float>(engine::Time::DeltaTime());
    return;
  }
  const float now = static_cast<float>(engine::Time::GameTime());
  // Two conditions must hold: the interval has passed and the picture has been up for
  // minShownTime. A shownAt of 0 means no picture is being timed, so the test passes once the game
  // clock reaches minShownTime.
  if (now - shownAt >= minShownTime) {
    elapsed = 0;
    shownAt = 0;
    if (engine::TweenPosition* tween = _Tween.Get()) {
      tween->animationCurve = _DownAni;
      tween->PlayReverse();
    }
    // Leaves the slide-out 0.3 s before the next round starts.
    After(0.3f, [this] { ShowAgain(); }, true);
  } else {
    // Sets the count back by the time still owed. With elapsed at 6.31 and the picture up for 4 s,
    // 6.31 - (6.3 - 4) = 4.01, so the test comes round again about 2.3 s later.
    elapsed -= rotationInterval - (now - shownAt);
  }
}

void AdButton::ShowAgain() {
  // Tested again because Hide or a tap may have cleared isShow during the 0.3 s delay.
  if (isShow) StartRoutine(ConfigRoutine());
}

void AdButton::StartConfig() { StartRoutine(ConfigRoutine()); }

void AdButton::Hide() {
  isShow = false;
  if (engine::TweenPosition* tween = _Tween.Get()) {
    tween->animationCurve = _DownAni;
    tween->PlayReverse();
  }
  // Past the interval, so the first Update after Resume goes straight to the minimum-time test
  // instead of counting from zero.
  elapsed = rotationInterval + 1;
}

engine::Routine AdButton::RebindLater() {
  co_await engine::WaitForSeconds(0.3);
  Bind();
}

void AdButton::OnClick() {
  // Further taps are ignored until RebindLater runs, so a quick double tap does not open two
  // views.
  if (GameObject* b = _Button.Get()) engine::UIEventListener::Get(b)->onClick.Clear();
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("button_press", 1, 1, false);
  if (IsOnline()) {
    GameObject* tpl = engine::Engine::Current().Resources().LoadTemplate("Ad/AdView");
    GameObject* viewObj = nullptr;
    if (!tpl) {
      engine::Log::Error("AdButton: the template \"Ad/AdView\" is missing");
    } else {
      // Under the scene's UI root, so the view is drawn and touched like the rest of the interface.
      GameObject* root = nullptr;
      // The last root named "UI Root" wins; failing that, the first root in the list is used, and
      // without any root the view is instantiated on its own.
      for (engine::UIRoot* r : engine::UIRoot::List())
        if (r->GetGameObject()->Name() == "UI Root") root = r->GetGameObject();
      if (!root && !engine::UIRoot::List().empty()) root = engine::UIRoot::List().front()->GetGameObject();
      viewObj = root ? engine::UITools::AddChild(root, tpl) : engine::Engine::Current().Instantiate(tpl);
    }
    AdView* view = viewObj ? viewObj->GetComponent<AdView>() : nullptr;
    if (view) {
      view->_AdButton = engine::Ref<AdButton>(this);
      if (MgrTool* tool = App::GetMgrTool()) tool->BlockUiInput(0.5f);
      if (engine::TweenPosition* tween = _Tween.Get()) tween->PlayReverse();
      if (QuitApp* quit = QuitApp::Find()) {
        // The callback may run after the view is gone, so it holds a Ref and tests it instead of
        // keeping a bare pointer.
        engine::Ref<AdView> ref(view);
        quit->Register(viewObj, [ref] {
          if (AdView* v = ref.Get()) v->Close();
        });
      }
      if (_LoopShow) {
        // Stops the loop while the view is open. With shownAt at 0 and the count past the
        // interval, a new round can begin soon after Resume.
        shownAt = 0;
        isShow = false;
        elapsed = rotationInterval + 1;
      }
    } else if (viewObj) {
      engine::Log::Error("AdButton: \"Ad/AdView\" has no AdView");
      // An instance without the component could not be closed through AdView, so it is removed at
      // once.
      engine::Destroy(viewObj);
    }
  }
  // Reached on each path, offline and missing template included; otherwise the corner would stay
  // deaf after one tap.
  StartRoutine(RebindLater());
}

ENGINE_REGISTER_COMPONENT(AdButton)

}  // namespace game
