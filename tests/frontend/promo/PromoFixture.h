// Fixture for the promotion tests: local servers on 127.0.0.1 stand in for the promotion server,
// the root object is started, and test pictures are encoded on the spot.
#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WebFixture.h"
#include "core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformModule.h"
#include "frontend/promo/AdView.h"
#include "frontend/promo/AiAdPanel.h"

namespace game::test {

// A PNG of w x h pixels in one colour.
inline std::string Png(int w, int h, uint32_t rgb = 0x3388CC) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = uint8_t(rgb >> 16);
      p[1] = uint8_t(rgb >> 8);
      p[2] = uint8_t(rgb ^ (x * 3 + y));
      p[3] = 255;
    }
  std::vector<uint8_t> buf(size_t(w) * h * 4 + 4096);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), int(buf.size()));
  int rc = IMG_SavePNG_RW(s, rw, 0);
  size_t n = rc == 0 ? size_t(SDL_RWtell(rw)) : 0;
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::string(buf.begin(), buf.begin() + long(n));
}

inline ScriptedServer::Answer PngAnswer(const std::string& body, const std::string& etag = "\"p1\"") {
  return {200, body, {{"Content-Type", "image/png"}, {"ETag", etag}}};
}

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PromoTest : public WebTest {
 protected:
  void Configure(engine::EngineOptions& o) override {
    o.settings["lang"] = lang_;
    if (!base_.empty()) o.settings["web.ConfigHostGoogle"] = base_;
    if (!base_.empty()) o.settings["web.ConfigHostHuawei"] = base_;
  }
  void SetUp() override {
    AdView::ResetShared();
    AiAdPanel::AdtopUrl.clear();
    WebTest::SetUp();
  }
  void TearDown() override {
    WebTest::TearDown();
    AdView::ResetShared();
  }
  // Points the promotion servers at `base` and starts the root.
  void StartWith(const std::string& base) {
    base_ = base;
    Restart();
    App::Instance();
    engine::Log::SetEnabled(true);
  }
  engine::UrlOpener& Urls() { return engine::Engine::Current().Platform()->Urls(); }
  static void Tap(engine::Vector2 at) { engine::Input::InjectTap(at, 0, 2); }
  // The screen pixel of a UI point (a 720-unit-tall UI on the 1280 x 720 test screen).
  static engine::Vector2 ScreenOfUi(engine::Vector3 ui) { return {640 + ui.x, 360 + ui.y}; }

  std::string base_;
  std::string lang_ = "en_US";
};

}  // namespace game::test
