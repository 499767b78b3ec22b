// The title scene with its promotion corner, its feed and pictures on a local server.
#pragma once
#include <string>
#include <vector>

#include "PromoFixture.h"
#include "core/QuitApp.h"
#include "engine/core/Transform.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UITexture.h"
#include "frontend/promo/AdButton.h"
#include "frontend/promo/AdTiles.h"

namespace game::test {

// One feed entry: id, with its pictures named after it and a Google store link.
inline std::string Entry(int id, bool poster = true, bool icon = true) {
  const std::string n = std::to_string(id);
  return "{\"AppID\":" + n + ",\"RandomAdPoster\":" + (poster ? "true" : "false") + ",\"RandomAd\":" + (icon ? "true" : "false") +
         ",\"IconChineseName\":\"船" + n + "\",\"IconEnglishName\":\"[ff0000]Boat " + n +
         "\",\"GoogleAdd\":\"market://details?id=com.example.app" + n + "\",\"TitleButtonTexNameEn\":\"title" + n +
         "\",\"TitleButtonTexNameCn\":\"titlecn" + n + "\",\"BigAdTexName\":\"poster" + n + "\",\"IconAdTexName\":\"icon" + n + "\"}";
}

inline std::string FeedText(const std::string& head, const std::vector<int>& ids) {
  std::string t = "{" + head + ",\"ADItemMessages\":[";
  for (size_t i = 0; i < ids.size(); ++i) t += (i ? "," : "") + Entry(ids[i]);
  return t + "]}";
}

class CornerTest : public PromoTest {
 protected:
  static constexpr int kSelf = 9;
  // Serves `feed` and a picture for every name, then opens the title.
  void OpenTitle(ScriptedServer& s, const std::string& feed) {
    s.Route("/json/adconfig.json", ScriptedServer::Answer{200, feed, {{"Content-Type", "application/json"}}});
    ServePictures(s);
    OpenTitleOn(s.Base());
  }
  void ServePictures(ScriptedServer& s) {
    const std::string poster = Png(556, 268, 0xF2A541), icon = Png(100, 100, 0x2E9BD6), title = Png(150, 150, 0xE2583E);
    for (int id = 0; id < 20; ++id) {
      const std::string n = std::to_string(id);
      s.Route("/ad3/texture/title" + n + ".webp", PngAnswer(title));
      s.Route("/ad3/texture/titlecn" + n + ".webp", PngAnswer(title));
      s.Route("/ad3/texture/poster" + n + ".webp", PngAnswer(poster));
      s.Route("/icons/icon" + n + ".webp", PngAnswer(icon));
    }
  }
  void OpenTitleOn(const std::string& base) {
    StartWith(base);
    App::Instance()->_AppID = kSelf;
    App::Instance()->_ExportType = ExportType::GoogleFree;
    App::Instance()->_UseKidLock = false;  // the gate has its own test
    ASSERT_TRUE(E().Scenes().LoadSceneNow("title"));
    Frame();
  }
  AdButton* Corner() { return engine::FindObjectOfType<AdButton>(); }
  bool CornerShowsPicture() {
    AdButton* c = Corner();
    auto* tex = c ? c->_Button->GetComponent<engine::UITexture>() : nullptr;
    return tex && tex->MainTexture();
  }
  // The corner's button in place (slid in) with its picture.
  bool CornerIn() {
    AdButton* c = Corner();
    return CornerShowsPicture() && c->_Button->GetTransform()->LocalPosition().y < 1;
  }
  // The screen pixel of an object, through the UI root's units.
  static engine::Vector2 OnScreen(engine::GameObject* go) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    engine::Vector3 ui = root->GetTransform()->InverseTransformPoint(go->GetTransform()->Position());
    return ScreenOfUi(ui);
  }
  engine::Vector2 CornerOnScreen() { return OnScreen(Corner()->_Button.Get()); }
  AdView* View() { return engine::FindObjectOfType<AdView>(); }
  // Taps the corner once it is in and steps until the view is open.
  AdView* OpenView() {
    EXPECT_TRUE(FrameUntil([&] { return CornerIn(); }, 5));
    Tap(CornerOnScreen());
    EXPECT_TRUE(FrameUntil([&] { return View() != nullptr; }, 2));
    return View();
  }
  void BackKey() { engine::Input::InjectKeyPress(engine::KeyCode::Escape); }
};

}  // namespace game::test
