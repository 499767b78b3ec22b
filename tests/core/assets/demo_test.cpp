/*
 * Loads the demo UI scene, sends a tap to the place on screen where the button is drawn, and
 * watches the next frames for the sound and the bounce. The tap enters as injected input instead
 * of a direct call, so the route from screen point to click count is tested too.
 */
#include <gtest/gtest.h>

#include "AssetsTest.h"
#include "core/App.h"
#include "core/DemoButton.h"
#include "core/MgrTool.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

using engine::GameObject;

class DemoTest : public test::AssetsTest {};

// A tap on the demo scene's button sounds "button_press" and bounces the button back to its size.
TEST_F(DemoTest, TheDemoButtonSoundsAndBouncesOnATap) {
  ASSERT_TRUE(E().Scenes().LoadSceneNow("demo_ui"));
  Step(2);
  auto* demo = engine::FindObjectOfType<DemoButton>();
  ASSERT_NE(demo, nullptr);
  GameObject* button = demo->GetGameObject();
  GameObject* uiCamera = GameObject::Find("UI Root")->GetTransform()->Find("Camera")->GetGameObject();
  // Taps are given in screen coordinates, so the button's world position is projected through the
  // camera of its own UI root.
  engine::Vector3 screen = uiCamera->GetComponent<engine::Camera>()->WorldToScreenPoint(button->GetTransform()->Position());
  const engine::Vector3 rest = button->GetTransform()->LocalScale();

  engine::Input::InjectTap({screen.x, screen.y});
  float most = 0;
  bool sounded = false;
  // Sound and swelling are both brief, so they are collected frame by frame; one look after the
  // loop could miss them.
  for (int i = 0; i < 20; ++i) {
    Step();
    most = std::max(most, button->GetTransform()->LocalScale().x / rest.x);
    for (auto* s : engine::FindObjectsOfType<engine::AudioSource>())
      sounded |= s->GetGameObject()->Name() == "MultAudio:button_press" && s->IsPlaying();
  }
  EXPECT_EQ(demo->Clicks(), 1);
  EXPECT_TRUE(sounded) << "the interface one-shot of the click";
  EXPECT_GT(most, 1.05f) << "bounced";
  StepSeconds(0.5);
  EXPECT_FALSE(App::GetMgrTool()->IsBouncing(button));
  EXPECT_EQ(button->GetTransform()->LocalScale(), rest);
}

}  // namespace
}  // namespace game
