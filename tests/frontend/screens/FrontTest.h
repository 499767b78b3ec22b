// Fixture for the front-end scene tests: the game's own scenes on a virtual clock, the root started
// first (logging kept on), every scene request the loader accepts recorded with its game time.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/App.h"
#include "core/MgrLevel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "support/GameTest.h"

namespace game::test {

class FrontTest : public game::test::GameTest {
 protected:
  void Configure(engine::EngineOptions& o) override {
    if (!locale_.empty()) o.settings["lang"] = locale_;
  }
  // Restarts the engine for a device locale ("fr_FR", "ja_JP"...).
  void UseLocale(const std::string& locale) {
    locale_ = locale;
    Restart();
  }
  // Starts the root, records the loader's accepted requests, and loads `scene` as the first scene.
  void Open(const std::string& scene) {
    App::Instance();
    engine::Log::SetEnabled(true);  // the release model switches logging off
    App::GetMgrLevel()->LevelLoadStarted.Add([this](const std::string& s) { requests_.emplace_back(s, Now()); });
    ASSERT_TRUE(E().Scenes().LoadSceneNow(scene));
    opened_ = Now();
  }
  std::string Active() { return E().Scenes().ActiveSceneName(); }
  // Steps until `done` holds or `seconds` of game time (and one frame) have passed; true when it held.
  template <class F> bool StepUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) + 1 && !done(); ++i) Step();
    return done();
  }
  bool StepUntilScene(const std::string& scene, double seconds) {
    return StepUntil([&] { return Active() == scene; }, seconds);
  }
  // The screen pixel of a UI point (a 720-unit-tall UI on the 1280 x 720 test screen).
  static engine::Vector2 ScreenOfUi(engine::Vector3 ui) { return {640 + ui.x, 360 + ui.y}; }
  static void Tap(engine::Vector2 at, int finger = 0) { engine::Input::InjectTap(at, finger, 2); }

  std::string locale_ = "en_US";
  double opened_ = 0;
  std::vector<std::pair<std::string, double>> requests_;
};

}  // namespace game::test
