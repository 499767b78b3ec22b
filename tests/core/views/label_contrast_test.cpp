// Every label of the game's scenes and views stands out from what is behind it by at least 3:1:
// against the sprite it sits on (or the sky when there is none), or against its own outline or
// shadow when it has one.
#include <gtest/gtest.h>

#include <cmath>

#include "ViewsTest.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

namespace game::test {
namespace {

using engine::Color;

// Relative luminance of an sRGB colour.
double Luminance(Color c) {
  auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double Contrast(Color a, Color b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The colour of the nearest sprite or picture the label sits on, else `sky`.
Color Behind(engine::UILabel& label, Color sky) {
  for (engine::Transform* t = label.GetGameObject()->GetTransform(); t; t = t->Parent()) {
    if (auto* s = t->GetGameObject()->GetComponent<engine::UISprite>()) return s->GetColor();
    if (auto* p = t->GetGameObject()->GetComponent<engine::UITexture>()) return p->GetColor();
  }
  return sky;
}

class LabelContrastTest : public ViewsTest {
 protected:
  void Check(const std::vector<engine::UILabel*>& labels, Color sky, const std::string& where) {
    EXPECT_FALSE(labels.empty()) << where;
    for (engine::UILabel* l : labels) {
      l->TextTexture();  // reads the markup colour
      const Color text = Times(l->GetColor(), l->MarkupTint());
      const bool effect = l->EffectStyle() != engine::UILabelEffect::None && l->EffectDistance() > 0;
      const Color against = effect ? Times(l->EffectColor(), text) : Behind(*l, sky);
      EXPECT_GE(Contrast(text, against), 3.0) << where << ": \"" << l->Text() << "\"" << (effect ? " on its outline" : "");
    }
  }
};

TEST_F(LabelContrastTest, EveryLabelReachesThreeToOne) {
  for (const char* scene : {"demo_ui", "demo_gate"}) {
    ASSERT_TRUE(E().Scenes().LoadSceneNow(scene));
    Step();
    engine::Camera* cam = engine::Camera::Main();
    ASSERT_NE(cam, nullptr);
    Check(engine::FindObjectsOfType<engine::UILabel>(), cam->BackgroundColor(), scene);
  }
  for (const char* view : {"Lock/NumLockView", "Lock/DeferredPayNumLockView", "Confirm/ConfirmView"}) {
    engine::GameObject* tpl = engine::Resources::Get().LoadTemplate(view);
    ASSERT_NE(tpl, nullptr) << view;
    Check(tpl->GetComponentsInChildren<engine::UILabel>(true), Color::Black(), view);
  }
}

}  // namespace
}  // namespace game::test
