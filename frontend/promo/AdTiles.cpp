/*
 * Runs the tiles of the promotion view: a carousel of posters and a set of icons. Setup gives a
 * tile its feed entry and starts a download; the loader's event brings the picture to OnTexture,
 * which retries on failure or else shows it and makes the tile clickable. Clicks of both kinds end
 * in AdTiles::Click, which picks the store link for the edition. PosterMove steps the posters
 * sideways, on an idle timer or on a drag, and isMove keeps two steps from overlapping.
 */
#include "frontend/promo/AdTiles.h"

#include <algorithm>

#include "core/App.h"
#include "core/FadeScene.h"
#include "core/MgrAudio.h"
#include "core/MgrLanguage.h"
#include "core/MgrPrefab.h"
#include "core/SafeOpenURL.h"
#include "core/WebUrls.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "frontend/promo/AdView.h"
#include "frontend/promo/ImageLoader.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace AdTiles {

void Click(bool hasEntry, bool loading, const AdFeed::StoreLinks& links) {
  // A tile whose loading mark is still there does not react, not even with a sound.
  if (!hasEntry || loading) return;
  if (MgrAudio* audio = App::GetMgrAudio()) audio->PlayOneShot("button_press", 1, 1, false);
  App* app = App::Instance();
  if (!app) return;
  const ExportType edition = app->_ExportType;
  if (edition == ExportType::ApplePay) FadeScene::Clear();
  // The lambda owns a copy of the link, since behind the kid lock it can run after this call has
  // returned.
  const std::string link = AdFeed::LinkFor(edition, links);
  // Feed links only ever leave through the opener's allow-list.
  auto open = [link] { SafeOpenURL::OpenURL(link); };
  if (app->_UseKidLock) {
    if (MgrPrefab* prefab = App::GetMgrPrefab()) prefab->OpenNumLockView(open);
  } else {
    open();
  }
}

// Reuses the loader already on the object, so repeated calls do not stack up components; null only
// for a null object.
ImageLoader* LoaderOf(GameObject* go) {
  if (!go) return nullptr;
  ImageLoader* l = go->GetComponent<ImageLoader>();
  return l ? l : go->AddComponent<ImageLoader>();
}

}  // namespace AdTiles

namespace {

// The order must follow the members of StoreLinks (google, amazon, huawei, apple). All four are
// strings, so a swap would compile and open the wrong store.
AdFeed::StoreLinks LinksOf(const AdItemMessage& e) { return {e.GoogleAdd, e.AmazonAdd, e.HuaWeiAdd, e.AppleAdd}; }

// The picture arrived: placeholder and loading mark go, the tile takes clicks.
void Arrived(GameObject* go, engine::Ref<GameObject>& empty, engine::Ref<GameObject>& loading, int w, int h) {
  // The touch area takes the size the picture is drawn at.
  if (auto* box = go->GetComponent<engine::BoxCollider2D>()) box->SetSize({static_cast<float>(w), static_cast<float>(h)});
  if (GameObject* e = empty.Get()) engine::Destroy(e);
  if (GameObject* l = loading.Get()) engine::Destroy(l);
  // Click reads this reference to tell whether the tile is still loading, so it is emptied here
  // rather than left to the destroyed object.
  loading = {};
}

}  // namespace

// ---- carousel ----

void PosterMove::Reflect(engine::TypeBuilder<PosterMove>& t) {
  t.Field("_AniCurve", &PosterMove::_AniCurve).Field("MoveDis", &PosterMove::MoveDis).Field("MoveTime", &PosterMove::MoveTime);
}

void PosterMove::Update() {
  if (idleTime > idleLimit) {
    idleTime = 0;
    // When the timer runs out during a move, that turn is skipped and the count starts over.
    if (!isMove) {
      isMove = true;
      StartRoutine(MoveRoutine(-1));
    }
  } else {
    idleTime += static_cast<float>(engine::Time::DeltaTime());
  }
}

void PosterMove::Step(int dir) {
  // Reset even when the step is refused, so the automatic move does not follow right after a
  // user's attempt.
  idleTime = 0;
  if (isMove) return;
  // Set before the routine starts, so a second call in the same frame is already turned away.
  isMove = true;
  StartRoutine(MoveRoutine(dir));
}

// One step: all targets are worked out, the tweens run, then the poster left at the far end is
// moved round. A dir of 1 moves the posters left, -1 moves them right.
engine::Routine PosterMove::MoveRoutine(int dir) {
  // Two posters cannot wrap round without one jumping in view: the carousel stays.
  if (_PosterLists.size() <= 2) co_return;
  targets.clear();
  for (auto& p : _PosterLists) {
    GameObject* go = p.Get();
    Vector3 at = go ? go->GetTransform()->LocalPosition() : Vector3{};
    // With MoveDis 600 and dir -1, a poster at x = 0 gets 0 + 600 = 600. A missing poster still
    // adds an entry, so targets[i] keeps matching _PosterLists[i].
    targets.push_back({at.x - static_cast<float>(dir * MoveDis), at.y, 0});
  }
  for (size_t i = 0; i < _PosterLists.size(); ++i) {
    GameObject* go = _PosterLists[i].Get();
    if (!go) continue;
    if (auto* tw = engine::TweenPosition::Begin(go, MoveTime, targets[i], false)) tw->animationCurve = _AniCurve;
  }
  // The extra 0.2 s lets the tweens finish, because WrapEnd compares the resting positions.
  co_await engine::WaitForSeconds(MoveTime + 0.2);
  WrapEnd(dir);
  // Released after the wrap, so the next step measures positions that are already in order.
  isMove = false;
}

// Keeps the row endless. With MoveDis 600, posters at -600, 0 and 600 stand at -1200, -600 and 0
// after a step with dir 1; the one at -1200 goes to 0 + 600, which restores the row.
void PosterMove::WrapEnd(int dir) {
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  for (auto& p : _PosterLists) {
    GameObject* go = p.Get();
    if (!go) continue;
    float x = go->GetTransform()->LocalPosition().x;
    if (!left || x < left->GetTransform()->LocalPosition().x) left = go;
    if (!right || x > right->GetTransform()->LocalPosition().x) right = go;
  }
  // Both are null when no poster in the list is alive any more.
  if (!left || !right) return;
  Vector3 l = left->GetTransform()->LocalPosition();
  Vector3 r = right->GetTransform()->LocalPosition();
  if (dir == 1) left->GetTransform()->SetLocalPosition({r.x + static_cast<float>(MoveDis), r.y, r.z});
  else right->GetTransform()->SetLocalPosition({l.x - static_cast<float>(MoveDis), l.y, l.z});
}

// ---- posters ----

void AdPoster::Reflect(engine::TypeBuilder<AdPoster>& t) {
  t.Field("_Empty", &AdPoster::_Empty).Field("_Loading", &AdPoster::_Loading);
}

void AdPoster::Awake() {
  carousel_ = engine::Ref<PosterMove>(engine::FindObjectOfType<PosterMove>());
  loader_ = AdTiles::LoaderOf(GetGameObject());
  engine::UIEventListener::Get(GetGameObject())->onDrag.Add(this, [this](GameObject*, engine::Vector2 d) { OnDrag(d); });
  if (loader_) loader_->OnADTextureLoaded.Add(this, &AdPoster::OnTexture);
}

void AdPoster::OnDestroy() {
  if (loader_) loader_->OnADTextureLoaded.Clear();
}

void AdPoster::Setup(const AdItemMessage& e) {
  // A copy of its own: AdView::Message is replaced at each rotation, and the tile must not depend
  // on it.
  entry = std::make_shared<AdItemMessage>(e);
  Load();
}

void AdPoster::Load() {
  // Does nothing until Awake has set loader_ and Setup has set the entry. The root is the one
  // AdButton stored with the last feed.
  if (loader_ && entry)
    StartRoutine(loader_->LoadTexture(AdView::AdUrlRoot, WebUrls::AdTexturePath, entry->BigAdTexName, std::vector<std::string>{"webp"},
                                      TexCacheKind::AdTexCache));
}

void AdPoster::OnDrag(engine::Vector2 delta) {
  PosterMove* c = carousel_.Get();
  if (!c || c->isMove) return;
  // The posters follow the finger: a delta of 25 to the right gives Step(-1), which moves them
  // right. Deltas from -20 to 20 are ignored.
  if (delta.x > 20) c->Step(-1);
  else if (delta.x < -20) c->Step(1);
}

void AdPoster::OnTexture(std::shared_ptr<engine::Texture> tex) {
  if (!tex) {
    engine::Log::Info("tex 为空，ad poster 重新加载 " + (entry ? entry->IconChineseName : std::string()));
    // Counting from 0, the first two failures load again and the third gives up. The tile then
    // keeps its loading mark and gets no click handler.
    if (++tries <= 2) Load();
    return;
  }
  auto* ui = GetGameObject()->GetComponent<engine::UITexture>();
  if (ui) {
    ui->SetMainTexture(tex);
    ui->SetDimensions(556, 268);
  }
  Arrived(GetGameObject(), _Empty, _Loading, 556, 268);
  // Bound only once a picture is shown, so an unfinished tile has nothing to click.
  engine::UIEventListener::Get(GetGameObject())->onClick.Set([this](GameObject*) { OnClick(); });
}

void AdPoster::OnClick() {
  // The arguments are built before Click can refuse, so a missing entry has to be caught here and
  // not only inside it.
  AdTiles::Click(entry != nullptr, _Loading.Get() != nullptr, entry ? LinksOf(*entry) : AdFeed::StoreLinks{});
}

// ---- icons ----

void AdItem::Reflect(engine::TypeBuilder<AdItem>& t) {
  t.Field("_Empty", &AdItem::_Empty)
      .Field("_Loading", &AdItem::_Loading)
      .Field("_IconName", &AdItem::_IconName);
}

void AdItem::Awake() {
  loader_ = AdTiles::LoaderOf(GetGameObject());
  if (loader_) loader_->OnADTextureLoaded.Add(this, &AdItem::OnTexture);
}

void AdItem::OnDestroy() {
  if (loader_) loader_->OnADTextureLoaded.Clear();
}

void AdItem::Setup(const AdItemMessage& e) {
  entry = std::make_shared<AdItemMessage>(e);
  Load();
}

void AdItem::Load() {
  // Same root as the posters, but with the icons' own path and cache kind.
  if (loader_ && entry)
    StartRoutine(loader_->LoadTexture(AdView::AdUrlRoot, WebUrls::IconsTexturePath, entry->IconAdTexName, std::vector<std::string>{"webp"},
                                      TexCacheKind::IconsCache));
}

void AdItem::OnTexture(std::shared_ptr<engine::Texture> tex) {
  if (!tex) {
    engine::Log::Info("tex 为空，ad icon 重新加载 " + (entry ? entry->IconChineseName : std::string()));
    // Same limit as for posters: two reloads, then the icon is left as it is.
    if (++tries <= 2) Load();
    return;
  }
  auto* ui = GetGameObject()->GetComponent<engine::UITexture>();
  if (ui) {
    ui->SetMainTexture(tex);
    ui->SetDimensions(100, 100);
  }
  if (GameObject* n = _IconName.Get()) {
    if (auto* label = n->GetComponent<engine::UILabel>()) {
      MgrLanguage* lang = App::GetMgrLanguage();
      // Without a language manager the English name is used.
      const bool chinese = lang && lang->GetLanguage() == LanguageType::Chinese;
      // Feed text: shown as it stands, never read as markup.
      label->SetSupportEncoding(false);
      label->SetText(entry ? (chinese ? entry->IconChineseName : entry->IconEnglishName) : "");
    }
  }
  Arrived(GetGameObject(), _Empty, _Loading, 100, 100);
  engine::UIEventListener::Get(GetGameObject())->onClick.Set([this](GameObject*) { OnClick(); });
}

// Shares the poster's rules: no entry, or a loading mark still present, means no reaction.
void AdItem::OnClick() {
  AdTiles::Click(entry != nullptr, _Loading.Get() != nullptr, entry ? LinksOf(*entry) : AdFeed::StoreLinks{});
}

ENGINE_REGISTER_COMPONENT(PosterMove)
ENGINE_REGISTER_COMPONENT(AdPoster)
ENGINE_REGISTER_COMPONENT(AdItem)

}  // namespace game
