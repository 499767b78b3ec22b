// The promotion corner played on the title with local servers holding the feed and its pictures:
// the corner slides in with its picture, a tap opens the view, a tap on an icon asks the device to
// open the app's store page (recorded headless), and the back key closes the view. Each step is
// photographed and checked not to be blank; set BOAT_E2E_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include "WebFixture.h"
#include "core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/platform/PlatformModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITexture.h"
#include "frontend/promo/AdButton.h"
#include "frontend/promo/AdTiles.h"
#include "frontend/promo/AdView.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector2;

// A picture with a sky-to-sea gradient and a sun, so each tile is plainly a picture.
std::string Picture(int w, int h, uint32_t tint) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows are stepped by the surface's pitch, since SDL may make a row longer than w * 4 bytes.
      // RGBA32 keeps red, green, blue and alpha in that byte order on any machine, so p[0] to p[3]
      // need no shifting.
      uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      const bool sea = y > h * 6 / 10;
      // For a 150x150 picture the sea starts below row 90 and the sun is centred at (112, 50) with
      // a radius of 25.
      const int dx = x - w * 3 / 4, dy = y - h / 3, r = h / 6;
      const bool sun = dx * dx + dy * dy < r * r;
      // The tint is read as 0xRRGGBB and fills the sky. The sea's green runs from 120 to 139 and
      // starts over every 20 rows, which adds colours to the picture.
      p[0] = sun ? 255 : uint8_t(sea ? 30 : (tint >> 16) & 0xFF);
      p[1] = sun ? 220 : uint8_t(sea ? 120 + y % 20 : (tint >> 8) & 0xFF);
      p[2] = sun ? 90 : uint8_t(sea ? 200 : tint & 0xFF);
      p[3] = 255;
    }
  // A memory stream cannot grow, so the buffer holds the raw pixels plus 4096 bytes for what PNG
  // adds: 44096 bytes for a 100x100 icon.
  std::vector<uint8_t> buf(size_t(w) * h * 4 + 4096);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), int(buf.size()));
  int rc = IMG_SavePNG_RW(s, rw, 0);
  // The write position after saving is the length of the PNG, and it has to be read before the
  // stream is closed. A failed save counts as 0 bytes and returns an empty string.
  size_t n = rc == 0 ? size_t(SDL_RWtell(rw)) : 0;
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::string(buf.begin(), buf.begin() + long(n));
}

class PromoCornerTest : public WebTest {
 protected:
  void Configure(engine::EngineOptions& o) override {
    o.screenWidth = 640;
    o.screenHeight = 360;
    o.settings["render-target"] = "offscreen";
    o.settings["lang"] = "en_US";
    // base_ is empty until the test has a server, and the host setting is then left out.
    if (!base_.empty()) o.settings["web.ConfigHostGoogle"] = base_;
  }
  void Photograph(const std::string& name) {
    auto* render = E().Render();
    engine::Image img;
    ASSERT_TRUE(render->ReadFrame(img)) << name;
    std::unordered_map<uint32_t, int> counts;
    // Colours are counted by red, green and blue packed into one key; alpha is left out, so pixels
    // that differ in alpha alone count as the same.
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
      ++counts[(uint32_t(img.rgba[i]) << 16) | (uint32_t(img.rgba[i + 1]) << 8) | img.rgba[i + 2]];
    int most = 0;
    for (auto& [c, n] : counts) most = std::max(most, n);
    // Both limits are needed: a small colourful spot on an empty frame passes the first but not
    // the second. At 640x360 the commonest colour must cover fewer than 207360 of the 230400
    // pixels.
    EXPECT_GT(counts.size(), 24u) << name << " is nearly one colour";
    EXPECT_LT(most, img.width * img.height * 90 / 100) << name << " is blank";
    if (const char* dir = std::getenv("BOAT_E2E_SHOTS")) {
      std::filesystem::create_directories(dir);
      render->CaptureScreenshot((std::filesystem::absolute(dir) / ("promo_" + name + ".png")).string());
    }
  }
  // Converts through the camera that serves the object's own layer, because the main camera need
  // not show the interface. The result is the screen position a tap is injected at.
  Vector2 OnScreen(GameObject* go) {
    engine::Camera* ui = engine::UICamera::FindCameraForLayer(go->Layer())->GetCamera();
    engine::Vector3 s = ui->WorldToScreenPoint(go->GetTransform()->Position());
    return {s.x, s.y};
  }
  std::string base_;
};

TEST_F(PromoCornerTest, TheCornerOpensTheViewWhoseIconAsksForTheStorePageAndTheBackKeyCloses) {
  ScriptedServer& s = NewServer();
  std::string feed = "{\"Type\":0,\"PosterNum\":3,\"PosterList\":[1001,2,3,4],\"GoogleList\":[2,3,4,5,6,7,8],\"ADItemMessages\":[";
  const uint32_t tints[] = {0xF2A541, 0x7BC67B, 0xE86A92, 0x6FA8DC, 0xC39BD3, 0xF6D55C, 0x5DC1B9};
  for (int id = 2; id <= 8; ++id) {
    const std::string n = std::to_string(id);
    // The comma goes before every entry but the first, which keeps the hand-built list valid JSON;
    // the closing brackets are added when the feed is routed.
    feed += (id > 2 ? "," : "") + std::string("{\"AppID\":") + n + ",\"IconEnglishName\":\"Game " + n +
            "\",\"GoogleAdd\":\"market://details?id=com.example.game" + n + "\",\"TitleButtonTexNameEn\":\"corner" + n +
            "\",\"BigAdTexName\":\"poster" + n + "\",\"IconAdTexName\":\"icon" + n + "\"}";
    // Ids start at 2, so id 2 takes tint 0 and id 8 takes tint 6, the last one.
    const uint32_t tint = tints[id - 2];
    // Picture() yields PNG bytes, so the answers declare image/png although the paths end in
    // .webp.
    s.Route("/ad3/texture/corner" + n + ".webp", ScriptedServer::Answer{200, Picture(150, 150, tint), {{"Content-Type", "image/png"}}});
    s.Route("/ad3/texture/poster" + n + ".webp", ScriptedServer::Answer{200, Picture(556, 268, tint), {{"Content-Type", "image/png"}}});
    s.Route("/icons/icon" + n + ".webp", ScriptedServer::Answer{200, Picture(100, 100, tint), {{"Content-Type", "image/png"}}});
  }
  s.Route("/json/adconfig.json", ScriptedServer::Answer{200, feed + "]}", {}});
  // The address reaches the engine only through Configure(), so it must be set before Restart(),
  // and the title is loaded after that.
  base_ = s.Base();
  Restart();
  App::Instance();
  App::Instance()->_UseKidLock = false;  // the parental gate has its own tests
  ASSERT_TRUE(E().Scenes().LoadSceneNow("title"));

  auto* corner = engine::FindObjectOfType<AdButton>();
  ASSERT_NE(corner, nullptr);
  // A texture alone would be too early, as the button may still be sliding; its local y must also
  // have come below 1.
  auto cornerIn = [&] {
    auto* tex = corner->_Button->GetComponent<engine::UITexture>();
    return tex->MainTexture() && corner->_Button->GetTransform()->LocalPosition().y < 1;
  };
  ASSERT_TRUE(FrameUntil(cornerIn, 6));
  Frame(240);  // the title has fallen in
  Photograph("title_corner");

  engine::Input::InjectTap(OnScreen(corner->_Button.Get()), 0, 3);
  ASSERT_TRUE(FrameUntil([] { return engine::FindObjectOfType<AdView>() != nullptr; }, 2));
  AdView* view = engine::FindObjectOfType<AdView>();
  // The count is checked first because an empty list would pass the loop. Seven icons stand for
  // ids 2 to 8, and each must have lost its loading object before the view is photographed.
  ASSERT_TRUE(FrameUntil([&] {
    if (view->Icons().size() != 7) return false;
    for (auto& i : view->Icons())
      if (i->GetComponent<AdItem>()->_Loading.Get()) return false;
    return true;
  }, 4));
  Frame(30);
  Photograph("view");

  // Clearing the record first means the single address expected below can only come from the tap
  // on the icon.
  auto& urls = engine::Engine::Current().Platform()->Urls();
  urls.ClearOpened();
  // The second icon belongs to the second id of GoogleList, 3, hence the address ending in game3.
  engine::Input::InjectTap(OnScreen(view->Icons()[1].Get()), 0, 3);
  Frame(10);
  ASSERT_EQ(urls.Opened().size(), 1u);
  EXPECT_EQ(urls.Opened()[0], "market://details?id=com.example.game3");

  engine::Input::InjectKeyPress(engine::KeyCode::Escape);
  Frame(3);
  // The view must be gone while the title stays active: the key closes the view and does not also
  // leave the scene.
  EXPECT_EQ(engine::FindObjectOfType<AdView>(), nullptr);
  EXPECT_EQ(E().Scenes().ActiveSceneName(), "title");
  Frame(30);
  Photograph("closed");
  Frame();  // the kept picture is written with the next frame
}

}  // namespace
}  // namespace game::test
