// Fixture for the view, gate, corner-button and render-helper tests: an engine with the root object
// started from the game's "App" template (logging kept on), and helpers to build a scene's UI root
// and back-key handler, press the back key and watch the scene loader's requests.
#pragma once
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MgrLanguage.h"
#include "core/MgrLevel.h"
#include "core/QuitApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIRoot.h"
#include "support/EngineTest.h"

namespace game::test {

class ViewsTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StartApp();
  }

  // (Re)starts the root on the current engine and listens to the loader's accepted requests.
  void StartApp() {
    ASSERT_TRUE(App::EnsureInstance());
    // The Release model switches logging off; the tests read the log.
    engine::Log::SetEnabled(true);
    loads_.clear();
    App::GetMgrLevel()->LevelLoadStarted.Add([this](const std::string& s) { loads_.push_back(s); });
  }

  // Shows `language` (Player mode, every language supported).
  void UseLanguage(int language) {
    MgrLanguage* m = App::GetMgrLanguage();
    m->type = LanguageMode::Player;
    m->selectLanguage = -1;
    m->SetLanguage(language);
  }

  engine::GameObject* MakeUiRoot(const std::string& name = "UI Root") {
    auto* go = engine::GameObject::Create(name);
    go->SetLayer(5);
    go->AddComponent<engine::UIRoot>();
    return go;
  }

  QuitApp* MakeQuitApp(QuitApp::BackType type = QuitApp::BackType::Title) {
    auto* q = engine::GameObject::Create("Back Key")->AddComponent<QuitApp>();
    q->_BackType = type;
    return q;
  }

  // One press of the back key, seen by the next frame.
  void PressBack() {
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    Step();
  }

  static void Press(engine::GameObject* button, bool down) { engine::UIEventListener::Get(button)->onPress.Invoke(button, down); }
  static void Click(engine::GameObject* button) { engine::UIEventListener::Get(button)->onClick.Invoke(button); }

  static double TimeScale() { return engine::Time::TimeScale(); }

  // Scene names the loader accepted, in order.
  std::vector<std::string> loads_;
};

}  // namespace game::test
