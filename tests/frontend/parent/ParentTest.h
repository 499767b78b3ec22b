// Fixture for the parent-area, consent and rating tests: the root started from the game's template,
// a UI root and back-key handler, a local page server the site links point at, and helpers for the
// edition switches, the links opened so far and the parental gate.
#pragma once
#include <httplib.h>

#include <string>
#include <thread>
#include <vector>

#include "core/App.h"
#include "core/NumLockView.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlatformModule.h"
#include "core/views/ViewsTest.h"

namespace game::test {

class ParentTest : public ViewsTest {
 protected:
  ParentTest() {
    server_.Get(R"(/.*)", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("<html>" + req.path + "</html>", "text/html");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~ParentTest() override {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  void Configure(engine::EngineOptions& o) override {
    o.settings["web.SiteCn"] = Base() + "/cn";
    o.settings["web.SiteIntl"] = Base() + "/intl";
    o.settings["web.IcpFilingSite"] = Base() + "/icp/";
  }
  void SetUp() override {
    ViewsTest::SetUp();
    MakeScene();
  }
  void MakeScene() {
    uiRoot_ = MakeUiRoot();
    quit_ = MakeQuitApp();
  }
  // A fresh engine, root and scene (the preferences stay: the data folder is kept).
  void Reset() {
    Restart();
    StartApp();
    MakeScene();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void Edition(ExportType e, bool kidLock) {
    App* app = App::Instance();
    app->_ExportType = e;
    app->_UseKidLock = kidLock;
    app->_RateUrlGoogleFree = "https://store.invalid/rate/GoogleFree";
    app->_RateUrlGooglePaid = "https://store.invalid/rate/GooglePaid";
    app->_RateUrlAmazonFree = "https://store.invalid/rate/AmazonFree";
    app->_RateUrlAmazonPaid = "https://store.invalid/rate/AmazonPaid";
    app->_RateUrlHuaWeiFree = "https://store.invalid/rate/HuaWeiFree";
    app->_RateUrlHuaWeiPaid = "https://store.invalid/rate/HuaWeiPaid";
    app->_RateUrlApplePay = "https://store.invalid/rate/ApplePay";
  }
  static std::vector<std::string> Opened() { return engine::PlatformModule::Get()->Urls().Opened(); }
  static NumLockView* Gate() { return engine::FindObjectOfType<NumLockView>(); }
  // Answers the open gate rightly and waits for it to let the caller go on.
  void PassGate() {
    NumLockView* g = Gate();
    ASSERT_NE(g, nullptr);
    StepSeconds(0.15);
    engine::GameObject* right = g->_Anses[static_cast<size_t>(g->RightSlot())].Get();
    Press(right, true);
    Press(right, false);
    StepSeconds(0.8);
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  engine::GameObject* uiRoot_ = nullptr;
  QuitApp* quit_ = nullptr;
};

}  // namespace game::test
