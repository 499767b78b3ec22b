// The ship-select scene and the travel scene: choosing a world, the lock, and the way on.
#include <gtest/gtest.h>

#include "FrontTest.h"
#include "core/MgrData.h"
#include "core/MgrTool.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "frontend/GuoChangManager.h"
#include "frontend/SelectShipManager.h"
#include "frontend/SeletMapScript.h"

namespace game::test {
namespace {

using engine::GameObject;
using MapName = MgrData::MapName;

// One object is all a world needs here. The travel test registers this text under each world's
// scene name, so that the load has something to open.
constexpr const char* kWorldDoc = R"({"objects": [{"name": "World"}]})";

// Finds buttons by the world they stand for and turns them into screen points for taps. The pairs
// in requests_ hold a scene name and the time it was asked for, so a test can check both the
// target and the delay.
class SelectTest : public FrontTest {
 protected:
  // Gives null when no button carries the world, so the first test asserts on the result before it
  // uses it.
  SeletMapScript* Button(MapName m) {
    for (auto* b : engine::FindObjectsOfType<SeletMapScript>())
      if (b->mapName == m) return b;
    return nullptr;
  }
  // The tap has to land on the collider, which may sit away from the object's origin, so the box
  // offset is added. It is added unscaled and unrotated, which holds for an upright button at
  // scale 1.
  engine::Vector2 ScreenOfButton(SeletMapScript* b) {
    auto* box = b->m_boxCollider2D.Get();
    engine::Vector3 p = b->GetTransform()->Position();
    return ScreenOf({p.x + box->Offset().x, p.y + box->Offset().y, 0});
  }
  // Drops the times so that the whole list can be compared at once; an extra request then fails
  // the test as surely as a wrong one.
  std::vector<std::string> Requested() {
    std::vector<std::string> out;
    for (auto& r : requests_) out.push_back(r.first);
    return out;
  }
};

TEST_F(SelectTest, TheFirstTapChoosesTheWorldLocksEveryShipAndAsksForTheTravelSceneASecondLater) {
  Open("selectship");
  Step(30);
  EXPECT_NE(GameObject::Find("Audio:amb_select_boat"), nullptr);
  ASSERT_EQ(engine::FindObjectsOfType<SeletMapScript>().size(), 6u);
  SeletMapScript* egypt = Button(MapName::game2_aiji);
  SeletMapScript* seabed = Button(MapName::game5_haidishijie);
  ASSERT_NE(egypt, nullptr);
  ASSERT_NE(seabed, nullptr);
  engine::Rigidbody2D* body = egypt->ship_rigidbody2D.Get();
  engine::Vector3 before = body->GetTransform()->Position();
  Step(20);
  EXPECT_GT((body->GetTransform()->Position() - before).Magnitude(), 0.001f) << "the ships rock before the choice";

  Tap(ScreenOfButton(egypt));
  Step(3);
  double tapped = Now();
  EXPECT_EQ(App::GetMgrData()->SelectMap, MapName::game2_aiji);
  for (auto& box : engine::FindObjectOfType<SelectShipManager>()->boxCollider2D_Btn) EXPECT_FALSE(box->Enabled());
  EXPECT_TRUE(engine::FindObjectOfType<SelectShipManager>()->IsLocked());
  // A static body is no longer moved by physics, and the check further down that the ship has not
  // moved rests on this.
  EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Static);
  EXPECT_TRUE(App::GetMgrTool()->IsBouncing(egypt->ship_gameObject.Get()));
  EXPECT_NE(GameObject::Find("Audio:select_boat"), nullptr);
  engine::Vector3 settled = body->GetTransform()->Position();

  // Taps on another ship after the input block do nothing: its collider is gone.
  Step(36);
  // 3 + 36 frames after the first tap is 0.65 s, still short of the one-second load, so the select
  // scene is there to receive this tap.
  Tap(ScreenOfButton(seabed));
  Step(3);
  EXPECT_EQ(App::GetMgrData()->SelectMap, MapName::game2_aiji);
  EXPECT_NE(seabed->ship_rigidbody2D->BodyType(), engine::RigidbodyType2D::Static);

  ASSERT_TRUE(StepUntil([&] { return !requests_.empty(); }, 2));
  EXPECT_EQ(Requested(), std::vector<std::string>{"guochang"});
  // The reference time is read three frames after the tap, so the measured delay comes out a
  // little under one second. Four frames of tolerance cover that.
  EXPECT_NEAR(requests_[0].second - tapped, 1.0, 4.0 / 60);
  EXPECT_NEAR((body->GetTransform()->Position() - settled).Magnitude(), 0, 1e-4f) << "the chosen ship stands still";
  EXPECT_TRUE(StepUntilScene("guochang", 4));
}

// Calls OnClick directly with no step between: through real taps the second click would meet a
// collider the first one had switched off. The last click wins the choice, while the first one
// wins the load.
TEST_F(SelectTest, ASecondClickInTheSameFrameOverwritesTheChoiceAndItsLoadIsRefused) {
  Open("selectship");
  Step(2);
  Button(MapName::game2_aiji)->OnClick();
  Button(MapName::game5_haidishijie)->OnClick();
  EXPECT_EQ(App::GetMgrData()->SelectMap, MapName::game5_haidishijie);
  ASSERT_TRUE(StepUntilScene("guochang", 5));
  EXPECT_EQ(Requested(), std::vector<std::string>{"guochang"}) << "the second load was refused";
  Step();
  auto* travel = engine::FindObjectOfType<GuoChangManager>();
  ASSERT_NE(travel, nullptr);
  // Pictures are indexed by the enum's value, which counts from 0, so game5 is picture 4.
  for (size_t i = 0; i < travel->SelectMap.size(); ++i)
    EXPECT_EQ(travel->SelectMap[i]->ActiveSelf(), i == 4) << "picture " << i;
}

TEST_F(SelectTest, TheTravelSceneShowsTheChosenWorldsPictureAndLoadsItsSceneAfterThreeSeconds) {
  for (int world = 0; world < 6; ++world) {
    auto map = static_cast<MapName>(world);
    std::string scene = MgrData::MapSceneName(map);
    SCOPED_TRACE(scene);
    Restart();
    // The list belongs to the fixture and outlives the restart. Left uncleared, the previous
    // world's request would end the wait below at once.
    requests_.clear();
    App::Instance();
    // The front end reaches a world by its scene name only, and this program links no world: each
    // world is a stand-in of that name (tests/e2e goes on into the real ones).
    E().Scenes().RegisterDocument(scene, kWorldDoc, "test:" + scene);
    // Set before the scene opens, because the pictures are checked after a single step.
    App::GetMgrData()->SelectMap = map;
    Open("guochang");
    Step();
    double start = Now();
    auto* travel = engine::FindObjectOfType<GuoChangManager>();
    ASSERT_EQ(travel->SelectMap.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(travel->SelectMap[static_cast<size_t>(i)]->ActiveSelf(), i == world) << "picture " << i;
    EXPECT_NE(GameObject::Find("Audio:map_travel"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !requests_.empty(); }, 4));
    EXPECT_EQ(Requested(), std::vector<std::string>{scene});
    EXPECT_NEAR(requests_[0].second - start, 3.0, 1.5 / 60);
    EXPECT_TRUE(StepUntilScene(scene, 4));
  }
}

TEST_F(SelectTest, AWorldThatIsNotBuiltSendsThePlayerBackToTheSelectScene) {
  // A world number past the six is never built; so is any world this build has no scene for yet.
  std::vector<MapName> missing = {static_cast<MapName>(6)};
  for (int world = 0; world < 6; ++world)
    if (!GuoChangManager::SceneInBuild(MgrData::MapSceneName(static_cast<MapName>(world)))) {
      // The first unbuilt world is enough, hence the break. When all six have scenes, only number
      // 6 is tested.
      missing.push_back(static_cast<MapName>(world));
      break;
    }
  for (MapName map : missing) {
    std::string scene = MgrData::MapSceneName(map);
    SCOPED_TRACE("world " + std::to_string(static_cast<int>(map)) + " " + scene);
    Restart();
    requests_.clear();
    // Clearing the log per world makes the message and the error count below belong to this world
    // alone.
    log_->Clear();
    App::Instance();
    App::GetMgrData()->SelectMap = map;
    Open("guochang");
    Step();
    double start = Now();
    ASSERT_TRUE(StepUntil([&] { return !requests_.empty(); }, 4));
    EXPECT_EQ(Requested(), std::vector<std::string>{"selectship"});
    EXPECT_NEAR(requests_[0].second - start, 3.0, 1.5 / 60);
    EXPECT_TRUE(log_->Contains("Scene '" + scene + "' is not in the build; back to selectship"));
    EXPECT_GE(log_->Count(engine::LogType::Error), 1u);
    ASSERT_TRUE(StepUntilScene("selectship", 5));
    // Twenty more frames show that the select scene stays, and is not just passed through.
    Step(20);
    EXPECT_EQ(Active(), "selectship") << "and the player can choose again";
    EXPECT_EQ(engine::FindObjectsOfType<SeletMapScript>().size(), 6u);
    for (auto* b : engine::FindObjectsOfType<SeletMapScript>())
      EXPECT_TRUE(b->m_boxCollider2D->Enabled()) << "a new visit starts from the scene's own settings";
    EXPECT_FALSE(engine::FindObjectOfType<SelectShipManager>()->IsLocked());
  }
}

}  // namespace
}  // namespace game::test
