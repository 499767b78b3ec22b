// The test build's button panel in the retained UI: language follow, next language and the scene
// shortcut. Its buttons are rebuilt each time it is enabled and removed when it is disabled.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class UILabel;
class UIButton;
}  // namespace engine

namespace game {

class InAppButtonView : public engine::Behaviour {
  ENGINE_COMPONENT(InAppButtonView, engine::Behaviour)
 public:
  static void Reflect(engine::TypeBuilder<InAppButtonView>& t);

  struct ButtonEntry {
    std::function<void()> action;
    std::function<void(engine::UILabel*)> refresh;
    engine::Ref<engine::UILabel> text;
    engine::Ref<engine::GameObject> button;
  };

  // One button: its first child carries the label.
  engine::Ref<engine::GameObject> _ButtonPrefabs;
  const std::vector<ButtonEntry>& Buttons() const { return buttons_; }

  void BuildButtons();
  void AddButton(std::function<void()> action, std::function<void(engine::UILabel*)> refresh);
  void LayoutButtons();
  void ClearButtons();
  // Runs the button's action and then refreshes that button's label, as a click does.
  void Click(size_t index);

  static void ToggleLanguageFollow();
  static void NextLanguage();
  static void QuickTestSkip();
  static void LabelLanguageFollow(engine::UILabel* text);
  static void LabelSystemLanguage(engine::UILabel* text);
  static void LabelQuickTest(engine::UILabel* text);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<ButtonEntry> buttons_;
};

}  // namespace game
