// The front end played from the process's first frame with taps alone: splash, logo, title, a tap on
// start, the ship select, a tap on the Egypt boat, the travel scene and on into the Egypt world (or,
// in a build without that world, back to the select scene). Each scene is photographed and checked
// not to be blank; set BOAT_E2E_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MgrData.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Image.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UICamera.h"
#include "frontend/GuoChangManager.h"
#include "frontend/SeletMapScript.h"
#include "frontend/StartTitleManage.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class FrontRoadTest : public game::test::GameTest {
 protected:
  void Configure(engine::EngineOptions& o) override {
    // A small screen keeps the software rasteriser quick; the UI scales to it.
    o.screenWidth = 640;
    o.screenHeight = 360;
    o.settings["render-target"] = "offscreen";
    o.settings["lang"] = "en_US";
  }
  std::string Active() { return E().Scenes().ActiveSceneName(); }
  template <class F> bool StepUntil(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) + 1 && !done(); ++i) Step();
    return done();
  }
  bool Reach(const std::string& scene, double seconds) { return StepUntil([&] { return Active() == scene; }, seconds); }
  static Vector2 Screen(engine::Camera* cam, Vector3 world) {
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  static void Tap(Vector2 at) { engine::Input::InjectTap(at, 0, 3); }

  // Reads the frame just drawn, checks that it shows a picture and keeps it when asked to.
  void Photograph(const std::string& name) {
    auto* render = E().Render();
    engine::Image img;
    ASSERT_TRUE(render->ReadFrame(img)) << name;
    std::unordered_map<uint32_t, int> counts;
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
      uint32_t c = (uint32_t(img.rgba[i]) << 16) | (uint32_t(img.rgba[i + 1]) << 8) | img.rgba[i + 2];
      ++counts[c];
    }
    int most = 0;
    for (auto& [c, n] : counts) most = std::max(most, n);
    int pixels = img.width * img.height;
    EXPECT_GT(counts.size(), 24u) << name << " is nearly one colour";
    // The splash is a small logo on white: blank means one colour nearly everywhere.
    EXPECT_LT(most, pixels * 97 / 100) << name << " is blank";
    if (const char* dir = std::getenv("BOAT_E2E_SHOTS")) {
      std::filesystem::create_directories(dir);
      render->CaptureScreenshot((std::filesystem::absolute(dir) / (name + ".png")).string());
    }
    shots_.insert(name);
  }
  std::set<std::string> shots_;
};

TEST_F(FrontRoadTest, FromTheFirstFrameTapsAloneLeadFromTheSplashIntoTheEgyptWorld) {
  std::vector<std::string> visited;
  E().Scenes().sceneLoaded.Add([&](engine::Scene* s) {
    if (s->Name() != "Loading") visited.push_back(s->Name());
  });
  // The runner's first scene.
  ASSERT_TRUE(LoadScene("splash"));

  Step(150);  // the drop mascot and its wordmark are up
  Photograph("splash");
  ASSERT_TRUE(Reach("logo", 6));
  Step(60);
  Photograph("logo");
  ASSERT_TRUE(Reach("title", 6));

  // The start button shows once the title has fallen in; a tap on it.
  auto* title = engine::FindObjectOfType<StartTitleManage>();
  ASSERT_NE(title, nullptr);
  GameObject* start = title->btn.Get();
  ASSERT_TRUE(StepUntil([&] { return start->ActiveInHierarchy(); }, 6));
  Step(30);
  Photograph("title");
  engine::Camera* ui = engine::UICamera::FindCameraForLayer(start->Layer())->GetCamera();
  Tap(Screen(ui, start->GetTransform()->Position()));
  ASSERT_TRUE(Reach("selectship", 6));
  Step(60);
  Photograph("selectship");

  // The Egypt boat, tapped where it is drawn.
  SeletMapScript* egypt = nullptr;
  for (auto* b : engine::FindObjectsOfType<SeletMapScript>())
    if (b->mapName == MgrData::MapName::game2_aiji) egypt = b;
  ASSERT_NE(egypt, nullptr);
  Vector3 p = egypt->GetTransform()->Position();
  Vector2 off = egypt->m_boxCollider2D->Offset();
  Tap(Screen(engine::Camera::Main(), {p.x + off.x, p.y + off.y, 0}));
  ASSERT_TRUE(Reach("guochang", 6));
  Step(60);
  Photograph("guochang");

  if (GuoChangManager::SceneInBuild("game2_aiji")) {
    ASSERT_TRUE(Reach("game2_aiji", 8));
    Step(60);
    EXPECT_EQ(Active(), "game2_aiji");
    EXPECT_EQ(visited, (std::vector<std::string>{"splash", "logo", "title", "selectship", "guochang", "game2_aiji"}));
  } else {
    // This build has no Egypt world yet: the travel scene brings the player back to the choice.
    ASSERT_TRUE(Reach("selectship", 8));
    Step(60);
    EXPECT_EQ(Active(), "selectship");
    EXPECT_EQ(visited, (std::vector<std::string>{"splash", "logo", "title", "selectship", "guochang", "selectship"}));
  }
  EXPECT_EQ(shots_.size(), 5u);
}

}  // namespace
}  // namespace game
