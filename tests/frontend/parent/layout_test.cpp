// Placement on ordinary and long screens: the corner button per side, the parent view's close button
// and the panel buttons' OK artwork moving inward when the screen is very wide.
#include <gtest/gtest.h>

#include "ParentTest.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "frontend/parent/ParentButton.h"
#include "frontend/parent/ParentInterface.h"
#include "frontend/parent/TextPanels.h"
#include "frontend/rating/Rate.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Vector3;

class LayoutTest : public ParentTest {
 protected:
  // Fixes the aspect on a camera tagged as the main one, so the layout does not depend on the size
  // of the test's own screen.
  void Screen(float aspect) {
    auto* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->AddComponent<engine::Camera>()->SetAspect(aspect);
  }
  // A bare object at the local origin, so any position read later is exactly the shift the code
  // applied.
  static GameObject* Art() { return GameObject::Create("art"); }
};

TEST_F(LayoutTest, CornerButtonAndPanelButtonsMoveInOnLongScreens) {
  struct Case {
    float aspect;
    ParentButton::Side side;
    Vector3 button;
    engine::Vector2 colliderOffset;
    Vector3 close;
  };
  // 16:9 is about 1.78 and counts as ordinary; 2.17 counts as long. On a long screen the button
  // moves 50 towards the middle, so the sign follows the side. The collider offset mirrors with
  // the side but ignores the aspect, and the close button depends on the aspect alone.
  const Case cases[] = {
      {16.f / 9, ParentButton::Side::TopRight, {0, 0, 0}, {-57, -57}, {113, -113, 0}},
      {2.17f, ParentButton::Side::TopRight, {-50, 0, 0}, {-57, -57}, {215, -113, 0}},
      {16.f / 9, ParentButton::Side::TopLeft, {0, 0, 0}, {57, -57}, {113, -113, 0}},
      {2.17f, ParentButton::Side::TopLeft, {50, 0, 0}, {57, -57}, {215, -113, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.aspect) + (c.side == ParentButton::Side::TopLeft ? " top left" : " top right"));
    // A fresh engine for each case, so that the camera, button and view found below belong to this
    // case.
    Reset();
    Screen(c.aspect);
    auto* go = GameObject::Create("ParentButton");
    auto* col = go->AddComponent<engine::CircleCollider2D>();
    auto* b = go->AddComponent<ParentButton>();
    b->_Side = c.side;
    b->back = Art();
    Rate* rate = GameObject::Create("Rate")->AddComponent<Rate>();
    rate->OK = Art();
    PrivacyButton* pb = GameObject::Create("PrivacyButton")->AddComponent<PrivacyButton>();
    pb->_OK = Art();
    ContactUs* cu = GameObject::Create("ContactUs")->AddComponent<ContactUs>();
    cu->_OK = Art();
    // The side and the artwork must be assigned before this first frame, as the positions are
    // checked right after it.
    Step();
    EXPECT_EQ(go->GetTransform()->LocalPosition(), c.button);
    EXPECT_EQ(col->Offset(), c.colliderOffset);
    // The artwork sits on the centre of the collider, so the picture and the area that takes the
    // tap coincide.
    EXPECT_EQ(b->back->GetTransform()->LocalPosition(), (Vector3{c.colliderOffset.x, c.colliderOffset.y, 0}));
    const bool isLong = c.aspect > 2;
    // On ordinary screens the artwork stays at its origin; on long ones the three buttons share y
    // = -49 and differ only in x.
    EXPECT_EQ(rate->OK->GetTransform()->LocalPosition(), (isLong ? Vector3{-325, -49, 0} : Vector3{}));
    EXPECT_EQ(pb->_OK->GetTransform()->LocalPosition(), (isLong ? Vector3{-225, -49, 0} : Vector3{}));
    EXPECT_EQ(cu->_OK->GetTransform()->LocalPosition(), (isLong ? Vector3{-125, -49, 0} : Vector3{}));
    StepSeconds(1.05);
    b->OnClick();
    Step();
    auto* view = engine::FindObjectOfType<ParentInterface>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_Close->GetTransform()->LocalPosition(), c.close);
  }
}

}  // namespace
}  // namespace game::test
