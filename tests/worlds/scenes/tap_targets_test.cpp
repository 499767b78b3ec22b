// What a child must tap in the worlds is big enough for a finger, and a stage's hint points at it:
// every tap target of every world scene and of the boat and chest templates (the sail buttons, the
// chests, anything a click reaches) is at least 48 px across on a 720-line screen, and every hint of
// a world scene keeps its fingertip on its target while the target moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "WorldScenes.h"
#include "core/App.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIEventReceiver.h"
#include "gameplay/hints/HintFollow.h"
#include "gameplay/ship/DaPaoShipScript.h"
#include "gameplay/ship/Ship.h"
#include "support/EngineTest.h"
#include "worlds/finale/TreasureChestFinale.h"

namespace game {
namespace {

using engine::GameObject;

// The smallest a tap target may be, in pixels on a screen 720 pixels high.
constexpr float kMinPixels = 48;
// Templates are measured as the world cameras see the play plane: 14 in front, 60 degrees high.
constexpr float kWorldCameraDistance = 14;
constexpr float kWorldFieldOfView = 60;

float PixelsPerUnit(float distance, float fovDegrees) {
  return 720.0f / (2 * distance * std::tan(fovDegrees * 3.14159265f / 360));
}

struct TapTarget {
  std::string what;
  engine::Collider2D* collider;
};

// What a click can reach under `root` (or everywhere with no root): objects with a click receiver,
// the sail buttons of the boats and the chests of the finales.
std::vector<TapTarget> TapTargets() {
  std::vector<TapTarget> out;
  auto add = [&](const std::string& what, GameObject* go) {
    if (!go) return;
    auto* c = go->GetComponent<engine::Collider2D>();
    if (!c) c = go->GetComponentInChildren<engine::Collider2D>(true);
    out.push_back({what + " \"" + go->Name() + "\"", c});
  };
  for (auto* boat : engine::FindObjectsOfType<DaPaoShipScript>(true)) add("sail button", boat->ShouFan.Get());
  for (auto* finale : engine::FindObjectsOfType<TreasureChestFinale>(true))
    if (auto* chest = finale->skeletonAnimation.Get()) add("chest", chest->GetGameObject());
  for (auto* collider : engine::FindObjectsOfType<engine::Collider2D>(true))
    for (auto* c : collider->GetGameObject()->GetComponents<engine::Component>())
      if (dynamic_cast<engine::UIEventReceiver*>(c)) {
        out.push_back({std::string("click receiver \"") + collider->Name() + "\"", collider});
        break;
      }
  return out;
}

// The narrower side of the collider's world box, in pixels at the given scale.
float PixelSize(const engine::Collider2D& c, float pixelsPerUnit) {
  const engine::Rect b = c.Bounds();
  return std::min(b.width, b.height) * pixelsPerUnit;
}

class TapTargetTest : public engine::test::EngineTest {};

TEST_F(TapTargetTest, EveryBoatAndChestTemplatesTapTargetTakesAFinger) {
  ASSERT_TRUE(App::EnsureInstance());
  const char* templates[] = {"Prefabs/Ship_DaPao",    "Prefabs/Ship_DianCiPao", "Prefabs/Ship_JiGuang", "Prefabs/Ship_JiXieChuan",
                             "Prefabs/Ship_PenHuo",   "Prefabs/Ship_ShuiChuan", "Finale/BaoXiang"};
  const float scale = PixelsPerUnit(kWorldCameraDistance, kWorldFieldOfView);
  int measured = 0;
  for (const char* name : templates) {
    SCOPED_TRACE(name);
    GameObject* tpl = E().Resources().LoadTemplate(name);
    ASSERT_NE(tpl, nullptr);
    GameObject* go = engine::Instantiate(tpl);
    ASSERT_NE(go, nullptr);
    Step();
    for (const TapTarget& t : TapTargets()) {
      ASSERT_NE(t.collider, nullptr) << t.what << " has no collider to tap";
      EXPECT_GE(PixelSize(*t.collider, scale), kMinPixels) << t.what;
      ++measured;
    }
    engine::DestroyImmediate(go);
  }
  EXPECT_GE(measured, 1) << "the sail button at least";
}

// A hint is an object named like one or carrying a hint piece.
bool IsHint(GameObject* go) {
  const std::string& n = go->Name();
  return n.rfind("FingerClick", 0) == 0 || n.rfind("FingerSlide", 0) == 0 || go->GetComponent<HintFollow>();
}

TEST_F(TapTargetTest, InEveryWorldTheTapTargetsTakeAFingerAndTheHintsStayOnTheirTargets) {
  const auto scenes = test::WorldSceneNames();
  ASSERT_FALSE(scenes.empty());
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    Restart();
    ASSERT_TRUE(E().Scenes().LoadSceneNow(scene));
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    Step();
    for (const TapTarget& t : TapTargets()) {
      ASSERT_NE(t.collider, nullptr) << t.what << " has no collider to tap";
      // A target that only appears later (the seabed's chest in its light column) is measured as
      // it will be shown: on, with its collider on.
      GameObject* go = t.collider->GetGameObject();
      const bool wasActive = go->ActiveSelf(), wasEnabled = t.collider->Enabled();
      go->SetActive(true);
      t.collider->SetEnabled(true);
      if (!wasActive || !wasEnabled) Step();
      const float distance = std::fabs(t.collider->GetTransform()->Position().z - camera->GetTransform()->Position().z);
      EXPECT_GE(PixelSize(*t.collider, PixelsPerUnit(distance, camera->FieldOfView())), kMinPixels) << t.what;
      t.collider->SetEnabled(wasEnabled);
      go->SetActive(wasActive);
    }

    // Show every hint and sail the boat about: each fingertip stays inside its target's collider.
    std::vector<HintFollow*> hints;
    for (auto* t : engine::FindObjectsOfType<engine::Transform>(true)) {
      GameObject* go = t->GetGameObject();
      if (!IsHint(go)) continue;
      auto* follow = go->GetComponent<HintFollow>();
      EXPECT_NE(follow, nullptr) << "hint \"" << go->Name() << "\" does not follow its target";
      if (!follow) continue;
      ASSERT_NE(follow->Target(), nullptr) << "hint \"" << go->Name() << "\" has no target";
      go->SetActive(true);
      hints.push_back(follow);
    }
    auto* ship = engine::FindObjectOfType<Ship>();
    ASSERT_NE(ship, nullptr);
    for (int frame = 0; frame < 90; ++frame) {
      const float t = static_cast<float>(frame) / 60;
      ship->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 6 * std::sin(5 * t)));
      Step();
      for (HintFollow* h : hints) {
        const engine::Vector3 tip = h->TipPoint();
        engine::Vector3 aim;
        ASSERT_TRUE(h->TargetPoint(aim));
        auto* collider = h->Target()->GetGameObject()->GetComponent<engine::Collider2D>();
        if (collider) {
          const engine::Rect b = collider->Bounds();
          EXPECT_TRUE(tip.x >= b.x && tip.x <= b.x + b.width && tip.y >= b.y && tip.y <= b.y + b.height)
              << "hint \"" << h->Name() << "\" points at " << tip.x << ", " << tip.y << " beside its target in frame " << frame;
        } else {
          EXPECT_LT(std::hypot(tip.x - aim.x, tip.y - aim.y), 0.3f) << "hint \"" << h->Name() << "\" in frame " << frame;
        }
      }
    }
  }
}

}  // namespace
}  // namespace game
