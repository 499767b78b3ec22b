// Every text of the parent corner's and rating prompts' templates stands out from what is drawn right
// behind it: a contrast ratio of at least 3:1.
#include <gtest/gtest.h>

#include <cmath>

#include "ParentTest.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"

namespace game::test {
namespace {

using engine::GameObject;

// Relative luminance as WCAG defines it: each sRGB channel, from 0 to 1, is made linear and then
// weighted. The weights add up to 1, so black gives 0 and white 1.
double Luminance(engine::Color c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
// The order of the colours does not matter. Equal colours give 1, and white on black gives 1.05 /
// 0.05 = 21.
double Contrast(engine::Color a, engine::Color b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// Corners 0 and 2 are opposite each other, and min and max make their order irrelevant. Edges
// count as inside, and z is ignored.
bool Contains(engine::UIWidget* w, engine::Vector3 p) {
  engine::Vector3 c[4];
  w->WorldCorners(c);
  return p.x >= std::min(c[0].x, c[2].x) && p.x <= std::max(c[0].x, c[2].x) && p.y >= std::min(c[0].y, c[2].y) &&
         p.y <= std::max(c[0].y, c[2].y);
}

class LegibilityTest : public ParentTest {};

TEST_F(LegibilityTest, EveryTextHasContrastWithWhatIsBehindIt) {
  for (const char* name : {"ParentInterface", "privacy_chinese", "privacy_english", "contactus_cn", "contactus_en", "Rating/Rate",
                           "Rating/CenterRate", "Privacy/PrivacyView", "Parent/ParentCorner"}) {
    SCOPED_TRACE(name);
    GameObject* root = engine::UITools::AddChild(uiRoot_, engine::Resources::Get().LoadTemplate(name));
    ASSERT_NE(root, nullptr);
    auto sprites = root->GetComponentsInChildren<engine::UISprite>(true);
    int checked = 0;
    for (engine::UILabel* l : root->GetComponentsInChildren<engine::UILabel>(true)) {
      const std::string& n = l->GetGameObject()->Name();
      // `rfind` with position 0 tests for a prefix, so names that merely begin with "Outline" are
      // skipped too.
      if (n == "Shadow" || n.rfind("Outline", 0) == 0) continue;
      if (l->GetGameObject()->Name() == "ICP") continue;  // its text comes from the promotion feed
      const engine::Vector3 at = l->GetTransform()->Position();
      // The opaque widget drawn last below the text.
      engine::UISprite* behind = nullptr;
      for (engine::UISprite* s : sprites) {
        // Sprites at the label's own depth or above are not behind it, and see-through ones are
        // passed over because their colour would mix with what lies below. `at` is a single point,
        // the label's position, not its whole area.
        if (s->RaycastDepth() >= l->RaycastDepth() || s->FinalAlpha() < 0.9f || !Contains(s, at)) continue;
        if (!behind || s->RaycastDepth() > behind->RaycastDepth()) behind = s;
      }
      // Must stay fatal, as `behind` is dereferenced next.
      ASSERT_NE(behind, nullptr) << n << " has nothing behind it";
      EXPECT_GE(Contrast(l->GetColor(), behind->GetColor()), 3.0)
          << "\"" << l->Text().substr(0, 40) << "\" on " << behind->GetGameObject()->Name();
      ++checked;
    }
    // Keeps a template from passing because no label was compared; only the corner may have none.
    if (std::string(name) != "Parent/ParentCorner") EXPECT_GT(checked, 0);
    // Removes the template and runs a frame before the next one is added under the same root.
    engine::Destroy(root);
    Step();
  }
}

}  // namespace
}  // namespace game::test
